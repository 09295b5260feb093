#pragma once

#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <functional>
#include <string>

#include "platform/result/Result.h"

namespace vornex {

// The name the single instance is known by; the lock and the socket file are
// named after it.
inline constexpr char kInstanceSemaphoreName[] = "VORNEX wireless mouse Semaphore";

// Whether a folder belongs to the user running this program; tests stand in
// for another user with their own check.
using FolderOwnerCheck = std::function<bool(const QFileInfo& folder)>;
[[nodiscard]] bool OwnedByThisUser(const QFileInfo& folder);

// The user's runtime folder, or where there is none (or it is not private to
// the user), a folder of the user's own under the temp folder (created 0700,
// refused if someone else owns it).
Result<QString> InstanceFolder(const FolderOwnerCheck& ownedByUser = OwnedByThisUser);
// The lock file and the socket of the instance in `folder`.
QString InstanceLockPath(const QString& folder);
QString InstanceSocketPath(const QString& folder);

enum class LockOutcome {
    kLocked,                 // this process holds the lock now
    kHeldByRunningInstance,  // a live instance holds it
};

// Held by the one running instance from start-up until it ends. Only a live
// holder keeps it, however long it has held it: a lock file that no live
// process holds (left by a crash, empty or garbled after a full disk) is taken
// over.
class InstanceLock {
  public:
    explicit InstanceLock(const QString& folder);

    // A failure (the folder refuses the file, the disk is full) names the
    // lock file and the system's reason.
    [[nodiscard]] Result<LockOutcome> TryLock();
#ifdef _WIN32
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    [[nodiscard]] bool IsLocked() const {
        return semaphore_ != nullptr;
    }
    void Unlock();

  private:
    // Windows: the named semaphore, held by the process that created it.
    std::wstring name_;
    void* semaphore_ = nullptr;
};
#else
    [[nodiscard]] bool IsLocked() const {
        return file_.isLocked();
    }
    void Unlock() {
        file_.unlock();
    }

  private:
    Result<LockOutcome> TakeOverIfStale();
    [[nodiscard]] Failure FailureOf(int systemError) const;

    QLockFile file_;
};
#endif

// Windows: the names the instance is known by in the session. The real
// program's are the system's own; an instance in another folder (the demo)
// carries that folder's name after them, so the two never meet.
QString InstanceNameSuffix(const QString& folder);

}  // namespace vornex
