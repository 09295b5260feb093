#pragma once

#include <span>
#include <string_view>

namespace vornex {

inline constexpr std::string_view kProfileUsage =
    "  profile new FILE [--index N]   write the default profile N (0..4, default 0)\n"
    "  profile show FILE              print a profile file as JSON\n"
    "  profile use N                  the running utility writes profile N (1..5) into the\n"
    "                                 mouse as Apply does and makes it the active one\n";

// "profile ..." without the group name; returns the process exit code.
int RunProfileCommand(std::span<char*> args);

}  // namespace vornex
