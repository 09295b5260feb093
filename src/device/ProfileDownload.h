#pragma once

#include <QTimer>
#include <array>
#include <cstdint>
#include <optional>

#include "device/CommandChannel.h"
#include "device/DownloadResult.h"
#include "device/ProfileCommands.h"
#include "platform/pointer/PointerBackend.h"
#include "profiles/ProfileFiles.h"
#include "profiles/ProfileStore.h"

namespace vornex {

// What a download computed for the mouse: the profile DPI level, the six DPI
// records (red, green, blue, DPI code) and the mode and breathing bytes.
using DeviceState = std::array<std::uint8_t, 27>;

// Where a download reaches outside the device link. Making a profile active
// reaches config.ini through the store's hook.
struct DownloadServices {
    ProfileStore& store;
    const ProfileFiles& files;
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

    // Makes the profile active first when asked. The profiles are saved
    // either way; the result names the first command the mouse did not take.
    DownloadResult DownloadProfile(bool makeActive);
    // Each returns the result of its last command; a failure is kept for the result.
    bool SendButton(int button);
    bool SendDpiRecord(int level);
    bool SendModeCommand(std::uint8_t reportRate);

    // A new connection: nothing is known of the mouse, so the first download
    // always differs from the snapshot.
    void ResetConnectionState();
    // The mouse asked for the deferred mode command early.
    void RateRelease();
    // Runs when TimerDeviceReportRate125 runs out, and at program end: sends
    // a pending deferred mode command.
    void TimerDeviceReportRate125Timer();
    // The receiver is gone: a pending deferred mode command is dropped, so
    // the mouse never got the last download's report rate.
    void DropDeferredModeCommand();

    // The last download, including its deferred mode command once that was
    // sent or dropped.
    [[nodiscard]] const DownloadResult& LastResult() const { return last_; }
    [[nodiscard]] bool LastDownloadSucceeded() const { return last_.Succeeded(); }
    [[nodiscard]] const DeviceState& State() const { return state_; }
    [[nodiscard]] const DeviceState& Snapshot() const { return snapshot_; }
    [[nodiscard]] std::uint8_t LastReportRate() const { return lastReportRate_; }
    QTimer& TimerDeviceReportRate125() { return timerReportRate125_; }

  private:
    void PrepareDownload(bool makeActive, DownloadResult& result);
    bool SendCommands();
    bool Send(const DeviceCommand& command, FailedCommand where);
    bool SendDpi(int level, DownloadStep step);
    bool SendMode(std::uint8_t reportRate, DownloadStep step);

    CommandChannel& channel_;
    DownloadServices services_;
    DeviceState state_{};
    DeviceState snapshot_{};
    ModeValues mode_;
    std::uint8_t lastReportRate_ = 0;
    std::optional<FailedCommand> failed_;
    DownloadResult last_;
    QTimer timerReportRate125_;
};

}  // namespace vornex
