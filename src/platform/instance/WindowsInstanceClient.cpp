#include <windows.h>

#include <thread>

#include "platform/instance/InstanceClient.h"
#include "platform/instance/InstanceLock.h"
#include "platform/instance/WindowsInstanceWindows.h"

namespace vornex {
namespace {

struct RunningWindows {
    HWND application = nullptr;
    HWND main = nullptr;
};

// Both windows, or nothing: a starting instance has no titles yet.
std::optional<RunningWindows> FindRunningWindows(const QString& folder) {
    const std::wstring title =
        (QString::fromLatin1(kInstanceWindowTitle) + InstanceNameSuffix(folder)).toStdWString();
    RunningWindows found{FindWindowW(kInstanceApplicationClass, title.c_str()),
                         FindWindowW(kInstanceMainClass, title.c_str())};
    if (!found.application || !found.main) return std::nullopt;
    return found;
}

bool Post(HWND window, InstanceRequest request) {
    return PostMessageW(window, static_cast<UINT>(request), kInstanceWordValue,
                        static_cast<LPARAM>(kInstanceLongValue)) != FALSE;
}

}  // namespace

Result<InstanceProcess> SendRequest(const QString& folder, InstanceRequest request) {
    const std::optional<RunningWindows> windows = FindRunningWindows(folder);
    if (!windows) return Failure{"no running instance was found"};
    DWORD pid = 0;
    GetWindowThreadProcessId(windows->application, &pid);
    // Opened before the request goes out, so the wait cannot miss the end.
    InstanceProcess process(pid);
    if (!Post(windows->main, request)) return Failure{"the request could not be posted"};
    return process;
}

void SignalRunningInstance(const QString& folder, bool destroy, const DebugLog& log) {
    if (!destroy) {
        if (SendRequest(folder, InstanceRequest::kShow))
            std::this_thread::sleep_for(kShowRequestPause);
        return;
    }
    Result<InstanceProcess> process = SendRequest(folder, InstanceRequest::kClose);
    if (!process) return;
    // A process that could not be opened is neither waited for nor ended.
    if (process->WaitForExit(kInstanceExitWait, log) == WaitResult::kTimedOut) {
        (void)process->Terminate();
    }
}

}  // namespace vornex
