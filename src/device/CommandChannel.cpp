/*
 * Sends one command at a time and waits for the mouse to echo its code. Send writes the report and
 * enters Echo; HandleDeviceEvent compares incoming events with last_ and either finishes or moves
 * on to Settle. The one timer serves as echo timeout and as settle delay, with phase_ telling
 * which. All waits end in Finish, which hands the status to the caller's callback.
 */
#include "device/CommandChannel.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vornex {

std::string_view Describe(CommandError error) {
    switch (error) {
        case CommandError::None:
            return "acknowledged";
        case CommandError::NotConnected:
            return "no receiver connected";
        case CommandError::WriteRefused:
            return "write refused";
        case CommandError::NoEcho:
            return "no echo from the mouse";
        case CommandError::ReceiverRemoved:
            return "receiver removed";
        case CommandError::ProgramEnding:
            return "program ending";
    }
    return "";
}

// Gives for example "write refused: only 3 of 9 bytes written", or just the description when there
// is no system text.
std::string ReasonOf(const CommandFailure& failure) {
    std::string text(Describe(failure.error));
    if (!failure.systemText.empty()) text += ": " + failure.systemText;
    return text;
}

CommandChannel::CommandChannel(LinkContext& context) : context_(context) {
    timerDevAck_.setTimerType(Qt::PreciseTimer);
    timerDevAck_.setSingleShot(true);
    QObject::connect(&timerDevAck_, &QTimer::timeout, [this] { TimerDevAckTimer(); });
}

void CommandChannel::RestartTimerDevAck(int intervalMs) {
    timerDevAck_.stop();
    timerDevAck_.start(intervalMs);
}

// The order matters: an ending program or a removed receiver also leaves the echo out, so NoEcho
// is reported only when neither applies.
CommandError CommandChannel::WaitEndReason() const {
    if (context_.terminating) return CommandError::ProgramEnding;
    if (!context_.Connected()) return CommandError::ReceiverRemoved;
    return CommandError::NoEcho;
}

CommandStatus CommandChannel::Write(const DeviceCommand& command) {
    if (!context_.Connected()) return CommandFailure{CommandError::NotConnected, {}};
    last_ = command;
    const std::size_t length = context_.connected->Caps().outputReportLength;
    // Large enough for the report id, the code and all arguments even when the device's report is
    // shorter, so the copy stays in bounds. The resize then gives the exact report length, with
    // unused bytes zero.
    std::vector<std::uint8_t> report(std::max<std::size_t>(length, 1 + 1 + command.args.size()));
    report[0] = protocol::kReportId;
    report[1] = command.code;
    std::copy(command.args.begin(), command.args.end(), report.begin() + 2);
    report.resize(length);
    RestartTimerDevAck(kAckTimeoutMs);
    ackPending_ = true;
    const Result<std::size_t> written = context_.connected->WriteReport(report);
    if (!written) {
        // A write that meets an unplugged node is the removal, seen first.
        const bool gone = context_.connected->ConnectionLost();
        return CommandFailure{gone ? CommandError::ReceiverRemoved : CommandError::WriteRefused,
                              written.Reason()};
    }
    if (*written != length) {
        return CommandFailure{CommandError::WriteRefused, "only " + std::to_string(*written) +
                                                              " of " + std::to_string(length) +
                                                              " bytes written"};
    }
    return {};
}

void CommandChannel::Send(const DeviceCommand& command, Done done) {
    // Must come before done_ is replaced, or the new callback would be told that the old command
    // was abandoned.
    Abandon(CommandError::ProgramEnding);
    done_ = std::move(done);
    phase_ = Phase::Echo;
    if (CommandStatus written = Write(command); !written) Finish(std::move(written));
}

CommandStatus CommandChannel::WriteOnly(const DeviceCommand& command) {
    Abandon(CommandError::ProgramEnding);
    CommandStatus written = Write(command);
    // phase_ stays Idle, so nothing waits for the echo and the timeout that Write started is not
    // needed.
    timerDevAck_.stop();
    return written;
}

void CommandChannel::Abandon(CommandError why) {
    if (phase_ != Phase::Idle) Finish(CommandFailure{why, {}});
}

// A timeout in Idle does nothing, which is why Finish can leave the timer running.
void CommandChannel::TimerDevAckTimer() {
    if (phase_ == Phase::Echo) {
        Finish(CommandFailure{WaitEndReason(), {}});
    } else if (phase_ == Phase::Settle) {
        Finish({});
    }
}

void CommandChannel::Finish(CommandStatus status) {
    phase_ = Phase::Idle;
    // Emptied as it is taken, so a callback runs at most once.
    Done done = std::exchange(done_, nullptr);
    if (!done) return;
    // Posted to the event loop, so `done` runs after the caller has returned, even when the write
    // failed at once, and may call Send itself. With the timer as context, Qt drops the call if
    // the channel is destroyed first.
    QTimer::singleShot(0, &timerDevAck_,
                       [done = std::move(done), status = std::move(status)] { done(status); });
}

void CommandChannel::HandleDeviceEvent(std::span<const std::uint8_t, kEventLength> data) {
    switch (data[0]) {
        case event::kRateRelease:
            if (onRateRelease) onRateRelease();
            break;
        case event::kBattery:
            if (onBatteryReading) onBatteryReading(data[1]);
            break;
        case event::kDpiChanged:
            if (onDpiLevelChanged) onDpiLevelChanged(data[1]);
            break;
        default:
            break;
    }
    // Events reach their listeners whether or not they are also the echo of the last command.
    if (data[0] != last_.code) return;
    ackPending_ = false;
    // Echoes after WriteOnly, after a timeout or during Settle end here and finish nothing.
    if (phase_ != Phase::Echo) return;
    if (protocol::SettlesAfterEcho(last_.code)) {
        // The command succeeds only when the settle time has run out, so the next one is held back
        // until then.
        phase_ = Phase::Settle;
        RestartTimerDevAck(kSettleMs);
    } else {
        Finish({});
    }
}

}  // namespace vornex
