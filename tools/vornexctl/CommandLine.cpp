#include "CommandLine.h"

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

}  // namespace vornex
