#pragma once

#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/settings/Settings.h"
#include "device/CommandChannel.h"
#include "device/ProfileCommands.h"
#include "platform/pointer/PointerBackend.h"
#include "profiles/ProfileFiles.h"
#include "profiles/ProfileStore.h"

namespace vornex {

// What a download computed for the mouse: the profile DPI level, the six DPI
// records (red, green, blue, DPI code) and the mode and breathing bytes.
using DeviceState = std::array<std::uint8_t, 27>;

// Where a download reaches outside the device link.
struct DownloadServices {
    ProfileStore& store;
    const ProfileFiles& files;
    const SettingsFiles& settings;
    PointerBackend& pointer;
};

// Writes the selected profile into the mouse, in a fixed order of commands,
// and holds back a switch to 125 Hz behind a temporary 250 Hz step.
class ProfileDownloader {
  public:
    static constexpr int kDeferredRateMs = 15000;
    static constexpr int kRateReleaseMs = 100;
    static constexpr int kButtonsSettleMs = 100;
    static constexpr std::uint8_t kRate125 = 1;
    static constexpr std::uint8_t kRate250 = 2;

    ProfileDownloader(CommandChannel& channel, DownloadServices services);
    ProfileDownloader(const ProfileDownloader&) = delete;
    ProfileDownloader& operator=(const ProfileDownloader&) = delete;

    // Makes the profile active first when asked. Callers do not learn
    // whether the mouse took it: the profiles are saved either way.
    void DownloadProfile(bool makeActive);
    bool SendButton(int button);
    bool SendDpiRecord(int level);
    bool SendModeCommand(std::uint8_t reportRate);

    // A new connection: nothing is known of the mouse, so the first download
    // always differs from the snapshot.
    void ResetConnectionState();
    // The mouse asked for the deferred mode command early.
    void RateRelease();
    // Sends a pending deferred mode command now (program end).
    void TimerDeviceReportRate125Timer();
    // The receiver is gone: a pending deferred mode command is dropped, so
    // the mouse never got the last download's report rate.
    void DropDeferredModeCommand();

    // Whether the mouse took every command of the last download, including
    // its deferred mode command once that was sent.
    [[nodiscard]] bool LastDownloadSucceeded() const { return succeeded_; }
    [[nodiscard]] const DeviceState& State() const { return state_; }
    [[nodiscard]] const DeviceState& Snapshot() const { return snapshot_; }
    [[nodiscard]] std::uint8_t LastReportRate() const { return lastReportRate_; }
    QTimer& TimerDeviceReportRate125() { return timerReportRate125_; }

    // The user interface is locked for the length of a download.
    std::function<void(bool enabled)> setUiEnabled;
    // The macro recorder's keyboard capture ends when a download starts.
    std::function<void()> keyboardCaptureOff;
    // config.ini refused the active profile (for example a read-only folder).
    std::function<void(const std::string& message)> settingsWriteFailed;

  private:
    void PrepareDownload(bool makeActive);
    bool SendCommands();

    CommandChannel& channel_;
    DownloadServices services_;
    DeviceState state_{};
    DeviceState snapshot_{};
    ModeValues mode_;
    std::uint8_t lastReportRate_ = 0;
    bool succeeded_ = false;
    QTimer timerReportRate125_;
};

}  // namespace vornex
