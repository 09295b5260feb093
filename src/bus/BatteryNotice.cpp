/*
 * Filters battery percentages down to the few worth a notice and puts those on the desktop.
 * LowBatteryWatch picks the readings, LowBatteryText words them, and BatteryNotifier sends the
 * text without any filtering of its own, so its caller has to ask the watch first.
 */
#include "bus/BatteryNotice.h"

#include "languages/AddedTexts.h"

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
    // This comes before the 15 % test and disarms both marks, so a first reading of 4 gives one
    // notice and a later 10 gives none. The readings 15, 12, 5, 4 return 15, nothing, 5, nothing.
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

QString LowBatteryText(int percent, Language language) {
    const std::string_view text = AddedTextIn(language, "Mouse battery low: %1 %");
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).arg(percent);
}

BatteryNotifier::BatteryNotifier(QDBusConnection connection, QString appName, QString icon,
                                 Language language)
    : notifier_(std::move(connection), std::move(appName), std::move(icon)), language_(language) {}

void BatteryNotifier::Notify(int percent) {
    notifier_.Notify(LowBatteryText(percent, language_),
                     percent <= LowBatteryWatch::kVeryLowPercent ? 2 : 1);
}

}  // namespace vornex
