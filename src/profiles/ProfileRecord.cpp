/*
 * Builds the stock profile record and gives the other profile code its checksum and text access. A
 * default record starts as zeros, receives fixed settings, button actions and a name, and gets its
 * checksum last. The setters for name and path leave the stored checksum as it was, so a changed
 * record is sure to match again only after StoreRecordChecksum.
 */
#include "profiles/ProfileRecord.h"

#include <array>
#include <string>

#include "profiles/ActionTemplates.h"
#include "profiles/RecordChecksum.h"
#include "profiles/StandardColors.h"
#include "profiles/Utf16Field.h"

namespace vornex {

namespace {

struct DefaultLevel {
    int colorCell;
    std::uint32_t color;
};

// The cells are positive, so LevelColor takes each default from the standard table; the RGB value
// beside it waits in customColor until the selector turns negative.
constexpr std::array<DefaultLevel, ProfileRecord::kLevelCount> kDefaultLevels = {{
    {11, RgbColor(0, 255, 0)},
    {17, RgbColor(0, 255, 255)},
    {23, RgbColor(0, 0, 255)},
    {30, RgbColor(255, 0, 255)},
    {1, RgbColor(255, 0, 0)},
    {6, RgbColor(255, 255, 0)},
}};

constexpr std::array<int, ProfileRecord::kLevelCount> kDpiSteps = {800,  1600, 2400,
                                                                   3200, 4000, 4800};

void SetDefaultTail(ProfileRecord& record) {
    record.reportRate = 4;
    // Levels count from 0: entry 1 gets dpiStep 1 below, which DpiOfStep turns into 1600 DPI.
    record.dpiLevel = 1;
    record.modeFlag = 1;
    record.reserved = 2;
    record.breathing = 1;
    record.breathingSpeed = 0;
    record.lightLevel = 3;
    for (std::size_t n = 0; n < kDefaultLevels.size(); ++n) {
        DpiLevelEntry& level = record.levels[n];
        level.checkFlag = 1;
        level.dpiStep = static_cast<std::uint8_t>(n);
        level.colorSelector.Set(kDefaultLevels[n].colorCell);
        level.customColor.Set(kDefaultLevels[n].color);
    }
    record.pointer.speed.Set(10);
    record.pointer.enhancePrecision = 0;
    record.pointer.doubleClickMs.Set(550);
    record.pointer.wheelLines.Set(3);
    record.pointer.onePagePerNotch = 0;
}

// Stops at offset 1809, before the checksum field itself; were that included, storing the sum
// would change the bytes it was computed from.
std::span<const std::byte> ChecksummedBytes(const ProfileRecord& record) {
    return RecordBytes(record).first(kProfileChecksumOffset);
}

}  // namespace

ProfileRecord DefaultProfileRecord(int index) {
    ProfileRecord record{};  // every byte 0
    SetDefaultTail(record);
    for (int n = 0; n < ProfileRecord::kButtonCount; ++n) {
        ActionRecord& action = record.buttons[static_cast<std::size_t>(n)].action;
        action = DefaultButtonTemplate(n);
        // Set after the template is copied in, since that assignment replaces the whole action and
        // would overwrite the slot.
        action.events.buttonSlot = static_cast<std::uint8_t>(n);
    }
    SetProfileName(record, u"Default" + Utf8ToUtf16(std::to_string(index + 1)));
    StoreRecordChecksum(record);
    return record;
}

std::uint16_t ComputeRecordChecksum(const ProfileRecord& record) {
    return RecordChecksum(ChecksummedBytes(record));
}

void StoreRecordChecksum(ProfileRecord& record) {
    record.checksum.Set(ComputeRecordChecksum(record));
}

bool RecordChecksumMatches(const ProfileRecord& record) {
    return record.checksum.Get() == ComputeRecordChecksum(record);
}

std::u16string ProfileName(const ProfileRecord& record) {
    return ReadUtf16Field(record.name, ProfileRecord::kNameUnits);
}

void SetProfileName(ProfileRecord& record, std::u16string_view name) {
    WriteUtf16Field(record.name, name, ProfileRecord::kNameUnits);
}

std::u16string GamePath(const ProfileRecord& record) {
    return ReadUtf16Field(record.gamePath, ProfileRecord::kPathUnits);
}

void SetGamePath(ProfileRecord& record, std::u16string_view path) {
    WriteUtf16Field(record.gamePath, path, ProfileRecord::kPathUnits);
}

int DpiOfStep(int step) {
    return step >= 0 && step < static_cast<int>(kDpiSteps.size())
               ? kDpiSteps[static_cast<std::size_t>(step)]
               : 0;
}

}  // namespace vornex
