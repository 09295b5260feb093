#pragma once

#include <QDBusConnection>
#include <QString>

#include "bus/DesktopNotifier.h"
#include "bus/UtilityService.h"
#include "device/LowBattery.h"
#include "languages/StringTables.h"

namespace vornex {

// The low-battery notice on the desktop; each replaces the last one still shown.
class BatteryNotifier final : public BatteryNotice {
  public:
    // `icon`: a theme icon name or an absolute picture file.
    BatteryNotifier(QDBusConnection connection, QString appName, QString icon,
                    Language language = Language::English);
    void Notify(int percent) override;

  private:
    DesktopNotifier notifier_;
    Language language_;
};

}  // namespace vornex
