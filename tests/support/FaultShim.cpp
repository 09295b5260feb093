// Loaded with LD_PRELOAD into a program under test: while the file named by
// VORNEX_FAULT_WHILE exists, opening for reading a path that ends with
// VORNEX_FAULT_OPEN fails with EIO, as on a flaky disk. Anything else is the
// system's own call.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

// The environment and the flag file are looked at on each call, so a test can turn the fault on
// and off while the program runs. Without a flag name the fault is on throughout.
bool Faulted(const char* path, int flags) {
    const char* suffix = std::getenv("VORNEX_FAULT_OPEN");
    const char* flag = std::getenv("VORNEX_FAULT_WHILE");
    // An empty suffix would match every path, so it counts as no fault.
    if (!path || !suffix || !*suffix || (flags & O_ACCMODE) != O_RDONLY) return false;
    const std::size_t length = std::strlen(path);
    const std::size_t wanted = std::strlen(suffix);
    // The length test comes first, as the subtraction would wrap for a path shorter than the
    // suffix.
    if (length < wanted || std::strcmp(path + length - wanted, suffix) != 0) return false;
    // access is not replaced here, so this check cannot come back into Faulted.
    if (flag && *flag && ::access(flag, F_OK) != 0) return false;
    errno = EIO;
    return true;
}

// RTLD_NEXT looks past this library for the next definition; calling open by name would end up
// here again.
template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// A macro, because va_start has to stand in the variadic function itself.
#define VORNEX_MODE_OF(flags)                          \
    mode_t mode = 0;                                   \
    if ((flags) & (O_CREAT | O_TMPFILE)) {             \
        va_list args;                                  \
        va_start(args, flags);                         \
        mode = static_cast<mode_t>(va_arg(args, int)); \
        va_end(args);                                  \
    }

extern "C" {

int open(const char* path, int flags, ...) {
    VORNEX_MODE_OF(flags)
    if (Faulted(path, flags)) return -1;
    return Next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    VORNEX_MODE_OF(flags)
    if (Faulted(path, flags)) return -1;
    return Next<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
}

// The folder plays no part in the match: the suffix is compared with the path as the caller wrote
// it.
int openat(int folder, const char* path, int flags, ...) {
    VORNEX_MODE_OF(flags)
    if (Faulted(path, flags)) return -1;
    return Next<int (*)(int, const char*, int, ...)>("openat")(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    VORNEX_MODE_OF(flags)
    if (Faulted(path, flags)) return -1;
    return Next<int (*)(int, const char*, int, ...)>("openat64")(folder, path, flags, mode);
}
}
