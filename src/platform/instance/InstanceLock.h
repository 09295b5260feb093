#pragma once

#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <filesystem>
#include <functional>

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
// The lock beside the data files that the running instance holds, so that a
// tool does not write them behind its back (its next save would undo them).
QString DataFolderLockPath(const std::filesystem::path& dataFolder);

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
    // A lock at `lockFile` itself.
    struct File {
        QString path;
    };
    explicit InstanceLock(File lockFile);

    // A failure (the folder refuses the file, the disk is full) names the
    // lock file and the system's reason.
    [[nodiscard]] Result<LockOutcome> TryLock();
    [[nodiscard]] bool IsLocked() const { return file_.isLocked(); }
    void Unlock() { file_.unlock(); }

  private:
    Result<LockOutcome> TakeOverIfStale();

    QLockFile file_;
};

}  // namespace vornex
