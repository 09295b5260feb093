#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vornex {

inline constexpr std::string_view kStatusUsage =
    "  status                         the running utility's mouse as JSON: connected,\n"
    "                                 profile (1..5), battery (-1 unknown), DPI level, firmware,\n"
    "                                 game profiles (on while the mouse follows the front game)\n";
// "status" without the group name; returns the exit code.
int RunStatusCommand(std::span<char*> args);
// "profile use N" after "profile use".
int RunProfileUse(std::span<char*> args);
// vornex or vornex-demo holds its name on the session bus.
[[nodiscard]] bool UtilityRunning();
// Writes profile `index` (0..4; -1 the active one) through the running
// utility, so that it stays the receiver's one writer: the exit code, or
// nothing when no utility runs. Needs an application object.
std::optional<int> DownloadThroughUtility(int index);

}  // namespace vornex
