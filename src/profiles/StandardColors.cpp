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
    level.colorSelector.Set(cell);
}

void SelectCustomColor(DpiLevelEntry& level, std::uint32_t color) {
    const int cell = ColorGridCell(level.colorSelector.Get());
    level.colorSelector.Set(-(cell >= 0 ? cell : 0));
    level.customColor.Set(color);
}

}  // namespace vornex
