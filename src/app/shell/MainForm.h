#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/shell/StartMode.h"
#include "app/shell/TrayIndicator.h"
#include "languages/InterfaceTexts.h"

namespace vornex {

class AppCore;
class InstanceLock;
class InstanceServer;
class MainWindow;
class SkinMessageBox;
struct DownloadResult;

struct ShellOptions {
    StartMode mode = StartMode::Normal;
    // Where the skins and icons are.
    std::filesystem::path programFolder;
    // Where the instance lock and socket live; empty: the user's runtime folder.
    QString instanceFolder;
};

// The hidden, frameless main form: runs start-up, holds the single-instance
// lock, the tray and the core (HID controller, timers), and hosts the skinned
// configuration window. Closing it only hides it unless the exit mark is set.
class MainForm : public QWidget {
    Q_OBJECT
  public:
    // Runs the whole start-up; see StartupComplete().
    MainForm(std::unique_ptr<AppCore> core, ShellOptions options);
    // Ends in order: the deferred report-rate command goes out, key capture
    // stops, the skins go, the lock is released.
    ~MainForm() override;

    // False when this start ends at once (second start, "Destroy", no skins).
    [[nodiscard]] bool StartupComplete() const { return startupComplete_; }
    // The exit status of a start that ends at once: 1 after an error box.
    [[nodiscard]] int StartupExitCode() const { return exitCode_; }

    // Prepares and shows the configuration window; nothing without the mouse.
    void ShowConfigWindow(bool show, bool reload);
    void UpdateConnectionIndicator();
    void SetUiEnabled(bool enabled);
    // Exit: sets the exit mark and closes, which ends the program.
    void ExitClick();

    [[nodiscard]] AppCore& Core() { return *core_; }
    [[nodiscard]] MainWindow* Window() { return window_.get(); }
    [[nodiscard]] TrayIndicator& Tray() { return tray_; }
    [[nodiscard]] SkinMessageBox& MessageBox() { return *messageBox_; }
    [[nodiscard]] const InterfaceTexts& Texts() const { return texts_; }
    [[nodiscard]] bool ExitMark() const { return exitMark_; }

  protected:
    void closeEvent(QCloseEvent* event) override;  // FormClose
    // The skins' pictures are held only while the window is shown.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    bool RunStartup();
    bool ClaimInstance();
    void ShowStartError(const QString& message);
    void FinishStartup();
    void ConnectCore();
    void ApplyFont();
    void LoadProfiles();
    void CentreOnScreen();
    void CloseDialogs();
    void ForceToForeground();
    void OnReceiverConnected(bool firstConnection);
    void OnReceiverRemoved();
    void OnDownloadFinished(const DownloadResult& result);
    void OnSettingsWriteFailed(const QString& message);
    void OnBatteryLevel(int percent);
    void ShowProfileEditor(bool edit);

    std::unique_ptr<AppCore> core_;
    ShellOptions options_;
    std::filesystem::path skinsFolder_;
    InterfaceTexts texts_;
    TrayIndicator tray_;
    std::unique_ptr<SkinMessageBox> messageBox_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<InstanceServer> server_;
    bool startupComplete_ = false;
    bool showOnConnect_ = true;
    bool exitMark_ = false;
    bool destroyed_ = false;
    int exitCode_ = 0;
};

}  // namespace vornex
