#include <windows.h>

#include "platform/instance/InstanceClient.h"
#include "platform/instance/InstanceLock.h"
#include "platform/instance/WindowsInstanceWindows.h"
#include "platform/windows/MessageWindow.h"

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

// Posted, as the system's own requests are: the queue's acceptance is all the
// confirmation there is, so `confirmWait` has no part here.
Result<InstanceProcess, RequestFailure> SendRequest(const QString& folder, InstanceRequest request,
                                                    std::chrono::milliseconds /*confirmWait*/) {
    const std::optional<RunningWindows> windows = FindRunningWindows(folder);
    if (!windows) return RequestFailure{RequestError::NoListener, "no running instance was found"};
    DWORD pid = 0;
    GetWindowThreadProcessId(windows->application, &pid);
    // Opened before the request goes out, so the wait cannot miss the end.
    InstanceProcess process(pid);
    if (!Post(windows->main, request)) {
        return RequestFailure{RequestError::NotTaken, "the request could not be posted: " +
                                                          SystemErrorText(GetLastError())};
    }
    return process;
}

// Posted once: the queue took it or the instance is gone.
Result<InstanceProcess, RequestFailure> DeliverShowRequest(const QString& folder) {
    return SendRequest(folder, InstanceRequest::kShow);
}

}  // namespace vornex
