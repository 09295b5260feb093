#include <windows.h>

#include "platform/instance/InstanceLock.h"
#include "platform/windows/MessageWindow.h"

namespace vornex {

bool InstanceLock::IsLocked() const {
    return semaphore_ != nullptr || file_.isLocked();
}

void InstanceLock::Unlock() {
    semaphore_.reset();
    file_.unlock();
}

// Initial and maximum count 1; whoever finds it already there is a second start.
Result<LockOutcome> InstanceLock::TakeSemaphore() {
    if (semaphore_) return LockOutcome::kLocked;
    HANDLE semaphore = CreateSemaphoreW(nullptr, 1, 1, semaphoreName_.c_str());
    const DWORD error = GetLastError();
    if (!semaphore) {
        // Another user's object of the name is not ours to open.
        if (error == ERROR_ACCESS_DENIED) return LockOutcome::kHeldByRunningInstance;
        return Failure{"cannot create the semaphore " + Utf8(semaphoreName_) + ": " +
                       SystemErrorText(error)};
    }
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(semaphore);
        return LockOutcome::kHeldByRunningInstance;
    }
    semaphore_ = std::shared_ptr<void>(semaphore, &CloseHandle);
    return LockOutcome::kLocked;
}

}  // namespace vornex
