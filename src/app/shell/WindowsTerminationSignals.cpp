#include <windows.h>

#include <mutex>
#include <stdexcept>

#include "app/shell/TerminationSignals.h"

namespace vornex {
namespace {

// The system calls the handler on a thread of its own: it only posts to the
// receiver, which the destructor takes away under the same lock.
std::mutex gReceiverLock;
TerminationSignals* gReceiver = nullptr;

BOOL WINAPI OnConsoleEvent(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
            break;
        default:
            return FALSE;
    }
    const std::lock_guard lock(gReceiverLock);
    if (!gReceiver) return FALSE;
    QMetaObject::invokeMethod(gReceiver, "Deliver", Qt::QueuedConnection,
                              Q_ARG(int, static_cast<int>(event)));
    return TRUE;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (!::SetConsoleCtrlHandler(OnConsoleEvent, TRUE)) {
        throw std::runtime_error("SetConsoleCtrlHandler failed");
    }
    const std::lock_guard lock(gReceiverLock);
    gReceiver = this;
}

TerminationSignals::~TerminationSignals() {
    ::SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
    const std::lock_guard lock(gReceiverLock);
    gReceiver = nullptr;
}

void TerminationSignals::Deliver(int event) {
    requested_ = true;
    emit terminationRequested(event);
}

}  // namespace vornex
