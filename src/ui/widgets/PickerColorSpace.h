#pragma once

#include <cstdint>

namespace vornex {

// The colour picker's coordinates: hue on the field's horizontal axis,
// saturation on its vertical axis, brightness on the bar. Integer steps fine
// enough that every 24-bit colour has a position: the hue has 255 steps per
// sixth of the circle, saturation and brightness 256 each.
struct PickerHsv {
    int hue = 0;         // 0..kPickerHueSteps - 1
    int saturation = 0;  // 0..kPickerLevelMax
    int value = 0;       // 0..kPickerLevelMax

    friend bool operator==(const PickerHsv&, const PickerHsv&) = default;
};

inline constexpr int kPickerLevelMax = 255;
inline constexpr int kPickerHueSteps = 6 * kPickerLevelMax;

// a * b / c rounded to the nearest integer; a, b >= 0 and c > 0.
[[nodiscard]] constexpr int ScaleRounded(int a, int b, int c) {
    return (a * b + c / 2) / c;
}

// The 0x00BBGGRR colour at `hsv`; coordinates outside their ranges are clamped
// (the hue wraps).
[[nodiscard]] std::uint32_t ColorOfHsv(PickerHsv hsv);

// A position whose colour is exactly `color`. Where the colour leaves a
// coordinate free (grey has no hue, black neither hue nor saturation), `hint`
// keeps its own, so a cross-hair does not jump for nothing.
[[nodiscard]] PickerHsv HsvOfColor(std::uint32_t color, PickerHsv hint = {});

}  // namespace vornex
