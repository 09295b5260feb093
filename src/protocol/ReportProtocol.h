#pragma once

#include <cstddef>
#include <cstdint>

// What the host and the mouse say to each other in HID report 5, in one
// place for the device link and the simulated receiver.
namespace vornex::protocol {

inline constexpr std::uint8_t kReportId = 5;
// Report ID, command byte and five arguments.
inline constexpr std::size_t kOutputLength = 7;
// Report ID and five data bytes: an echo or an event.
inline constexpr std::size_t kInputLength = 6;
inline constexpr std::size_t kEventLength = kInputLength - 1;

// Command bytes of output report 5; each is acknowledged by its echo.
namespace command {
inline constexpr std::uint8_t kMode = 0x31;        // '1'
inline constexpr std::uint8_t kDpiLevel = 0xB2;    // one DPI record
inline constexpr std::uint8_t kButton = 0x53;      // 'S'
inline constexpr std::uint8_t kEventChunk = 0x51;  // 'Q'
inline constexpr std::uint8_t kCommit = 0x52;      // 'R'
}  // namespace command

// Event codes of input report 5, sent by the mouse unasked.
namespace event {
inline constexpr std::uint8_t kRateRelease = 0x62;  // 'b'
inline constexpr std::uint8_t kBattery = 0x75;      // 'u'
inline constexpr std::uint8_t kDpiChanged = 0x76;   // 'v'
}  // namespace event

// A button's 'S' with a single key: button, the mark, the key's device code.
inline constexpr std::uint8_t kSingleKeyMark[] = {0xFF, 0xA5};
// The first argument of 'R'.
inline constexpr std::uint8_t kCommitFlag = 0x80;
// An event stream: button, count, check byte and five press-mask bytes, then
// one key per event, sent four bytes to a 'Q'.
inline constexpr std::size_t kStreamHeader = 8;
inline constexpr std::size_t kChunkBytes = 4;

// The echo must come within this time.
inline constexpr int kAckTimeoutMs = 3000;
// After the echo of an 'S' or 'R' the mouse needs this pause.
inline constexpr int kSettleMs = 100;
// Between the buttons and the DPI records the mouse stores the buttons.
inline constexpr int kButtonsSettleMs = 100;

[[nodiscard]] constexpr bool SettlesAfterEcho(std::uint8_t code) {
    return code == command::kButton || code == command::kCommit;
}

}  // namespace vornex::protocol
