#include "bus/BatteryNotice.h"

namespace vornex {

BatteryNotifier::BatteryNotifier(QDBusConnection connection, QString appName, QString icon,
                                 Language language)
    : notifier_(std::move(connection), std::move(appName), std::move(icon)), language_(language) {}

void BatteryNotifier::Notify(int percent) {
    notifier_.Notify(LowBatteryText(percent, language_),
                     percent <= LowBatteryWatch::kVeryLowPercent ? 2 : 1);
}

}  // namespace vornex
