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

namespace vornex {

// Command bytes of output report 5 and event codes of input report 5.
namespace command {
inline constexpr std::uint8_t kMode = 0x31;
inline constexpr std::uint8_t kDpiLevel = 0xB2;
inline constexpr std::uint8_t kButton = 0x53;
inline constexpr std::uint8_t kEventChunk = 0x51;
inline constexpr std::uint8_t kCommit = 0x52;
}  // namespace command

namespace event {
inline constexpr std::uint8_t kRateRelease = 0x62;
inline constexpr std::uint8_t kBattery = 0x75;
inline constexpr std::uint8_t kDpiChanged = 0x76;
}  // namespace event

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

// Writes commands in output report 5 and waits, running the event loop, for
// the mouse to echo the command byte; applies the mouse's events.
class CommandChannel {
  public:
    static constexpr int kAckTimeoutMs = 3000;
    static constexpr int kSettleMs = 100;
    static constexpr std::size_t kEventLength = 5;

    explicit CommandChannel(LinkContext& context);
    CommandChannel(const CommandChannel&) = delete;
    CommandChannel& operator=(const CommandChannel&) = delete;

    // Succeeds when the mouse echoed the command in time; otherwise says why
    // not. An 'S' or 'R' that was echoed returns only after a further 100 ms pause.
    CommandStatus SendCommand(const DeviceCommand& command);
    // The five data bytes of one input report 5.
    void HandleDeviceEvent(std::span<const std::uint8_t, kEventLength> data);

    [[nodiscard]] const DeviceCommand& LastCommand() const { return last_; }
    [[nodiscard]] bool AckPending() const { return ackPending_; }
    QTimer& TimerDevAck() { return timerDevAck_; }

    std::function<void()> onRateRelease;
    std::function<void(std::uint8_t reading)> onBatteryReading;
    std::function<void(std::uint8_t level)> onDpiLevelChanged;

  private:
    void RestartTimerDevAck(int intervalMs);
    // Runs when TimerDevAck runs out: ends a wait for an echo (time-out) or a settle pause.
    void TimerDevAckTimer() { timerDevAck_.stop(); }
    // Why a wait ended without the echo.
    [[nodiscard]] CommandError WaitEndReason() const;

    LinkContext& context_;
    DeviceCommand last_;
    bool ackPending_ = false;
    QTimer timerDevAck_;
};

}  // namespace vornex
