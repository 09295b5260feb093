#pragma once

#include <span>
#include <string_view>

namespace vornex {

inline constexpr std::string_view kStatusUsage =
    "  status                         the running utility's mouse as JSON: connected,\n"
    "                                 profile (1..5), battery (-1 unknown), DPI level, firmware\n";
// "status" without the group name; returns the exit code.
int RunStatusCommand(std::span<char*> args);
// "profile use N" after "profile use".
int RunProfileUse(std::span<char*> args);

}  // namespace vornex
