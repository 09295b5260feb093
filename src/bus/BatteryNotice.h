#pragma once

#include <QDBusConnection>
#include <QString>
#include <optional>

#include "bus/DesktopNotifier.h"
#include "languages/StringTables.h"

namespace vornex {

// A known battery level at or below 15 %: the notice and the tray's low icon
// share this mark.
[[nodiscard]] bool IsLowBattery(int percent);

// When a low battery is worth a notice: the first reading at or below 15 %,
// and again at or below 5 %, once per discharge. A reading above 15 % (the
// battery was charged) arms both again; unknown readings change nothing.
class LowBatteryWatch {
  public:
    static constexpr int kLowPercent = 15;
    static constexpr int kVeryLowPercent = 5;

    // The percent to tell the user of, or nothing.
    std::optional<int> Reading(int percent);

  private:
    bool lowArmed_ = true;
    bool veryLowArmed_ = true;
};

// "Mouse battery low: 12 %", in `language`.
[[nodiscard]] QString LowBatteryText(int percent, Language language = Language::English);

// The low-battery notice on the desktop; each replaces the last one still shown.
class BatteryNotifier {
  public:
    // `icon`: a theme icon name or an absolute picture file.
    BatteryNotifier(QDBusConnection connection, QString appName, QString icon,
                    Language language = Language::English);
    void Notify(int percent);

  private:
    DesktopNotifier notifier_;
    Language language_;
};

}  // namespace vornex
