#pragma once

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <filesystem>

#include "app/shell/TrayKind.h"
#include "platform/autostart/LogonStart.h"

namespace vornex {

class InterfaceTexts;

// The title the tray hint, the window and the application carry.
inline constexpr char kProgramTitle[] = "VORNEX Wireless Trackball Mouse";

// The tray icon: online, low-battery and offline icons, the hint with the battery level,
// and the menu with Config (the default item) and Exit. Where the desktop has
// no tray the icon is simply never seen; the state below is kept all the same.
class TrayIndicator : public QObject {
    Q_OBJECT
  public:
    // `kind` decides which click on the icon opens the window.
    explicit TrayIndicator(TrayKind kind = DesktopTrayKind(), QObject* parent = nullptr);

    // Icon.ico, IconLow.ico and IconUnplug.ico of `folder`; a missing or empty
    // file leaves that icon empty. Returns the online icon.
    QIcon LoadIcons(const std::filesystem::path& folder);
    // Makes the icon visible with its hint: the loaded icon for the state, else
    // the style's computer icon.
    void Show();
    // The offline icon while unplugged, the low-battery one while connected
    // with a low battery, else the online one; an icon that is not loaded
    // gives way to the online icon, and without that the current icon stays.
    void ShowTrayIcon(bool connected);
    void SetConfigEnabled(bool enabled) { config_->setEnabled(enabled); }
    // While false, clicks on the icon are ignored.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // The battery level on the hint's second line and in the icon; negative
    // while unknown.
    void SetBatteryPercent(int percent);
    // The hint's last line: which profile the mouse holds and why; empty: none.
    void SetHeldProfile(const QString& description);
    // "Game profiles" can be turned on only where the front window can be learnt;
    // otherwise its tooltip says why not.
    void SetGameProfilesAvailable(bool available, const QString& reason);
    // Config and Exit in the interface language.
    void ApplyCaptions(const InterfaceTexts& texts);

    [[nodiscard]] QMenu& Menu() { return menu_; }
    [[nodiscard]] QAction& ConfigAction() { return *config_; }
    [[nodiscard]] QAction& ExitAction() { return *exit_; }
    // Checked while the utility starts at this user's logon; re-read as the menu opens.
    [[nodiscard]] QAction& LogonAction() { return *logon_; }
    // Checked while game profiles are on.
    [[nodiscard]] QAction& GameProfilesAction() { return *gameProfiles_; }
    [[nodiscard]] bool Enabled() const { return enabled_; }
    [[nodiscard]] bool IsVisible() const { return icon_.isVisible(); }
    [[nodiscard]] QString Hint() const { return icon_.toolTip(); }
    [[nodiscard]] QIcon Icon() const { return icon_.icon(); }
    [[nodiscard]] const QIcon& OnlineIcon() const { return online_; }
    [[nodiscard]] const QIcon& LowBatteryIcon() const { return lowBattery_; }
    [[nodiscard]] const QIcon& OfflineIcon() const { return offline_; }
    [[nodiscard]] TrayKind Kind() const { return kind_; }
    // The platform's icon, whose activated() stands for the user's clicks.
    [[nodiscard]] QSystemTrayIcon& PlatformIcon() { return icon_; }

  signals:
    // Config chosen, or the icon activated: a double click on a window tray
    // (once the button is up), a click on a StatusNotifierItem tray.
    void configRequested();
    void exitRequested();
    // The user turned "Game profiles" on or off.
    void gameProfilesToggled(bool on);

  private:
    void OnActivated(QSystemTrayIcon::ActivationReason reason);
    void ShowHint();
    void ShowIcon();

    TrayKind kind_;
    QSystemTrayIcon icon_;
    QMenu menu_;
    QAction* config_ = nullptr;
    QAction* exit_ = nullptr;
    QAction* logon_ = nullptr;
    QAction* gameProfiles_ = nullptr;
    LogonStart logonStart_;
    QIcon online_;
    QIcon lowBattery_;
    QIcon offline_;
    bool connected_ = false;
    bool enabled_ = true;
    int batteryPercent_ = -1;
    QString heldProfile_;
};

}  // namespace vornex
