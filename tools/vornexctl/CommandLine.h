#pragma once

#include <optional>
#include <span>
#include <string_view>

// Before Failure() below, which hides the name of the result type's Failure.
#include "platform/result/Result.h"

namespace vornex {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // invalid file or failed operation
inline constexpr int kExitUsage = 2;
inline constexpr int kExitUnreadable = 2;  // a checked file that cannot be read

// Prints the problem and the group's usage to stderr; returns kExitUsage.
int UsageError(std::string_view problem, std::string_view usage);
// Prints one line to stderr; returns kExitFailed.
int Failure(std::string_view problem);

// The profile of "profile use N" (N 1..5) as an index 0..4; nothing for
// anything but one such number.
[[nodiscard]] std::optional<int> ProfileUseIndex(std::span<char*> args);

}  // namespace vornex
