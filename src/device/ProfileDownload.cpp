#include "device/ProfileDownload.h"

#include <chrono>
#include <thread>

namespace vornex {
namespace {

FailedCommand FailureAt(const PlannedCommand& planned, CommandFailure failure) {
    FailedCommand where;
    where.step = planned.step;
    where.button = planned.button;
    where.chunk = planned.chunk;
    where.level = planned.level;
    where.command = planned.command;
    where.failure = std::move(failure);
    return where;
}

bool IsDpiRecord(const PlannedCommand& planned) {
    return planned.step == DownloadStep::DpiLevel || planned.step == DownloadStep::ProfileDpiLevel;
}

PlannedCommand DeferredModeCommand(const ModeValues& mode) {
    return {ModeCommand(mode.reportRate, mode), DownloadStep::DeferredMode};
}

}  // namespace

ProfileDownloader::ProfileDownloader(CommandChannel& channel, DownloadServices services)
    : channel_(channel), services_(services) {
    deferredRateTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deferredRateTimer_, &QTimer::timeout, [this] { SendPendingModeCommand(); });
    ResetConnectionState();
}

void ProfileDownloader::ResetConnectionState() {
    snapshot_.fill(0xFF);
    state_.fill(0);
    deferredRateTimer_.stop();
}

void ProfileDownloader::RateRelease() {
    if (deferredRateTimer_.isActive()) {
        deferredRateTimer_.stop();
        deferredRateTimer_.start(kRateReleaseMs);
    }
}

void ProfileDownloader::SendPendingModeCommand() {
    if (!deferredRateTimer_.isActive()) return;
    deferredRateTimer_.stop();
    last_.deferredModePending = false;
    auto failed = Send(DeferredModeCommand(mode_));
    if (failed && last_.Succeeded()) last_.failed = std::move(failed);
}

void ProfileDownloader::DropDeferredModeCommand() {
    if (!deferredRateTimer_.isActive()) return;
    deferredRateTimer_.stop();
    last_.deferredModePending = false;
    if (!last_.Succeeded()) return;
    last_.failed = FailureAt(DeferredModeCommand(mode_), {CommandError::ReceiverRemoved, {}});
}

DownloadResult ProfileDownloader::DownloadProfile(bool makeActive) {
    return services_.applier.Apply(makeActive, *this);
}

DownloadResult ProfileDownloader::Send(const DownloadPlan& plan, DownloadResult settled) {
    deferredRateTimer_.stop();
    deferredRateTimer_.setInterval(kDeferredRateMs);
    mode_ = plan.mode;
    state_ = StartingState(plan, state_);

    DownloadResult result = std::move(settled);
    result.failed = SendAll(plan.buttons);
    // The mouse stores the buttons before it takes DPI records; no events
    // are handled during this pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(kButtonsSettleMs));
    if (!result.failed) result.failed = SendAll(plan.settings);
    if (!result.failed && plan.modeDeferred) deferredRateTimer_.start(kDeferredRateMs);
    result.deferredModePending = deferredRateTimer_.isActive();
    snapshot_ = state_;
    last_ = result;
    return result;
}

std::optional<FailedCommand> ProfileDownloader::SendAll(
    const std::vector<PlannedCommand>& commands) {
    for (const PlannedCommand& planned : commands) {
        if (auto failed = Send(planned)) return failed;
    }
    return std::nullopt;
}

// A DPI record counts as the mouse's state once it is sent, taken or not.
std::optional<FailedCommand> ProfileDownloader::Send(const PlannedCommand& planned) {
    if (IsDpiRecord(planned)) RecordInState(planned.command, state_);
    const CommandStatus sent = channel_.SendCommand(planned.command);
    if (sent) return std::nullopt;
    return FailureAt(planned, sent.Error());
}

}  // namespace vornex
