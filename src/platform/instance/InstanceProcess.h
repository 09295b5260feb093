#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/result/Result.h"

namespace vornex {

using ProcessId = std::int64_t;

// One line for the debug log; empty means qDebug().
using DebugLog = std::function<void(const std::string& line)>;

enum class WaitResult { kSignalled, kTimedOut, kFailed };

// The running instance's process, opened to wait for it and to end it. Where
// the system gives a process handle (pidfd) it is taken at once, so a wait or
// a kill can never reach a later process that reuses the id; otherwise the
// plain id is polled.
class InstanceProcess {
  public:
    explicit InstanceProcess(ProcessId pid);
    ~InstanceProcess();
    InstanceProcess(InstanceProcess&& other) noexcept;
    InstanceProcess& operator=(InstanceProcess&& other) noexcept;
    InstanceProcess(const InstanceProcess&) = delete;
    InstanceProcess& operator=(const InstanceProcess&) = delete;

    [[nodiscard]] ProcessId Pid() const { return pid_; }

    // Blocks up to `timeout` for the process to end and writes one line that
    // names the result to `log` ("Wait for the running instance: signalled",
    // "... time-out", "... failed: <system error text>").
    WaitResult WaitForExit(std::chrono::milliseconds timeout, const DebugLog& log = {});
    // Ends the process at once (SIGKILL); the instance gets no say.
    Status Terminate();

  private:
    ProcessId pid_ = 0;
    std::intptr_t handle_ = -1;  // pidfd, or a process handle on Windows
};

}  // namespace vornex
