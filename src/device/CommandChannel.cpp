#include "device/CommandChannel.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace vornex {
namespace {

constexpr std::uint8_t kReportId = 5;

// Blocks in the event loop until something happens; never spins. Windows'
// event dispatcher returns on the message that announces posted events (a
// timer's, the input hand-off's) without sending them, and its next call
// sends them and then waits again: they are sent here instead.
void WaitForEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents();
}

}  // namespace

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

std::string ReasonOf(const CommandFailure& failure) {
    std::string text(Describe(failure.error));
    if (!failure.systemText.empty()) text += ": " + failure.systemText;
    return text;
}

CommandChannel::CommandChannel(LinkContext& context) : context_(context) {
    timerDevAck_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timerDevAck_, &QTimer::timeout, [this] { TimerDevAckTimer(); });
}

void CommandChannel::RestartTimerDevAck(int intervalMs) {
    timerDevAck_.stop();
    timerDevAck_.start(intervalMs);
}

CommandError CommandChannel::WaitEndReason() const {
    if (context_.terminating) return CommandError::ProgramEnding;
    if (!context_.Connected()) return CommandError::ReceiverRemoved;
    return CommandError::NoEcho;
}

CommandStatus CommandChannel::SendCommand(const DeviceCommand& command) {
    if (!context_.Connected()) return CommandFailure{CommandError::NotConnected, {}};
    last_ = command;
    const std::size_t length = context_.connected->Caps().outputReportLength;
    std::vector<std::uint8_t> report(std::max<std::size_t>(length, 1 + 1 + command.args.size()));
    report[0] = kReportId;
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

    while (!context_.terminating && context_.Connected() && ackPending_ &&
           timerDevAck_.isActive()) {
        WaitForEvents();
    }
    if (!ackPending_ && (command.code == command::kCommit || command.code == command::kButton)) {
        RestartTimerDevAck(kSettleMs);
        while (!context_.terminating && timerDevAck_.isActive())
            WaitForEvents();
    }
    if (ackPending_) return CommandFailure{WaitEndReason(), {}};
    return {};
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
    if (data[0] == last_.code) ackPending_ = false;
}

}  // namespace vornex
