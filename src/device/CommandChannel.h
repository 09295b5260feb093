#pragma once

#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "device/LinkContext.h"
#include "platform/result/Result.h"
#include "protocol/ReportProtocol.h"

namespace vornex {

namespace command = protocol::command;
namespace event = protocol::event;

// A command byte and its five arguments.
struct DeviceCommand {
    std::uint8_t code = 0;
    std::array<std::uint8_t, 5> args{};
    friend bool operator==(const DeviceCommand&, const DeviceCommand&) = default;
};

// Why the mouse did not acknowledge a command.
enum class CommandError {
    None,
    NotConnected,     // no receiver was connected: nothing written
    WriteRefused,     // the system refused the report or took only part of it
    NoEcho,           // no echo within the acknowledgement time
    ReceiverRemoved,  // the receiver went away while the command waited
    ProgramEnding,    // the program began to end while the command waited
};

[[nodiscard]] std::string_view Describe(CommandError error);

// The first failure of a command: its reason and, for a refused write, the
// system's own words.
struct CommandFailure {
    CommandError error = CommandError::None;
    std::string systemText;
};

// "write refused: <the system's words>", "no echo from the mouse".
[[nodiscard]] std::string ReasonOf(const CommandFailure& failure);

using CommandStatus = StatusOf<CommandFailure>;

// Writes commands in output report 5, one at a time, and tells when each
// ended: the mouse's echo of the command byte (then, for 'S' and 'R', a
// further settle pause), the acknowledgement time-out, the removal or the
// program's end. Nothing waits: the echo and TimerDevAck move it on. Applies
// the mouse's events.
class CommandChannel {
  public:
    static constexpr int kAckTimeoutMs = protocol::kAckTimeoutMs;
    static constexpr int kSettleMs = protocol::kSettleMs;
    static constexpr std::size_t kEventLength = protocol::kEventLength;

    using Done = std::function<void(const CommandStatus& status)>;

    explicit CommandChannel(LinkContext& context);
    CommandChannel(const CommandChannel&) = delete;
    CommandChannel& operator=(const CommandChannel&) = delete;

    // Writes `command`; `done` runs from the event loop once it ended. One
    // command at a time: one still waiting is ended first.
    void Send(const DeviceCommand& command, Done done);
    // Writes `command` without waiting for its echo (program end).
    CommandStatus WriteOnly(const DeviceCommand& command);
    // Ends the waiting command, if any, with `why`.
    void Abandon(CommandError why);
    // The five data bytes of one input report 5.
    void HandleDeviceEvent(std::span<const std::uint8_t, kEventLength> data);

    [[nodiscard]] bool Waiting() const { return phase_ != Phase::Idle; }
    [[nodiscard]] const DeviceCommand& LastCommand() const { return last_; }
    [[nodiscard]] bool AckPending() const { return ackPending_; }
    QTimer& TimerDevAck() { return timerDevAck_; }

    std::function<void()> onRateRelease;
    std::function<void(std::uint8_t reading)> onBatteryReading;
    std::function<void(std::uint8_t level)> onDpiLevelChanged;

  private:
    enum class Phase { Idle, Echo, Settle };

    [[nodiscard]] CommandStatus Write(const DeviceCommand& command);
    void RestartTimerDevAck(int intervalMs);
    // Runs when TimerDevAck runs out: the echo did not come, or the settle
    // pause is over.
    void TimerDevAckTimer();
    // Why a wait ended without the echo.
    [[nodiscard]] CommandError WaitEndReason() const;
    // The command ended; its caller hears of it from the event loop, never
    // from inside the input report that ended it.
    void Finish(CommandStatus status);

    LinkContext& context_;
    DeviceCommand last_;
    bool ackPending_ = false;
    Phase phase_ = Phase::Idle;
    Done done_;
    QTimer timerDevAck_;
};

}  // namespace vornex
