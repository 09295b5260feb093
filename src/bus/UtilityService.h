#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "languages/StringTables.h"

namespace vornex {

class AppCore;

// What the user's other programs ask of the program around the core.
struct BusActions {
    // Brings the configuration window to the front.
    std::function<void()> showWindow;
    // Shows profile `index` (0..4) as the selected one, before its download.
    std::function<void(int index)> selectProfile;
    // Reads the profiles from their files again: empty, or why not.
    std::function<QString()> reload;
    // Whether game profiles are on, and turning them on or off.
    std::function<bool()> gameProfiles;
    std::function<void(bool on)> setGameProfiles;
};

// The running utility offered to the user's other programs (vornexctl,
// scripts) where the system has a channel only the same user reaches: the
// session bus on Linux.
class UtilityService {
  public:
    virtual ~UtilityService() = default;
    // Something outside the core changed what it shows (game profiles).
    virtual void StateChanged() = 0;
};

// The service under `name`; null where the system has no such channel. A
// channel that is not there now is logged, never fatal.
std::unique_ptr<UtilityService> OfferUtilityService(AppCore& core, BusActions actions,
                                                    const QString& name);

// "Mouse battery low: 12 %", in `language`.
[[nodiscard]] QString LowBatteryText(int percent, Language language = Language::English);

// A notice on the desktop outside the window: a desktop notification.
class DesktopNotice {
  public:
    virtual ~DesktopNotice() = default;
    // Urgency as the servers know it: 0 low, 1 normal, 2 critical. `failed`
    // runs when no server took the notice.
    virtual void Notify(const QString& summary, unsigned char urgency,
                        std::function<void()> failed = {}) = 0;
};

// `icon`: a picture file the notice shows. Null where the system has no such notice.
std::unique_ptr<DesktopNotice> MakeDesktopNotice(QString appName, QString icon);

// Tells the user of a low battery outside the window: a desktop notification.
class BatteryNotice {
  public:
    virtual ~BatteryNotice() = default;
    virtual void Notify(int percent) = 0;
};

// `icon`: a picture file the notice shows; its text is in `language`. Null
// where the system has no such notice.
std::unique_ptr<BatteryNotice> MakeBatteryNotice(QString appName, QString icon, Language language);

}  // namespace vornex
