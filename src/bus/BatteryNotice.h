#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include "bus/UtilityService.h"
#include "device/LowBattery.h"
#include "languages/StringTables.h"

namespace vornex {

// A desktop notification through org.freedesktop.Notifications on
// `connection`, not waiting for the answer; a notice that replaces the last
// one of this program when the server still shows it.
class BatteryNotifier final : public BatteryNotice {
  public:
    // `icon`: a theme icon name or an absolute picture file.
    BatteryNotifier(QDBusConnection connection, QString appName, QString icon,
                    Language language = Language::English);
    void Notify(int percent) override;

  private:
    QDBusConnection connection_;
    QString appName_;
    QString icon_;
    Language language_;
    uint lastId_ = 0;
    // Answers still on their way are dropped with the notifier.
    QObject pending_;
};

}  // namespace vornex
