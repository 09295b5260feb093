#include <windows.h>

#include "platform/instance/InstanceLock.h"
#include "platform/windows/MessageWindow.h"

namespace vornex {

InstanceLock::InstanceLock(const QString& folder)
    : name_((QString::fromLatin1(kInstanceSemaphoreName) + InstanceNameSuffix(folder))
                .toStdWString()) {}

InstanceLock::~InstanceLock() {
    Unlock();
}

// Initial and maximum count 1; whoever finds it already there is a second start.
Result<LockOutcome> InstanceLock::TryLock() {
    if (semaphore_) return LockOutcome::kLocked;
    HANDLE semaphore = CreateSemaphoreW(nullptr, 1, 1, name_.c_str());
    const DWORD error = GetLastError();
    if (!semaphore) {
        // Another user's object of the name is not ours to open.
        if (error == ERROR_ACCESS_DENIED) return LockOutcome::kHeldByRunningInstance;
        return Failure{"cannot create the semaphore " + Utf8(name_) + ": " +
                       SystemErrorText(error)};
    }
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(semaphore);
        return LockOutcome::kHeldByRunningInstance;
    }
    semaphore_ = semaphore;
    return LockOutcome::kLocked;
}

void InstanceLock::Unlock() {
    if (semaphore_) CloseHandle(semaphore_);
    semaphore_ = nullptr;
}

}  // namespace vornex
