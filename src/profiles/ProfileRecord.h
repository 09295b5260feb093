#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "profiles/ActionRecord.h"
#include "profiles/LittleEndian.h"

namespace vornex {

// One DPI level of a profile: step, LED colour and the state of its toggle.
struct DpiLevelEntry {
    std::uint8_t checkFlag;
    std::uint8_t dpiStep;  // 0..5: 800 to 4800 DPI
    LeI32 colorSelector;   // >= 0 standard colour; < 0 custom colour, magnitude = grid cell
    LeU32 customColor;     // 0x00BBGGRR
};

static_assert(offsetof(DpiLevelEntry, checkFlag) == 0);
static_assert(offsetof(DpiLevelEntry, dpiStep) == 1);
static_assert(offsetof(DpiLevelEntry, colorSelector) == 2);
static_assert(offsetof(DpiLevelEntry, customColor) == 6);
static_assert(sizeof(DpiLevelEntry) == 10);

// The ranges of the desktop pointer settings a profile carries.
inline constexpr int kMinPointerSpeed = 1;
inline constexpr int kMaxPointerSpeed = 20;
inline constexpr int kMinDoubleClickMs = 200;
inline constexpr int kMaxDoubleClickMs = 900;

// The desktop pointer settings a profile carries.
struct PointerSettings {
    LeI32 speed;  // 1..20
    std::uint8_t enhancePrecision;
    LeI32 doubleClickMs;  // 200..900
    LeI32 wheelLines;     // 1..10
    std::uint8_t onePagePerNotch;
};

static_assert(offsetof(PointerSettings, speed) == 0);
static_assert(offsetof(PointerSettings, enhancePrecision) == 4);
static_assert(offsetof(PointerSettings, doubleClickMs) == 5);
static_assert(offsetof(PointerSettings, wheelLines) == 9);
static_assert(offsetof(PointerSettings, onePagePerNotch) == 13);
static_assert(sizeof(PointerSettings) == 14);

// One profile, byte for byte the content of a .pro file.
struct ProfileRecord {
    static constexpr int kButtonCount = 7;
    static constexpr int kLevelCount = 6;
    static constexpr std::size_t kNameUnits = 20;
    static constexpr std::size_t kPathUnits = 520;

    std::array<std::uint8_t, 2 * (kNameUnits + 1)> name;      // UTF-16LE, zero-terminated
    std::array<std::uint8_t, 2 * (kPathUnits + 1)> gamePath;  // UTF-16LE, zero-terminated
    std::array<ButtonAssignment, kButtonCount> buttons;
    std::uint8_t reportRate;  // 1 = 125, 2 = 250, 4 = 500, 8 = 1000 Hz
    std::uint8_t dpiLevel;    // 0..5
    std::uint8_t modeFlag;    // non-zero adds 8 to the mode byte
    std::uint8_t reserved;
    std::uint8_t breathing;
    std::uint8_t breathingSpeed;  // 0..2
    std::uint8_t lightLevel;      // 0..3
    std::array<DpiLevelEntry, kLevelCount> levels;
    PointerSettings pointer;
    LeU16 checksum;
};

static_assert(offsetof(ProfileRecord, name) == 0);
static_assert(offsetof(ProfileRecord, gamePath) == 42);
static_assert(offsetof(ProfileRecord, buttons) == 1084);
static_assert(offsetof(ProfileRecord, reportRate) == 1728);
static_assert(offsetof(ProfileRecord, dpiLevel) == 1729);
static_assert(offsetof(ProfileRecord, modeFlag) == 1730);
static_assert(offsetof(ProfileRecord, reserved) == 1731);
static_assert(offsetof(ProfileRecord, breathing) == 1732);
static_assert(offsetof(ProfileRecord, breathingSpeed) == 1733);
static_assert(offsetof(ProfileRecord, lightLevel) == 1734);
static_assert(offsetof(ProfileRecord, levels) == 1735);
static_assert(offsetof(ProfileRecord, pointer) == 1795);
static_assert(offsetof(ProfileRecord, pointer) + offsetof(PointerSettings, enhancePrecision) ==
              1799);
static_assert(offsetof(ProfileRecord, pointer) + offsetof(PointerSettings, doubleClickMs) == 1800);
static_assert(offsetof(ProfileRecord, pointer) + offsetof(PointerSettings, wheelLines) == 1804);
static_assert(offsetof(ProfileRecord, pointer) + offsetof(PointerSettings, onePagePerNotch) ==
              1808);
static_assert(offsetof(ProfileRecord, checksum) == 1809);
static_assert(sizeof(ProfileRecord) == 1811);
static_assert(std::is_trivially_copyable_v<ProfileRecord>);
static_assert(std::is_standard_layout_v<ProfileRecord>);

inline constexpr std::size_t kProfileRecordSize = sizeof(ProfileRecord);
inline constexpr std::size_t kProfileChecksumOffset = offsetof(ProfileRecord, checksum);

[[nodiscard]] inline std::span<const std::byte> RecordBytes(const ProfileRecord& record) {
    return std::as_bytes(std::span(&record, 1));
}
[[nodiscard]] inline std::span<std::byte> WritableRecordBytes(ProfileRecord& record) {
    return std::as_writable_bytes(std::span(&record, 1));
}

// The defaults of profile `index` (0..4): "Default<index + 1>", the stock
// buttons, levels and pointer settings, checksum filled in.
[[nodiscard]] ProfileRecord DefaultProfileRecord(int index);

// The sum over bytes 0..1808.
[[nodiscard]] std::uint16_t ComputeRecordChecksum(const ProfileRecord& record);
void StoreRecordChecksum(ProfileRecord& record);
[[nodiscard]] bool RecordChecksumMatches(const ProfileRecord& record);

[[nodiscard]] std::u16string ProfileName(const ProfileRecord& record);
// Keeps the first 20 characters.
void SetProfileName(ProfileRecord& record, std::u16string_view name);
[[nodiscard]] std::u16string GamePath(const ProfileRecord& record);
// Keeps the first 520 characters.
void SetGamePath(ProfileRecord& record, std::u16string_view path);

// DPI of step 0..5; 0 for a step outside that range.
[[nodiscard]] int DpiOfStep(int step);

}  // namespace vornex
