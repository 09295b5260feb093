#pragma once

#include <cstdio>
#include <cstdlib>
#include <source_location>

namespace vornex {

// A caller's bug, not a failure to pass on: the program cannot go on
// correctly, so it ends here, in every build, naming what was broken.
inline void Require(bool condition, const char* what,
                    std::source_location where = std::source_location::current()) {
    if (condition) return;
    std::fprintf(stderr, "%s:%u: %s: contract broken: %s\n", where.file_name(),
                 static_cast<unsigned>(where.line()), where.function_name(), what);
    std::abort();
}

}  // namespace vornex
