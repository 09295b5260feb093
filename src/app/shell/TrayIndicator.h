#pragma once

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <filesystem>

namespace vornex {

class InterfaceTexts;

// The title the tray hint, the window and the application carry.
inline constexpr char kProgramTitle[] = "VORNEX Wireless Trackball Mouse";

// The tray icon: online and offline icons, the hint with the battery level,
// and the menu with Config (the default item) and Exit. Where the desktop has
// no tray the icon is simply never seen; the state below is kept all the same.
class TrayIndicator : public QObject {
    Q_OBJECT
  public:
    explicit TrayIndicator(QObject* parent = nullptr);

    // Icon.ico and IconUnplug.ico of `folder`; a missing or empty file leaves
    // that icon empty. Returns the online icon.
    QIcon LoadIcons(const std::filesystem::path& folder);
    // Makes the icon visible with its hint.
    void Show();
    // The online icon, or the offline one when offline and both are loaded;
    // without a loaded online icon the current icon stays.
    void ShowTrayIcon(bool online);
    void SetConfigEnabled(bool enabled) { config_->setEnabled(enabled); }
    // While false, clicks on the icon are ignored.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // The battery level on the hint's second line; negative while unknown.
    void SetBatteryPercent(int percent);
    // Config and Exit in the interface language.
    void ApplyCaptions(const InterfaceTexts& texts);

    [[nodiscard]] QMenu& Menu() { return menu_; }
    [[nodiscard]] QAction& ConfigAction() { return *config_; }
    [[nodiscard]] QAction& ExitAction() { return *exit_; }
    [[nodiscard]] bool Enabled() const { return enabled_; }
    [[nodiscard]] bool IsVisible() const { return icon_.isVisible(); }
    [[nodiscard]] QString Hint() const { return icon_.toolTip(); }
    [[nodiscard]] QIcon Icon() const { return icon_.icon(); }
    [[nodiscard]] const QIcon& OnlineIcon() const { return online_; }
    [[nodiscard]] const QIcon& OfflineIcon() const { return offline_; }

  signals:
    // Config chosen, or a double click on the icon (once the button is up).
    void configRequested();
    void exitRequested();

  private:
    void OnActivated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon icon_;
    QMenu menu_;
    QAction* config_ = nullptr;
    QAction* exit_ = nullptr;
    QIcon online_;
    QIcon offline_;
    bool enabled_ = true;
};

}  // namespace vornex
