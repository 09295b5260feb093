#pragma once

#include <QTimer>
#include <cstdint>
#include <optional>
#include <vector>

#include "device/CommandChannel.h"
#include "device/DownloadPlan.h"
#include "device/DownloadResult.h"
#include "device/ProfileCommands.h"
#include "profiles/ProfileStore.h"

namespace vornex {

class ProfileDownloader;

// A whole download as the link asks for it: the core makes the profile
// active when asked, writes the desktop pointer settings, saves the files
// and then has the downloader send the plan.
class ProfileApplier {
  public:
    virtual DownloadResult Apply(bool makeActive, ProfileDownloader& downloader) = 0;

  protected:
    ~ProfileApplier() = default;
};

// Where a download reaches outside the device link.
struct DownloadServices {
    ProfileStore& store;
    ProfileApplier& applier;
};

// Sends a download plan through the command channel and holds back a switch
// to 125 Hz behind a temporary 250 Hz step.
class ProfileDownloader {
  public:
    static constexpr int kDeferredRateMs = 15000;
    static constexpr int kRateReleaseMs = 100;
    static constexpr int kButtonsSettleMs = 100;

    ProfileDownloader(CommandChannel& channel, DownloadServices services);
    ProfileDownloader(const ProfileDownloader&) = delete;
    ProfileDownloader& operator=(const ProfileDownloader&) = delete;

    // The whole download, through the applier.
    DownloadResult DownloadProfile(bool makeActive);
    // Sends the plan, stopping at the first command the mouse does not take.
    // `settled` says what became of the files; the result adds the commands.
    DownloadResult Send(const DownloadPlan& plan, DownloadResult settled = {});

    // A new connection: nothing is known of the mouse, so the first download
    // always differs from the snapshot.
    void ResetConnectionState();
    // The mouse asked for the deferred mode command early.
    void RateRelease();
    // Runs when DeferredRateTimer runs out, and at program end: sends
    // a pending deferred mode command.
    void SendPendingModeCommand();
    // The receiver is gone: a pending deferred mode command is dropped, so
    // the mouse never got the last download's report rate.
    void DropDeferredModeCommand();

    // The last download, including its deferred mode command once that was
    // sent or dropped.
    [[nodiscard]] const DownloadResult& LastResult() const { return last_; }
    [[nodiscard]] bool LastDownloadSucceeded() const { return last_.Succeeded(); }
    [[nodiscard]] const DeviceState& State() const { return state_; }
    [[nodiscard]] const DeviceState& Snapshot() const { return snapshot_; }
    [[nodiscard]] std::uint8_t LastReportRate() const { return mode_.reportRate; }
    QTimer& DeferredRateTimer() { return deferredRateTimer_; }

  private:
    // Each gives the first command the mouse did not take.
    std::optional<FailedCommand> SendAll(const std::vector<PlannedCommand>& commands);
    std::optional<FailedCommand> Send(const PlannedCommand& planned);

    CommandChannel& channel_;
    DownloadServices services_;
    DeviceState state_{};
    DeviceState snapshot_{};
    ModeValues mode_;
    DownloadResult last_;
    QTimer deferredRateTimer_;
};

}  // namespace vornex
