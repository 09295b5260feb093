#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/PollUntil.h"

namespace vornex::test {

// A program run by a test as its own process, its standard output and error
// going to a file; killed and reaped at the end if it still runs.
class ChildProcess {
  public:
    // `environment` entries (NAME=VALUE) replace or add to the test's own.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, std::filesystem::path output);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] pid_t Pid() const { return pid_; }
    [[nodiscard]] bool Started() const { return pid_ > 0; }
    // The exit code (128 + signal when a signal ended it), or nothing when it
    // still runs after `timeoutMs`.
    std::optional<int> WaitForExit(int timeoutMs);
    [[nodiscard]] bool Running();
    void Signal(int signalNumber) const;
    // What it wrote so far.
    [[nodiscard]] std::string Output() const;

  private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
    std::filesystem::path output_;
};

}  // namespace vornex::test
