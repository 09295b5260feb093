#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "device/CommandChannel.h"
#include "profiles/ProfileRecord.h"

namespace vornex {

// The mode command's bytes as the profile's lighting fields give them.
struct ModeValues {
    std::uint8_t reportRate = 0;
    std::uint8_t modeByte = 0;
    std::uint8_t breathingByte = 0;
};

// Brightness 0..9 per channel.
struct LedBrightness {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const LedBrightness&, const LedBrightness&) = default;
};

// A light level above 3 counts as 3 and a breathing speed above 2 as 2.
[[nodiscard]] ModeValues ComputeModeValues(const ProfileRecord& record);
[[nodiscard]] DeviceCommand ModeCommand(std::uint8_t reportRate, const ModeValues& mode);

// floor(9 * value / 255) per channel of a 0x00BBGGRR colour.
[[nodiscard]] LedBrightness BrightnessOf(std::uint32_t color);
// Evens out the LEDs: blue is dimmed, and red and green by how bright blue is;
// pure blue stays as it is.
[[nodiscard]] LedBrightness CorrectBrightness(LedBrightness raw);
// The DPI code of a step; a step above 5 counts as 5.
[[nodiscard]] std::uint8_t DpiCode(int step);
// Red, green, blue brightness and DPI code of level 0..5.
[[nodiscard]] std::array<std::uint8_t, 4> DpiRecord(const ProfileRecord& record, int level);
[[nodiscard]] DeviceCommand DpiRecordCommand(int level, const std::array<std::uint8_t, 4>& record);

// The commands that program one button: one 'S', or the event stream in
// 'Q' chunks followed by the 'R' commit.
[[nodiscard]] std::vector<DeviceCommand> ButtonCommands(const ActionRecord& record, int button);

}  // namespace vornex
