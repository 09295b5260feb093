/*
 * Follows the foreground window through a system event hook and turns it into a process id. The
 * constructor installs the hook and takes a first reading; later events reach ForegroundChanged
 * through the file-wide pointer.
 */
#include "games/WindowsFrontWindow.h"

#include <windows.h>

namespace vornex {
namespace {

// The system calls the hook without a context: the one source that holds it.
WindowsFrontWindow* hooked = nullptr;

ProcessId ProcessOf(HWND window) {
    DWORD pid = 0;
    if (!window || !GetWindowThreadProcessId(window, &pid)) return 0;
    return pid == GetCurrentProcessId() ? 0 : pid;
}

}  // namespace

WindowsFrontWindow::WindowsFrontWindow() {
    // A second source leaves hook_ null, so it reports itself unavailable and its destructor
    // leaves the first one's hook and pointer alone.
    if (hooked) {
        reason_ = QStringLiteral("Another part of the program follows the front window.");
        return;
    }
    const WINEVENTPROC callback = [](HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD,
                                     DWORD) {
        if (object == OBJID_WINDOW && hooked) hooked->ForegroundChanged(window);
    };
    hook_ = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, callback, 0,
                            0, WINEVENT_OUTOFCONTEXT);
    if (!hook_) {
        reason_ = QStringLiteral("The system refused to report the window in front.");
        return;
    }
    // Out-of-context events arrive through this thread's message loop, so none can come before the
    // pointer is set.
    hooked = this;
    front_ = ProcessOf(GetForegroundWindow());
}

WindowsFrontWindow::~WindowsFrontWindow() {
    if (!hook_) return;
    UnhookWinEvent(static_cast<HWINEVENTHOOK>(hook_));
    hooked = nullptr;
}

void WindowsFrontWindow::ForegroundChanged(void* window) {
    const ProcessId pid = ProcessOf(static_cast<HWND>(window));
    if (pid == front_) return;
    front_ = pid;
    emit frontChanged(pid);
}

}  // namespace vornex
