/*
 * Declares the two commands that work on HID devices directly, together with their usage texts,
 * which are printed when the arguments are wrong.
 */
#pragma once

#include <span>
#include <string_view>

namespace vornex {

inline constexpr std::string_view kDevicesUsage =
    "  devices                        list HID devices and why each is or is not the receiver\n";
inline constexpr std::string_view kDownloadUsage =
    "  download [--sim] [--trace] [--profile N] [--import FILE]\n"
    "                                 write profile N (1..5, default the active one) into the\n"
    "                                 mouse as Apply does; --sim uses the simulated receiver;\n"
    "                                 while the utility runs, it writes the profile\n";

// "devices ..." and "download ..." without the group name; return the exit code.
int RunDevicesCommand(std::span<char*> args);
// Returns only after the write has settled or failed, whether this process or the running utility
// made it.
int RunDownloadCommand(std::span<char*> args);

}  // namespace vornex
