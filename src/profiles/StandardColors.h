#pragma once

#include <array>
#include <cstdint>

#include "profiles/ProfileRecord.h"

namespace vornex {

// 0x00BBGGRR from red, green and blue.
[[nodiscard]] constexpr std::uint32_t RgbColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return std::uint32_t{r} | (std::uint32_t{g} << 8) | (std::uint32_t{b} << 16);
}

inline constexpr int kStandardColorCount = 33;
inline constexpr int kColorGridColumns = 7;

// The LED colours of the colour grid; cell [row][column] is entry 7 * row + column.
inline constexpr std::array<std::uint32_t, kStandardColorCount> StandardColorTable = {
    RgbColor(100, 0, 0),     RgbColor(255, 0, 0),   RgbColor(255, 100, 0),  RgbColor(234, 117, 0),
    RgbColor(255, 150, 0),   RgbColor(255, 200, 0), RgbColor(255, 255, 0),  RgbColor(255, 255, 28),
    RgbColor(150, 255, 0),   RgbColor(128, 255, 0), RgbColor(50, 255, 0),   RgbColor(0, 255, 0),
    RgbColor(0, 155, 0),     RgbColor(0, 100, 0),   RgbColor(0, 185, 0),    RgbColor(0, 162, 81),
    RgbColor(0, 210, 210),   RgbColor(0, 255, 255), RgbColor(56, 200, 255), RgbColor(56, 154, 255),
    RgbColor(111, 153, 255), RgbColor(0, 117, 234), RgbColor(28, 28, 255),  RgbColor(0, 0, 255),
    RgbColor(0, 0, 160),     RgbColor(64, 0, 128),  RgbColor(64, 0, 200),   RgbColor(128, 0, 255),
    RgbColor(255, 128, 255), RgbColor(168, 0, 168), RgbColor(255, 0, 255),  RgbColor(255, 0, 200),
    RgbColor(255, 0, 128),
};

// The grid cell a colour selector remembers, or -1 when its magnitude is past
// the table (only a hand-made file brings that).
[[nodiscard]] int ColorGridCell(std::int32_t selector);

// The colour a level shows and sends: the custom colour for a negative
// selector, the standard colour otherwise, black for a selector past the table.
[[nodiscard]] std::uint32_t LevelColor(const DpiLevelEntry& level);
// Level 0..5 of the record; black for another level.
[[nodiscard]] std::uint32_t LevelColor(const ProfileRecord& record, int level);

// Gives the level standard colour `cell` (0..32; others are ignored).
void SelectStandardColor(DpiLevelEntry& level, int cell);
// Gives the level a custom colour; the selector turns negative and keeps its
// grid cell, so a selector of 0 stays 0 and keeps showing standard colour 0.
void SelectCustomColor(DpiLevelEntry& level, std::uint32_t color);

// The level uses its custom colour: a positive selector is negated, so it still
// remembers its grid cell; a negative one stays, and 0 stays 0.
void UseCustomColor(DpiLevelEntry& level);
// The level goes back to the grid cell its selector remembers. A selector that
// remembers none (a magnitude past the table, only a hand-made file brings one)
// stays as it is: there is no standard colour to go back to.
void UseStandardColor(DpiLevelEntry& level);

}  // namespace vornex
