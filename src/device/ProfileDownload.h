#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "device/CommandChannel.h"
#include "device/DownloadPlan.h"
#include "device/DownloadResult.h"
#include "device/ProfileCommands.h"

namespace vornex {

// Sends a download plan through the command channel, one command after the
// echo of the one before, and holds back a switch to 125 Hz behind a
// temporary 250 Hz step. A state machine: the channel's answers and two
// timers (the pause after the buttons, the deferred mode command) move it on.
class ProfileDownloader {
  public:
    static constexpr int kDeferredRateMs = 15000;
    static constexpr int kRateReleaseMs = 100;
    static constexpr int kButtonsSettleMs = protocol::kButtonsSettleMs;

    using Done = std::function<void(const DownloadResult& result)>;

    explicit ProfileDownloader(CommandChannel& channel);
    ProfileDownloader(const ProfileDownloader&) = delete;
    ProfileDownloader& operator=(const ProfileDownloader&) = delete;

    // Sends the plan, stopping at the first command the mouse does not take.
    // `settled` says what became of the files; the result adds the commands
    // and reaches `done` once the download ended. Only while Idle().
    void Start(const DownloadPlan& plan, DownloadResult settled, Done done);
    // Neither a download nor the deferred mode command is on the wire.
    [[nodiscard]] bool Idle() const { return phase_ == Phase::Idle; }
    // The wire became free again.
    std::function<void()> onIdle;

    // A new connection: nothing is known of the mouse, so the first download
    // always differs from the snapshot.
    void ResetConnectionState();
    // The mouse asked for the deferred mode command early.
    void RateRelease();
    // Runs when DeferredRateTimer runs out: sends a pending deferred mode
    // command and waits for its echo.
    void SendPendingModeCommand();
    // Program end: a pending deferred mode command is written at once; its
    // echo is not waited for.
    void WritePendingModeCommand();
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
    enum class Phase { Idle, Buttons, Pause, Settings, DeferredMode };

    // The next command of the current phase, or the step after it.
    void SendNext();
    void CommandEnded(const PlannedCommand& planned, const CommandStatus& sent);
    void PauseEnded();
    void Finish();
    // Claims the deferred mode command; false when none is pending.
    bool TakeDeferredModeCommand();
    void BecomeIdle();

    CommandChannel& channel_;
    DeviceState state_{};
    DeviceState snapshot_{};
    ModeValues mode_;
    DownloadResult last_;
    QTimer deferredRateTimer_;
    QTimer buttonsSettle_;

    Phase phase_ = Phase::Idle;
    DownloadPlan plan_;
    std::size_t next_ = 0;
    DownloadResult running_;
    Done done_;
    // Counts connections: a download that outlives its connection leaves the
    // new one's state alone.
    int connection_ = 0;
    int planConnection_ = 0;
};

}  // namespace vornex
