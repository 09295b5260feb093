#pragma once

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

}  // namespace vornex
