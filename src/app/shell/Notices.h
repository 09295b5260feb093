#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "bus/BatteryNotice.h"
#include "bus/DesktopNotifier.h"
#include "skin/SkinMessage.h"

namespace vornex {

// What the shell tells the user beside the window: failures to save, the
// notice that a closed window keeps running without a tray, and a low battery.
class Notices {
  public:
    // `boxParent` gives the window error boxes belong to (may be null).
    // Its notices are in `language`.
    Notices(std::filesystem::path programFolder, Language language,
            std::function<QWidget*()> boxParent);
    ~Notices();
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    // What went wrong, for keeping one box of each kind on screen.
    enum class FailureKind { SettingsWrite, ProfilesSave, FileNotTaken };

    // An error box that does not wait: this may come from inside a device event.
    // While a box of the same kind is open, a new message joins it (once)
    // instead of opening another: a full disk fails every save alike. Each
    // message the box takes is logged.
    void Failure(FailureKind kind, const QString& message);
    // Said once per run: a closed window looks like the end of the utility.
    void WindowHiddenWithoutTray();
    // Without a tray and without the mouse nothing shows that the utility
    // runs: a desktop notification says so, or a skinned box where no
    // notification server takes it.
    // The box comes from `skinsFolder`.
    void RunningUnseen(const std::filesystem::path& skinsFolder);
    // A battery reading; a notice when it becomes low.
    void BatteryLevel(int percent);

  private:
    [[nodiscard]] QString IconFile() const;

    std::filesystem::path programFolder_;
    Language language_;
    std::function<QWidget*()> boxParent_;
    std::map<FailureKind, QPointer<QMessageBox>> openBoxes_;
    bool noTrayNoticeGiven_ = false;
    LowBatteryWatch lowBattery_;
    std::unique_ptr<BatteryNotifier> batteryNotifier_;
    std::unique_ptr<DesktopNotifier> runningNotifier_;
    std::unique_ptr<SkinMessageBox> noticeBox_;
};

}  // namespace vornex
