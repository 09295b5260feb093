#include "platform/instance/InstanceLock.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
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
Status CheckPrivateFolder(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir()) return Failure{path.toStdString() + " is not a folder"};
#ifdef Q_OS_UNIX
    if (info.ownerId() != ::getuid()) {
        return Failure{path.toStdString() + " belongs to another user"};
    }
#endif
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

}  // namespace

Result<QString> InstanceFolder() {
    // Qt checks the runtime folder's owner and mode itself and answers empty if they are wrong.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return runtime;
    const QString path = QDir(QDir::tempPath()).filePath(FallbackFolderName());
    QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (Status checked = CheckPrivateFolder(path); !checked) return Failure{checked.Reason()};
    return path;
}

QString InstanceLockPath(const QString& folder) {
    return QDir(folder).filePath(InstanceFileStem() + QStringLiteral(".lock"));
}

QString InstanceSocketPath(const QString& folder) {
    return QDir(folder).filePath(InstanceFileStem() + QStringLiteral(".socket"));
}

InstanceLock::InstanceLock(const QString& folder) : file_(InstanceLockPath(folder)) {
    // Never stale by age: a running instance holds its lock for days. A holder
    // that no longer runs is still recognised by its process id.
    file_.setStaleLockTime(0);
}

bool InstanceLock::TryLock() {
    return file_.isLocked() || file_.tryLock(0);
}

}  // namespace vornex
