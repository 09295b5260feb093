/*
 * Runs one download at a time as a chain of phases: the button commands, a pause, the settings
 * commands, then Finish, which publishes the result. SendNext is the hub: it sends the next
 * command of the current phase or moves on when the list is used up, and CommandEnded and
 * PauseEnded lead back to it. The deferred mode command lives outside that chain. An active
 * deferredRateTimer_ is the mark that one is pending, so the paths that send, write or drop it
 * stop the timer first.
 */
#include "device/ProfileDownload.h"

#include <utility>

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

ProfileDownloader::ProfileDownloader(CommandChannel& channel) : channel_(channel) {
    deferredRateTimer_.setTimerType(Qt::PreciseTimer);
    // This timer must stay a repeating one: a single-shot QTimer is already inactive when its
    // timeout is delivered, and TakeDeferredModeCommand would then find nothing pending.
    QObject::connect(&deferredRateTimer_, &QTimer::timeout, [this] { SendPendingModeCommand(); });
    buttonsSettle_.setTimerType(Qt::PreciseTimer);
    buttonsSettle_.setSingleShot(true);
    buttonsSettle_.setInterval(kButtonsSettleMs);
    QObject::connect(&buttonsSettle_, &QTimer::timeout, [this] { PauseEnded(); });
    ResetConnectionState();
}

void ProfileDownloader::ResetConnectionState() {
    // Finish compares this count with the plan's, so a run begun earlier no longer touches the
    // snapshot.
    ++connection_;
    snapshot_.fill(0xFF);
    state_.fill(0);
    deferredRateTimer_.stop();
}

// Shortens a running wait: asked 3 s into the 15 s, the command goes out at about 3.1 s. Without a
// pending command nothing starts. The short interval stays in the timer until Start or Finish sets
// the long one.
void ProfileDownloader::RateRelease() {
    if (deferredRateTimer_.isActive()) {
        deferredRateTimer_.stop();
        deferredRateTimer_.start(kRateReleaseMs);
    }
}

// Stopping the timer is the claim itself, so a second caller gets false and the command goes out
// once.
bool ProfileDownloader::TakeDeferredModeCommand() {
    if (!deferredRateTimer_.isActive()) return false;
    deferredRateTimer_.stop();
    last_.deferredModePending = false;
    return true;
}

void ProfileDownloader::SendPendingModeCommand() {
    // The phase is tested before the claim; the other way round, a busy wire would use up the
    // pending command without sending it.
    if (phase_ != Phase::Idle || !TakeDeferredModeCommand()) return;
    phase_ = Phase::DeferredMode;
    const PlannedCommand planned = DeferredModeCommand(mode_);
    channel_.Send(planned.command, [this, planned](const CommandStatus& sent) {
        if (!sent && last_.Succeeded()) last_.failed = FailureAt(planned, sent.Error());
        BecomeIdle();
    });
}

// Unlike SendPendingModeCommand this neither looks at the phase nor changes it, and onIdle is not
// called.
void ProfileDownloader::WritePendingModeCommand() {
    if (!TakeDeferredModeCommand()) return;
    const PlannedCommand planned = DeferredModeCommand(mode_);
    const CommandStatus sent = channel_.WriteOnly(planned.command);
    if (!sent && last_.Succeeded()) last_.failed = FailureAt(planned, sent.Error());
}

void ProfileDownloader::DropDeferredModeCommand() {
    if (!deferredRateTimer_.isActive()) return;
    deferredRateTimer_.stop();
    last_.deferredModePending = false;
    if (!last_.Succeeded()) return;
    // Nothing is sent here; the command is built only so that the failure can name it.
    last_.failed = FailureAt(DeferredModeCommand(mode_), {CommandError::ReceiverRemoved, {}});
}

void ProfileDownloader::Start(const DownloadPlan& plan, DownloadResult settled, Done done) {
    // A command still deferred from the download before is cancelled, as mode_ is about to take
    // the new plan's values.
    deferredRateTimer_.stop();
    deferredRateTimer_.setInterval(kDeferredRateMs);
    mode_ = plan.mode;
    state_ = StartingState(plan, state_);
    plan_ = plan;
    planConnection_ = connection_;
    running_ = std::move(settled);
    done_ = std::move(done);
    phase_ = Phase::Buttons;
    next_ = 0;
    SendNext();
}

void ProfileDownloader::SendNext() {
    const std::vector<PlannedCommand>& commands =
        phase_ == Phase::Buttons ? plan_.buttons : plan_.settings;
    if (next_ >= commands.size()) {
        if (phase_ == Phase::Buttons) {
            phase_ = Phase::Pause;
            buttonsSettle_.start();
        } else {
            Finish();
        }
        return;
    }
    // The command is copied and next_ moved on before Send, so the answer finds the run already
    // pointing at the following command.
    const PlannedCommand planned = commands[next_++];
    // A DPI record counts as the mouse's state once it is sent, taken or not.
    if (IsDpiRecord(planned)) RecordInState(planned.command, state_);
    channel_.Send(planned.command,
                  [this, planned](const CommandStatus& sent) { CommandEnded(planned, sent); });
}

void ProfileDownloader::CommandEnded(const PlannedCommand& planned, const CommandStatus& sent) {
    if (!sent) {
        running_.failed = FailureAt(planned, sent.Error());
        // The buttons' pause comes after a failed button too.
        next_ = plan_.buttons.size() + plan_.settings.size();
    }
    SendNext();
}

// The mouse stores the buttons before it takes DPI records.
void ProfileDownloader::PauseEnded() {
    if (running_.failed) {
        Finish();
        return;
    }
    phase_ = Phase::Settings;
    next_ = 0;
    SendNext();
}

void ProfileDownloader::Finish() {
    // The timer is started before the next line reads it, so deferredModePending is true for
    // exactly this case.
    if (!running_.failed && plan_.modeDeferred) deferredRateTimer_.start(kDeferredRateMs);
    running_.deferredModePending = deferredRateTimer_.isActive();
    if (planConnection_ == connection_) snapshot_ = state_;
    last_ = running_;
    // The callback and the result are moved to locals and the phase is set to Idle before the
    // call, because `done` may call Start, which fills done_ and running_ anew.
    Done done = std::exchange(done_, nullptr);
    const DownloadResult result = std::move(running_);
    running_ = {};
    phase_ = Phase::Idle;
    if (done) done(result);
    // `done` may have started the next download already.
    if (phase_ == Phase::Idle && onIdle) onIdle();
}

void ProfileDownloader::BecomeIdle() {
    phase_ = Phase::Idle;
    if (onIdle) onIdle();
}

}  // namespace vornex
