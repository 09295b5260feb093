/*
 * Waits for another process to end, or ends it, through a Windows process handle. The constructor
 * opens the handle with the rights for both, and WaitForExit and Terminate work on it; if opening
 * failed, the stored -1 makes them report failure without a system call. The object owns the
 * handle, and a move leaves -1 behind so that it is closed once.
 */
#include <windows.h>

#include <cstdio>
#include <utility>

#include "platform/instance/InstanceProcess.h"
#include "platform/instance/WaitLog.h"

namespace vornex {
namespace {

std::string SystemErrorText(DWORD code) {
    char* text = nullptr;
    // The system allocates the text, hence the LocalFree below. If it has none for the code, the
    // pointer stays null, which LocalFree accepts, and the message is the bare number, such as
    // "5".
    const DWORD size = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = size ? std::string(text, size) : std::to_string(code);
    ::LocalFree(text);
    // System messages end with a line break, which would split the log line.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
        message.pop_back();
    }
    return message;
}

void CloseProcess(std::intptr_t handle) {
    if (handle != 0 && handle != -1) ::CloseHandle(reinterpret_cast<HANDLE>(handle));
}

}  // namespace

InstanceProcess::InstanceProcess(ProcessId pid) : pid_(pid) {
    // While the handle is open Windows does not give the id to another process, so a later
    // Terminate cannot hit a stranger.
    const HANDLE process =
        ::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
    // OpenProcess reports failure as null; it is stored as -1, the mark the other methods test
    // for.
    handle_ = process ? reinterpret_cast<std::intptr_t>(process) : -1;
}

InstanceProcess::~InstanceProcess() {
    CloseProcess(handle_);
}

InstanceProcess::InstanceProcess(InstanceProcess&& other) noexcept
    : pid_(other.pid_), handle_(std::exchange(other.handle_, -1)) {}

InstanceProcess& InstanceProcess::operator=(InstanceProcess&& other) noexcept {
    if (this != &other) {
        CloseProcess(handle_);
        pid_ = other.pid_;
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

WaitResult InstanceProcess::WaitForExit(std::chrono::milliseconds timeout, const DebugLog& log) {
    // A process that could not be opened is neither waited for nor ended.
    if (handle_ == -1) return WaitResult::kFailed;
    // The timeout must not be negative: -1 ms would become 0xFFFFFFFF, which is INFINITE.
    const DWORD code = ::WaitForSingleObject(reinterpret_cast<HANDLE>(handle_),
                                             static_cast<DWORD>(timeout.count()));
    switch (code) {
        case WAIT_OBJECT_0:
            WriteDebugLine(log, WaitLogLine(WaitResult::kSignalled));
            return WaitResult::kSignalled;
        case WAIT_TIMEOUT:
            WriteDebugLine(log, WaitLogLine(WaitResult::kTimedOut));
            return WaitResult::kTimedOut;
        case WAIT_ABANDONED:
            WriteDebugLine(log, "Wait for the running instance: abandoned");
            return WaitResult::kFailed;
        case WAIT_FAILED:
            // The error code is read while the arguments are built, before the log function runs
            // and could change it.
            WriteDebugLine(log,
                           WaitLogLine(WaitResult::kFailed, SystemErrorText(::GetLastError())));
            return WaitResult::kFailed;
        default:
            break;
    }
    // Eight hex digits and the terminator: a code of 0xC0 is written as 000000C0.
    char hex[9];
    std::snprintf(hex, sizeof(hex), "%08lX", static_cast<unsigned long>(code));
    WriteDebugLine(log, std::string("Wait for the running instance: ") + hex);
    return WaitResult::kFailed;
}

Status InstanceProcess::Terminate() {
    if (handle_ == -1) return Failure{"the running instance could not be opened"};
    // Ends the process with exit code 0. The call only starts the termination, so the process may
    // exist a moment longer after success.
    if (!::TerminateProcess(reinterpret_cast<HANDLE>(handle_), 0)) {
        return Failure{SystemErrorText(::GetLastError())};
    }
    return {};
}

}  // namespace vornex
