#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/shell/Notices.h"
#include "app/shell/StartMode.h"
#include "app/shell/TrayIndicator.h"
#include "languages/InterfaceTexts.h"

namespace vornex {

class AppCore;
class GameWiring;
class InstanceLock;
class InstanceServer;
class MainWindow;
class UtilityBus;
struct DownloadResult;

struct ShellOptions {
    StartMode mode = StartMode::Normal;
    // Where the skins and icons are.
    std::filesystem::path programFolder;
    // Where the instance lock and socket live; empty: the user's runtime folder.
    QString instanceFolder;
    // Whether the desktop shows a tray now; asked again each time it matters.
    std::function<bool()> trayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    // The name taken on the session bus; empty: not offered there.
    QString busName;
};

// The program around its window: runs start-up, holds the single-instance
// lock, the tray, the core (HID controller, timers) and the configuration
// window, and ends the program on Exit.
class Shell {
  public:
    // Runs the whole start-up; see StartupComplete().
    Shell(std::unique_ptr<AppCore> core, ShellOptions options);
    // Ends in order: the deferred report-rate command goes out, key capture
    // stops, the skins go, the lock is released.
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // False when this start ends at once (second start, "Destroy", no skins).
    [[nodiscard]] bool StartupComplete() const { return startupComplete_; }
    // The exit status of a start that ends at once: 1 after an error box.
    [[nodiscard]] int StartupExitCode() const { return exitCode_; }

    // Prepares and shows the configuration window; nothing without the mouse.
    void ShowConfigWindow(bool show, bool reload);
    void UpdateConnectionIndicator();
    void SetUiEnabled(bool enabled);
    // Exit: sets the exit mark, closes the window for good and ends the event loop.
    void ExitClick();

    [[nodiscard]] AppCore& Core() { return *core_; }
    // The configuration window; null when this start ended at once.
    [[nodiscard]] MainWindow* Window() { return window_.get(); }
    [[nodiscard]] TrayIndicator& Tray() { return tray_; }
    [[nodiscard]] const InterfaceTexts& Texts() const { return texts_; }
    [[nodiscard]] bool ExitMark() const { return exitMark_; }

  private:
    bool RunStartup();
    bool ClaimInstance();
    void HoldDataFolder();
    void ShowStartError(const QString& message);
    void FinishStartup();
    void ConnectCore();
    QWidget* BoxParent();
    void LoadProfiles();
    void OnReceiverConnected(bool firstConnection);
    void OnReceiverRemoved();
    void OnDownloadFinished(const DownloadResult& result);
    void OnBatteryLevel(int percent);
    void OnWindowHidden();
    void SayRunningIfUnseen();
    void OfferGameProfiles();

    std::unique_ptr<AppCore> core_;
    ShellOptions options_;
    InterfaceTexts texts_;
    // The skin set of the interface language, else the skins folder itself.
    std::filesystem::path skinsFolder_;
    TrayIndicator tray_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<InstanceLock> lock_;
    // Held while this instance writes the data folder (see DataFolderLockPath).
    std::unique_ptr<InstanceLock> dataLock_;
    std::unique_ptr<InstanceServer> server_;
    std::unique_ptr<UtilityBus> bus_;
    std::unique_ptr<GameWiring> games_;
    Notices notices_;
    bool startupComplete_ = false;
    bool showOnConnect_ = true;
    bool exitMark_ = false;
    int exitCode_ = 0;
    // The core's, tray's and second start's signals reach the shell while it lives.
    QObject follower_;
};

}  // namespace vornex
