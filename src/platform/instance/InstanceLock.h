#pragma once

#include <QLockFile>
#include <QString>

#include "platform/result/Result.h"

namespace vornex {

// The name the single instance is known by; the lock and the socket file are
// named after it.
inline constexpr char kInstanceSemaphoreName[] = "VORNEX wireless mouse Semaphore";

// The user's runtime folder, or where there is none, a folder of the user's
// own under the temp folder (created 0700, refused if someone else owns it).
Result<QString> InstanceFolder();
// The lock file and the socket of the instance in `folder`.
QString InstanceLockPath(const QString& folder);
QString InstanceSocketPath(const QString& folder);

// Held by the one running instance from start-up until it ends. A lock left by
// a process that no longer runs is taken over; a live holder keeps it however
// long it has held it.
class InstanceLock {
  public:
    explicit InstanceLock(const QString& folder);

    // True when this process holds the lock now; false when another instance does.
    [[nodiscard]] bool TryLock();
    [[nodiscard]] bool IsLocked() const { return file_.isLocked(); }
    void Unlock() { file_.unlock(); }

  private:
    QLockFile file_;
};

}  // namespace vornex
