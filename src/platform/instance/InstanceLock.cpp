#include "platform/instance/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace vornex {
namespace {

// The semaphore's name with every character a file name may not carry made plain.
QString InstanceFileStem() {
    QString stem = QString::fromLatin1(kInstanceSemaphoreName);
    for (QChar& c : stem) {
        if (!c.isLetterOrNumber()) c = u'-';
    }
    return stem;
}

// A folder only this user can enter: ours, not a link, mode 0700.
Status CheckPrivateFolder(const QString& path, const FolderOwnerCheck& ownedByUser) {
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir()) return Failure{path.toStdString() + " is not a folder"};
    if (!ownedByUser(info)) return Failure{path.toStdString() + " belongs to another user"};
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (info.permissions() & others) {
        return Failure{path.toStdString() + " is open to other users"};
    }
    return {};
}

QString FallbackFolderName() {
#ifdef Q_OS_UNIX
    return QStringLiteral("vornex-%1").arg(::getuid());
#else
    return QStringLiteral("vornex");
#endif
}

std::string SystemReason(int systemError) {
    return systemError != 0 ? std::strerror(systemError) : "unknown error";
}

Failure LockFailure(const QLockFile& file, int systemError) {
    return Failure{"cannot take the lock file " + file.fileName().toStdString() + ": " +
                   SystemReason(systemError)};
}

#ifdef Q_OS_UNIX
enum class HolderProbe { kNone, kLive, kFailed };

// A live holder keeps the lock file open and locked (flock), so whether the
// file can be locked tells whether anyone holds it, whatever it contains.
// When nobody does, the file is removed while we hold its lock.
HolderProbe RemoveUnlessHeld(const QByteArray& path, int& systemError) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        systemError = errno;
        return errno == ENOENT ? HolderProbe::kNone : HolderProbe::kFailed;
    }
    HolderProbe probe = HolderProbe::kNone;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        systemError = errno;
        probe = errno == EWOULDBLOCK ? HolderProbe::kLive : HolderProbe::kFailed;
    } else if (::unlink(path.constData()) != 0 && errno != ENOENT) {
        systemError = errno;
        probe = HolderProbe::kFailed;
    }
    ::close(fd);
    return probe;
}
#endif

}  // namespace

bool OwnedByThisUser(const QFileInfo& folder) {
#ifdef Q_OS_UNIX
    return folder.ownerId() == ::getuid();
#else
    Q_UNUSED(folder);
    return true;
#endif
}

Result<QString> InstanceFolder(const FolderOwnerCheck& ownedByUser) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && CheckPrivateFolder(runtime, ownedByUser)) {
        return QDir::cleanPath(runtime);
    }
    const QString path = QDir(QDir::tempPath()).filePath(FallbackFolderName());
    QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (Status checked = CheckPrivateFolder(path, ownedByUser); !checked) {
        return Failure{checked.Reason()};
    }
    return path;
}

QString InstanceLockPath(const QString& folder) {
    return QDir(folder).filePath(InstanceFileStem() + QStringLiteral(".lock"));
}

QString InstanceSocketPath(const QString& folder) {
    return QDir(folder).filePath(InstanceFileStem() + QStringLiteral(".socket"));
}

QString DataFolderLockPath(const std::filesystem::path& dataFolder) {
    return QString::fromStdString((dataFolder / "vornex-in-use.lock").string());
}

InstanceLock::InstanceLock(const QString& folder) : InstanceLock(File{InstanceLockPath(folder)}) {}

InstanceLock::InstanceLock(File lockFile) : file_(lockFile.path) {
    // Never stale by age: a running instance holds its lock for days.
    file_.setStaleLockTime(0);
}

Result<LockOutcome> InstanceLock::TryLock() {
    if (file_.isLocked()) return LockOutcome::kLocked;
    errno = 0;
    if (file_.tryLock(0)) return LockOutcome::kLocked;
    const int systemError = errno;
    if (file_.error() != QLockFile::LockFailedError) return LockFailure(file_, systemError);
    return TakeOverIfStale();
}

// The file exists and Qt did not see a live owner in it, or did not read one.
Result<LockOutcome> InstanceLock::TakeOverIfStale() {
#ifdef Q_OS_UNIX
    int systemError = 0;
    switch (RemoveUnlessHeld(QFile::encodeName(file_.fileName()), systemError)) {
        case HolderProbe::kLive:
            return LockOutcome::kHeldByRunningInstance;
        case HolderProbe::kFailed:
            return LockFailure(file_, systemError);
        case HolderProbe::kNone:
            break;
    }
#else
    if (!file_.removeStaleLockFile()) return LockOutcome::kHeldByRunningInstance;
#endif
    errno = 0;
    if (file_.tryLock(0)) return LockOutcome::kLocked;
    const int retryError = errno;
    // Another start took it in between.
    if (file_.error() == QLockFile::LockFailedError) return LockOutcome::kHeldByRunningInstance;
    return LockFailure(file_, retryError);
}

}  // namespace vornex
