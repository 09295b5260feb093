#include "bus/BatteryNotice.h"

namespace vornex {

bool IsLowBattery(int percent) {
    return percent >= 0 && percent <= LowBatteryWatch::kLowPercent;
}

std::optional<int> LowBatteryWatch::Reading(int percent) {
    if (percent < 0) return std::nullopt;
    if (!IsLowBattery(percent)) {
        lowArmed_ = veryLowArmed_ = true;
        return std::nullopt;
    }
    if (percent <= kVeryLowPercent && veryLowArmed_) {
        lowArmed_ = veryLowArmed_ = false;
        return percent;
    }
    if (lowArmed_) {
        lowArmed_ = false;
        return percent;
    }
    return std::nullopt;
}

QString LowBatteryText(int percent) {
    return QStringLiteral("Mouse battery low: %1 %").arg(percent);
}

BatteryNotifier::BatteryNotifier(QDBusConnection connection, QString appName, QString icon)
    : notifier_(std::move(connection), std::move(appName), std::move(icon)) {}

void BatteryNotifier::Notify(int percent) {
    notifier_.Notify(LowBatteryText(percent), percent <= LowBatteryWatch::kVeryLowPercent ? 2 : 1);
}

}  // namespace vornex
