#include "bus/BatteryNotice.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace vornex {

BatteryNotifier::BatteryNotifier(QDBusConnection connection, QString appName, QString icon,
                                 Language language)
    : connection_(std::move(connection)),
      appName_(std::move(appName)),
      icon_(std::move(icon)),
      language_(language) {}

void BatteryNotifier::Notify(int percent) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("urgency"),
         QVariant::fromValue<uchar>(percent <= LowBatteryWatch::kVeryLowPercent ? 2 : 1)}};
    call << appName_ << lastId_ << icon_ << LowBatteryText(percent, language_) << QString()
         << QStringList() << hints << -1;
    auto* watcher = new QDBusPendingCallWatcher(connection_.asyncCall(call), &pending_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &pending_,
                     [this](QDBusPendingCallWatcher* answered) {
                         const QDBusPendingReply<uint> reply = *answered;
                         if (reply.isError()) {
                             qWarning("the low battery notice was not shown: %s",
                                      qPrintable(reply.error().message()));
                         } else {
                             lastId_ = reply.value();
                         }
                         answered->deleteLater();
                     });
}

}  // namespace vornex
