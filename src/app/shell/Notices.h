#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "bus/BatteryNotice.h"

namespace vornex {

// What the shell tells the user beside the window: failures to save, the
// notice that a closed window keeps running without a tray, and a low battery.
class Notices {
  public:
    // `boxParent` gives the window error boxes belong to (may be null).
    Notices(std::filesystem::path programFolder, std::function<QWidget*()> boxParent);
    ~Notices();
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    // An error box that does not wait: this may come from inside a device event.
    void Failure(const QString& message);
    // Said once per run: a closed window looks like the end of the utility.
    void WindowHiddenWithoutTray();
    // A battery reading; a notice when it becomes low.
    void BatteryLevel(int percent);

  private:
    std::filesystem::path programFolder_;
    std::function<QWidget*()> boxParent_;
    bool noTrayNoticeGiven_ = false;
    LowBatteryWatch lowBattery_;
    std::unique_ptr<BatteryNotifier> batteryNotifier_;
};

}  // namespace vornex
