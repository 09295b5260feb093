#pragma once

#include <cstdio>
#include <cstdlib>

namespace vornex {

// A caller's bug, not a failure to pass on: the program cannot go on
// correctly, so it ends here, in every build, naming what was broken.
// (The builtins rather than std::source_location: clang 14 with libstdc++ 12,
// the sanitizer build, has no std::source_location.)
inline void Require(bool condition, const char* what, const char* file = __builtin_FILE(),
                    int line = __builtin_LINE(), const char* function = __builtin_FUNCTION()) {
    if (condition) return;
    std::fprintf(stderr, "%s:%d: %s: contract broken: %s\n", file, line, function, what);
    std::abort();
}

}  // namespace vornex
