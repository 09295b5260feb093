/*
 * Lowers the process's soft file-size limit for the object's lifetime, then puts back the saved
 * limit and signal action.
 */
#include "support/WriteLimit.h"

#include <stdexcept>

namespace vornex::test {

WriteLimit::WriteLimit(rlim_t bytes) {
    // Ignored, the signal becomes an EFBIG from the write itself.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (::sigaction(SIGXFSZ, &ignore, &savedAction_) != 0 ||
        ::getrlimit(RLIMIT_FSIZE, &saved_) != 0)
        throw std::runtime_error("cannot limit the file size");
    rlimit limited = saved_;
    // The hard limit stays as it was, so the destructor can raise the soft one again without
    // privileges.
    limited.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0)
        throw std::runtime_error("cannot limit file size");
}

WriteLimit::~WriteLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::sigaction(SIGXFSZ, &savedAction_, nullptr);
}

}  // namespace vornex::test
