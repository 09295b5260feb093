#pragma once

#include <span>
#include <string_view>

namespace vornex {

// What the command line asks of this start.
enum class StartMode {
    Normal,   // start, or ask a running instance to show its window
    Hide,     // as Normal, but the window does not open at the first connection
    Destroy,  // end the running instance, if any; this start always ends
};

// Only a command line of exactly one argument is examined, compared exactly
// (case-sensitive); anything else is a normal start. `arguments` excludes the
// program name.
[[nodiscard]] StartMode ParseStartMode(std::span<const std::string_view> arguments);

}  // namespace vornex
