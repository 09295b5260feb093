/*
 * Waits for another process to end, or kills it, on POSIX systems. The constructor tries to open a
 * pidfd, and WaitForExit and Terminate prefer that handle; without one they poll or signal the
 * plain process id. The object owns the handle, and a move leaves -1 behind so that it is closed
 * once.
 */
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/instance/InstanceProcess.h"
#include "platform/instance/WaitLog.h"

namespace vornex {
namespace {

using Clock = std::chrono::steady_clock;

// Where the kernel has no process handles the id is polled this often.
constexpr auto kPollInterval = std::chrono::milliseconds(25);

// A failed call also gives -1, for example when the kernel lacks it or the process is already
// gone; the other methods then work by id.
std::intptr_t OpenPidfd(ProcessId pid) {
#ifdef SYS_pidfd_open
    return ::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0);
#else
    (void)pid;
    return -1;
#endif
}

// Through the process handle where there is one, so a reused id is never hit.
int SendKill(ProcessId pid, std::intptr_t pidfd) {
#ifdef SYS_pidfd_send_signal
    if (pidfd >= 0)
        return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0));
#else
    (void)pidfd;
#endif
    return ::kill(static_cast<pid_t>(pid), SIGKILL);
}

WaitResult WaitOnPidfd(int pidfd, Clock::time_point deadline, std::string& error) {
    for (;;) {
        // Worked out afresh on each pass, so a wait interrupted by signals still ends at the same
        // deadline.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd entry{pidfd, POLLIN, 0};
        // A deadline already passed gives 0, so poll looks once and returns; a negative value
        // would make it wait without end.
        const int ready =
            ::poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        // A pidfd becomes readable when its process ends.
        if (ready > 0) return WaitResult::kSignalled;
        if (ready == 0) return WaitResult::kTimedOut;
        if (errno != EINTR) {
            error = std::strerror(errno);
            return WaitResult::kFailed;
        }
    }
}

WaitResult PollPid(ProcessId pid, Clock::time_point deadline, std::string& error) {
    for (;;) {
        // Signal 0 sends nothing and only tests whether the process can be signalled. ESRCH means
        // it is gone; another error, such as EPERM, is no proof of that and counts as a failed
        // wait.
        if (::kill(static_cast<pid_t>(pid), 0) != 0) {
            if (errno == ESRCH) return WaitResult::kSignalled;
            error = std::strerror(errno);
            return WaitResult::kFailed;
        }
        // Tested after the look at the process, so even a zero timeout checks once.
        if (Clock::now() >= deadline) return WaitResult::kTimedOut;
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace

InstanceProcess::InstanceProcess(ProcessId pid) : pid_(pid), handle_(OpenPidfd(pid)) {}

InstanceProcess::~InstanceProcess() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

InstanceProcess::InstanceProcess(InstanceProcess&& other) noexcept
    : pid_(other.pid_), handle_(std::exchange(other.handle_, -1)) {}

InstanceProcess& InstanceProcess::operator=(InstanceProcess&& other) noexcept {
    if (this != &other) {
        // The handle held so far is closed first, or it would leak.
        if (handle_ >= 0) ::close(static_cast<int>(handle_));
        pid_ = other.pid_;
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

WaitResult InstanceProcess::WaitForExit(std::chrono::milliseconds timeout, const DebugLog& log) {
    const auto deadline = Clock::now() + timeout;
    std::string error;
    const WaitResult result = handle_ >= 0 ? WaitOnPidfd(static_cast<int>(handle_), deadline, error)
                                           : PollPid(pid_, deadline, error);
    WriteDebugLine(log, WaitLogLine(result, error));
    return result;
}

// SIGKILL cannot be caught, so the process gets no chance to clean up. Success means the signal
// was sent, not that the process has already ended.
Status InstanceProcess::Terminate() {
    // A process that ended meanwhile needs no ending.
    if (SendKill(pid_, handle_) != 0 && errno != ESRCH) {
        return Failure{std::string("kill: ") + std::strerror(errno)};
    }
    return {};
}

}  // namespace vornex
