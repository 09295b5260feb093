#include "bus/BatteryNotice.h"

#include "languages/AddedTexts.h"

namespace vornex {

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
