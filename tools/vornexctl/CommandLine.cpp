/*
 * Holds the error output and the profile number parsing that the command groups share; the two
 * printing functions return the exit code, so a caller can report and return in one statement.
 */
#include "CommandLine.h"

#include <charconv>
#include <cstdio>

namespace vornex {

int UsageError(std::string_view problem, std::string_view usage) {
    std::fprintf(stderr, "vornexctl: %.*s\nusage:\n%.*s", static_cast<int>(problem.size()),
                 problem.data(), static_cast<int>(usage.size()), usage.data());
    return kExitUsage;
}

int Failure(std::string_view problem) {
    std::fprintf(stderr, "vornexctl: %.*s\n", static_cast<int>(problem.size()), problem.data());
    return kExitFailed;
}

std::optional<int> ProfileUseIndex(std::span<char*> args) {
    const std::string_view text = args.size() == 1 ? std::string_view(args[0]) : "";
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole argument must be the number: "3" gives index 2, while "3x", "0", "6" and "-1" give
    // nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 1 ||
        number > 5) {
        return std::nullopt;
    }
    return static_cast<int>(number) - 1;
}

}  // namespace vornex
