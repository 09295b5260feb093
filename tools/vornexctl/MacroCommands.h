#pragma once

#include <span>
#include <string_view>

namespace vornex {

inline constexpr std::string_view kMacroUsage =
    "  macro new FILE                 write an empty macro library\n"
    "  macro show FILE                print a macro library file as JSON\n";

// "macro ..." without the group name; returns the process exit code.
int RunMacroCommand(std::span<char*> args);

}  // namespace vornex
