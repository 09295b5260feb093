#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vornex::test {

// While it lives, no file of this process can grow beyond `bytes`: a write past
// it fails with EFBIG. Unlike folder permissions, root is held by it too, so a
// refused write can be tested whoever runs the suite.
class WriteLimit {
  public:
    explicit WriteLimit(rlim_t bytes);
    ~WriteLimit();
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

  private:
    rlimit saved_{};
    struct sigaction savedAction_ {};
};

}  // namespace vornex::test
