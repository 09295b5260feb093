#pragma once

#include <span>
#include <string_view>

namespace vornex {

inline constexpr std::string_view kSkinUsage =
    "  skin check FILE.ini            list a skin's pictures, elements and problems\n"
    "                                 (exit 0 clean, 1 problems, 2 unreadable file)\n"
    "  skin render FILE.ini OUT.png [--state normal|over|down|disable]\n"
    "                                 paint every element in one state into a PNG\n";

// "skin ..." without the group name; returns the process exit code. A skin file
// without a folder is looked up in the program folder's skins folder.
int RunSkinCommand(std::span<char*> args);

}  // namespace vornex
