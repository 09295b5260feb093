/*
 * Asks the session bus whether a tray watcher has a host, and answers kWindow when a step fails.
 */
#include "app/shell/TrayKind.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#endif

namespace vornex {

TrayKind DesktopTrayKind() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* services = bus.isConnected() ? bus.interface() : nullptr;
    if (!services || !services->isServiceRegistered(watcherService)) return TrayKind::kWindow;
    const QDBusInterface watcher(watcherService, QStringLiteral("/StatusNotifierWatcher"),
                                 watcherService, bus);
    // An unreadable property comes back as an invalid QVariant, which toBool turns into false, so
    // it ends as kWindow like a watcher without a host.
    if (watcher.property("IsStatusNotifierHostRegistered").toBool()) {
        return TrayKind::kStatusNotifier;
    }
#endif
    return TrayKind::kWindow;
}

}  // namespace vornex
