/*
 * Sends notices to the desktop's notification server without blocking. The server's reply carries
 * an id, which is kept and passed with the next call so that the new notice replaces the old one.
 * Both the reply handler and the deferred failure callback are tied to pending_, so neither runs
 * once the notifier is gone.
 */
#include "bus/DesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

namespace vornex {

DesktopNotifier::DesktopNotifier(QDBusConnection connection, QString appName, QString icon)
    : connection_(std::move(connection)), appName_(std::move(appName)), icon_(std::move(icon)) {}

void DesktopNotifier::Notify(const QString& summary, uchar urgency, std::function<void()> failed) {
    if (!connection_.isConnected()) {
        // A call on no bus is never answered.
        qWarning("notice \"%s\" not shown: no session bus", qPrintable(summary));
        // Runs from the event loop rather than inside this call, so the caller sees a failure
        // after Notify has returned, just as with an error reply.
        if (failed) QTimer::singleShot(0, &pending_, std::move(failed));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The notification protocol defines urgency as a byte; a plain int would travel as another
    // D-Bus type.
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue<uchar>(urgency)}};
    // A lastId_ of 0 replaces nothing, and the final -1 leaves the display time to the server.
    call << appName_ << lastId_ << icon_ << summary << QString() << QStringList() << hints << -1;
    auto* watcher = new QDBusPendingCallWatcher(connection_.asyncCall(call), &pending_);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, &pending_,
        [this, summary, failed = std::move(failed)](QDBusPendingCallWatcher* answered) {
            const QDBusPendingReply<uint> reply = *answered;
            answered->deleteLater();
            if (!reply.isError()) {
                // An error reply leaves the earlier id in place for the next notice.
                lastId_ = reply.value();
                return;
            }
            qWarning("notice \"%s\" not shown: %s", qPrintable(summary),
                     qPrintable(reply.error().message()));
            if (failed) failed();
        });
}

}  // namespace vornex
