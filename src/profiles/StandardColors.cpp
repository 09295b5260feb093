/*
 * Resolves the LED colour of a DPI level and switches the level between standard and custom
 * colour. The sign of the selector carries the choice and its magnitude the grid cell, so a switch
 * flips the sign and keeps the cell: 11 becomes -11 and later 11 again.
 */
#include "profiles/StandardColors.h"

#include <cstdlib>

namespace vornex {

int ColorGridCell(std::int32_t selector) {
    // 64-bit so that the most negative selector has a magnitude too.
    const std::int64_t magnitude = std::llabs(std::int64_t{selector});
    return magnitude < kStandardColorCount ? static_cast<int>(magnitude) : -1;
}

std::uint32_t LevelColor(const DpiLevelEntry& level) {
    const std::int32_t selector = level.colorSelector.Get();
    if (selector < 0) return level.customColor.Get();
    const int cell = ColorGridCell(selector);
    return cell >= 0 ? StandardColorTable[static_cast<std::size_t>(cell)] : 0;
}

std::uint32_t LevelColor(const ProfileRecord& record, int level) {
    if (level < 0 || level >= ProfileRecord::kLevelCount) return 0;
    return LevelColor(record.levels[static_cast<std::size_t>(level)]);
}

void SelectStandardColor(DpiLevelEntry& level, int cell) {
    if (cell < 0 || cell >= kStandardColorCount) return;
    // customColor keeps its value here, so choosing a standard colour does not lose the earlier
    // custom one.
    level.colorSelector.Set(cell);
}

void SelectCustomColor(DpiLevelEntry& level, std::uint32_t color) {
    UseCustomColor(level);
    level.customColor.Set(color);
}

void UseCustomColor(DpiLevelEntry& level) {
    // Negating a positive value cannot overflow; the most negative one is never negated.
    const std::int32_t selector = level.colorSelector.Get();
    if (selector > 0) level.colorSelector.Set(-selector);
}

void UseStandardColor(DpiLevelEntry& level) {
    const int cell = ColorGridCell(level.colorSelector.Get());
    // A magnitude beyond the grid gives -1 and leaves the selector unchanged, even a negative one.
    if (cell >= 0) level.colorSelector.Set(cell);
}

}  // namespace vornex
