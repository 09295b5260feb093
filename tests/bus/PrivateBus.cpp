/*
 * Starts a dbus-daemon for one test, hands out named connections to it, and closes them and ends
 * the daemon in the destructor. The daemon forks, so the started process exits soon and its output
 * holds the address first and the pid second. PropertiesRecorder keeps the changes of one
 * interface and drops those of others.
 */
#include "PrivateBus.h"

#include <QProcess>
#include <csignal>
#include <stdexcept>

namespace vornex::test {

PrivateBus::PrivateBus() {
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--fork"),
                  QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")});
    if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0) {
        throw std::runtime_error("dbus-daemon did not start");
    }
    const QStringList lines =
        QString::fromUtf8(daemon.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    if (lines.size() < 2) throw std::runtime_error("dbus-daemon gave no address");
    address_ = lines.at(0).trimmed();
    pid_ = lines.at(1).trimmed().toLongLong();
}

PrivateBus::~PrivateBus() {
    // Qt keeps named connections for the whole process, so each has to be closed by its name.
    for (const QString& name : names_)
        QDBusConnection::disconnectFromBus(name);
    if (pid_ > 0) ::kill(static_cast<pid_t>(pid_), SIGTERM);
}

QDBusConnection PrivateBus::Connect(const QString& name) {
    names_.append(name);
    return QDBusConnection::connectToBus(address_, name);
}

void PropertiesRecorder::Changed(const QString& interface, const QVariantMap& changed,
                                 const QStringList& /*invalidated*/) {
    if (interface == QStringLiteral("io.github.vornex.utility")) changes.push_back(changed);
}

}  // namespace vornex::test
