/*
 * Converts between packed 0x00BBGGRR colours and the picker's integer hue, saturation and value.
 * The forward conversion is plain rounded arithmetic. The inverse estimates a position, then runs
 * candidates through that same rounding until one gives the colour back, so changing the rounding
 * in one direction breaks the exact match in the other.
 */
#include "ui/widgets/PickerColorSpace.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vornex {
namespace {

constexpr int kSector = kPickerLevelMax;  // hue steps per sixth of the circle

int Red(std::uint32_t c) {
    return static_cast<int>(c & 0xFF);
}
int Green(std::uint32_t c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
int Blue(std::uint32_t c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

std::uint32_t Pack(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
}

// The saturation that gives `low` as the smallest channel under `high`.
int SaturationFor(int high, int low, int hint) {
    if (high == 0) return hint;
    // Rounding can put the inverse slightly off, so the neighbours are tried too, nearest first.
    // For high 200 and low 50 the guess is 255 - 64 = 191, and 200 * 64 / 255 rounds back to 50.
    const int guess = kPickerLevelMax - ScaleRounded(low, kPickerLevelMax, high);
    for (const int s : {guess, guess - 1, guess + 1, guess - 2, guess + 2}) {
        if (s < 0 || s > kPickerLevelMax) continue;
        if (ScaleRounded(high, kPickerLevelMax - s, kPickerLevelMax) == low) return s;
    }
    return std::clamp(guess, 0, kPickerLevelMax);
}

// The hue on the usual six-sector circle, in picker steps, before rounding.
double ContinuousHue(int r, int g, int b) {
    // Needs a colour that is not grey: with equal channels delta is 0 and the division has no
    // usable result.
    const int high = std::max({r, g, b});
    const double delta = high - std::min({r, g, b});
    double sixths = 0;
    if (high == r) {
        sixths = (g - b) / delta;
    } else if (high == g) {
        sixths = 2 + (b - r) / delta;
    } else {
        sixths = 4 + (r - g) / delta;
    }
    // Red highest with more blue than green falls below zero: (255, 0, 45) gives -45/255, which
    // wraps to hue 1485.
    if (sixths < 0) sixths += 6;
    return sixths * kSector;
}

}  // namespace

std::uint32_t ColorOfHsv(PickerHsv hsv) {
    // In C++ the remainder keeps the sign, so the second one brings -1 to 1529.
    const int hue = ((hsv.hue % kPickerHueSteps) + kPickerHueSteps) % kPickerHueSteps;
    const int high = std::clamp(hsv.value, 0, kPickerLevelMax);
    const int s = std::clamp(hsv.saturation, 0, kPickerLevelMax);
    const int low = ScaleRounded(high, kPickerLevelMax - s, kPickerLevelMax);
    // Hue 300 at full saturation and value lies 45 steps into sector 1: falling is 255 - 45,
    // giving (210, 255, 0).
    const int step = ScaleRounded(high - low, hue % kSector, kSector);
    const int rising = low + step;
    const int falling = high - step;
    switch (hue / kSector) {
        case 0:
            return Pack(high, rising, low);
        case 1:
            return Pack(falling, high, low);
        case 2:
            return Pack(low, high, rising);
        case 3:
            return Pack(low, falling, high);
        case 4:
            return Pack(rising, low, high);
        default:
            return Pack(high, low, falling);
    }
}

PickerHsv HsvOfColor(std::uint32_t color, PickerHsv hint) {
    const int r = Red(color);
    const int g = Green(color);
    const int b = Blue(color);
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    PickerHsv hsv{hint.hue, SaturationFor(high, low, hint.saturation), high};
    if (high == low) {
        if (high != 0) hsv.saturation = 0;
        return hsv;
    }
    // The rounded continuous hue is at most a step or two off the exact one.
    const int guess = static_cast<int>(std::lround(ContinuousHue(r, g, b)));
    // Searches outwards on both sides, so the nearest matching hue wins; half the circle each way
    // covers every hue.
    for (int offset = 0; offset <= kPickerHueSteps / 2; ++offset) {
        for (const int hue : {guess + offset, guess - offset}) {
            hsv.hue = ((hue % kPickerHueSteps) + kPickerHueSteps) % kPickerHueSteps;
            if (ColorOfHsv(hsv) == color) return hsv;
        }
    }
    hsv.hue = ((guess % kPickerHueSteps) + kPickerHueSteps) % kPickerHueSteps;
    return hsv;
}

}  // namespace vornex
