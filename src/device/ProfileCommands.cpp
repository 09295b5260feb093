/*
 * Translates profile values into the bytes the mouse takes. A level's colour is scaled to LED
 * brightness, corrected for balance and joined with the DPI code into a four-byte record, which
 * DpiRecordCommand wraps for sending. Light, breathing and the mode flag are packed into two mode
 * bytes. A button's action becomes either one command or a run of stream chunks closed by a
 * commit. No state is kept between calls.
 */
#include "device/ProfileCommands.h"

#include <algorithm>

#include "profiles/ActionTemplates.h"
#include "profiles/KeyCodes.h"
#include "profiles/StandardColors.h"

namespace vornex {
namespace {

constexpr std::uint8_t kLightCode[] = {0x00, 0x01, 0x02, 0x04};
// Entry 0 is for breathing switched off; speeds 0 to 2 use entries 1 to 3.
constexpr std::uint8_t kBreathingCode[] = {0x00, 0x10, 0x20, 0x40};
// Indexed by DPI step. The codes do not follow the order of the steps: step 0 sends 4 and step 1
// sends 0.
constexpr std::uint8_t kDpiCode[] = {4, 0, 1, 2, 5, 3};
constexpr std::uint8_t kModeFlagBit = 0x08;
constexpr int kBreathingLight = 3;
constexpr int kMaxBreathingSpeed = 2;
constexpr int kMaxBrightness = 9;

// The LEDs' own balance, measured on the mouse.
constexpr std::uint8_t kBlueCorrection[] = {0, 1, 1, 1, 2, 4, 6, 7, 8, 9};
// The row comes from the raw blue brightness, the column from the raw red or green one.
constexpr std::uint8_t kRedGreenCorrection[4][10] = {
    {0, 1, 1, 1, 1, 2, 4, 5, 7, 9},  // blue 0..6
    {0, 1, 1, 1, 1, 2, 3, 4, 5, 7},  // blue 7
    {0, 1, 1, 1, 1, 1, 2, 3, 4, 5},  // blue 8
    {0, 1, 1, 1, 1, 1, 2, 2, 3, 4},  // blue 9
};

using protocol::kChunkBytes;
using protocol::kCommitFlag;
using protocol::kSingleKeyMark;
using protocol::kStreamHeader;

// Scales a colour byte to 0..9, rounding down: 128 gives 4, and only 255 reaches 9. The correction
// tables have ten entries and rely on this range.
std::uint8_t Brightness(std::uint32_t color, int shift) {
    return static_cast<std::uint8_t>(kMaxBrightness * ((color >> shift) & 0xFF) / 255);
}

int CorrectionRow(std::uint8_t blue) {
    return blue <= 6 ? 0 : blue - 6;
}

}  // namespace

ModeValues ComputeModeValues(const ProfileRecord& record) {
    const bool breathing = record.breathing != 0;
    // Breathing overrides the stored light level. Without it, levels above 3 count as 3, which
    // keeps the index inside the table.
    const int lighting = breathing ? kBreathingLight : std::min<int>(record.lightLevel, 3);
    const int breathingIndex =
        breathing ? std::min<int>(record.breathingSpeed, kMaxBreathingSpeed) + 1 : 0;
    ModeValues values;
    values.reportRate = record.reportRate;
    // The flag's bit is not used by any light code, so both survive in one byte: level 2 with the
    // flag gives 0x0A.
    values.modeByte = kLightCode[lighting] | (record.modeFlag ? kModeFlagBit : 0);
    values.breathingByte = kBreathingCode[breathingIndex];
    return values;
}

DeviceCommand ModeCommand(std::uint8_t reportRate, const ModeValues& mode) {
    return {command::kMode, {reportRate, mode.modeByte, mode.breathingByte, 0, 0}};
}

// Red is in the lowest byte of the colour, then green, then blue.
LedBrightness BrightnessOf(std::uint32_t color) {
    return {Brightness(color, 0), Brightness(color, 8), Brightness(color, 16)};
}

LedBrightness CorrectBrightness(LedBrightness raw) {
    // Blue on its own is not corrected: blue 5 stays 5, but becomes 4 beside red or green. As a
    // mixed example, red 9, green 5, blue 8 uses the third row and gives 5, 1, 8.
    if (raw.red == 0 && raw.green == 0) return raw;
    const auto& row = kRedGreenCorrection[CorrectionRow(raw.blue)];
    return {row[raw.red], row[raw.green], kBlueCorrection[raw.blue]};
}

std::uint8_t DpiCode(int step) {
    return kDpiCode[std::clamp(step, 0, 5)];
}

// The level indexes the record unchecked, so it must be a valid one; the DPI step is clamped by
// DpiCode.
std::array<std::uint8_t, 4> DpiRecord(const ProfileRecord& record, int level) {
    const LedBrightness led = CorrectBrightness(BrightnessOf(LevelColor(record, level)));
    const int step = record.levels[static_cast<std::size_t>(level)].dpiStep;
    return {led.red, led.green, led.blue, DpiCode(step)};
}

DeviceCommand DpiRecordCommand(int level, const std::array<std::uint8_t, 4>& record) {
    return {command::kDpiLevel,
            {static_cast<std::uint8_t>(level), record[0], record[1], record[2], record[3]}};
}

std::vector<DeviceCommand> ButtonCommands(const ActionRecord& record, int button) {
    const auto b = static_cast<std::uint8_t>(button);
    switch (SendFormOf(record)) {
        case SendForm::SingleKey:
            return {
                {command::kButton,
                 {b, kSingleKeyMark[0], kSingleKeyMark[1], DeviceKeyCode(record.singleKey), 0}}};
        case SendForm::BuiltIn:
            return {{command::kButton, {b, 0, 0, 0, 0}}};
        case SendForm::EventTransfer:
            break;
    }

    // Header untranslated, events as device codes, the last chunk zero-filled.
    const auto stream = EventTransferBytes(record, button);
    const std::size_t length = kStreamHeader + static_cast<std::size_t>(EventCount(record.events));
    std::vector<DeviceCommand> commands;
    for (std::size_t offset = 0; offset < length; offset += kChunkBytes) {
        // The first argument is the chunk's byte offset in the stream, not its number. The
        // remaining arguments start at zero, which provides the filling of a short last chunk.
        DeviceCommand chunk{command::kEventChunk, {static_cast<std::uint8_t>(offset)}};
        // Four arguments remain after the offset, so kChunkBytes must not exceed four.
        for (std::size_t i = 0; i < kChunkBytes && offset + i < length; ++i) {
            chunk.args[1 + i] = stream[offset + i];
        }
        commands.push_back(chunk);
    }
    // The commit goes after the last chunk and names no button; the button number was passed in
    // when the stream was built.
    commands.push_back({command::kCommit, {kCommitFlag, 0, 0, 0, 0}});
    return commands;
}

}  // namespace vornex
