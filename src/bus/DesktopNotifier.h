#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>

namespace vornex {

// A desktop notification through org.freedesktop.Notifications on
// `connection`, not waiting for the answer; each notice replaces the last one
// of this notifier when the server still shows it.
class DesktopNotifier {
  public:
    // `icon`: a theme icon name or an absolute picture file.
    DesktopNotifier(QDBusConnection connection, QString appName, QString icon);

    // Urgency as the servers know it: 0 low, 1 normal, 2 critical. `failed`
    // runs when no server took the notice (the desktop runs none).
    void Notify(const QString& summary, uchar urgency, std::function<void()> failed = {});

  private:
    QDBusConnection connection_;
    QString appName_;
    QString icon_;
    uint lastId_ = 0;
    // Answers still on their way are dropped with the notifier.
    QObject pending_;
};

}  // namespace vornex
