/*
 * Converts pointer speeds between 1..20 and -1..1, with 9 steps below the default and 10 above it.
 */
#include "platform/pointer/PointerSpeedScale.h"

#include <algorithm>
#include <cmath>

namespace vornex {
namespace {

constexpr int kMinSpeed = 1;
constexpr int kMaxSpeed = 20;
constexpr int kDefaultSpeed = 10;

}  // namespace

double SpeedToDesktopScale(int speed) {
    const int s = std::clamp(speed, kMinSpeed, kMaxSpeed);
    if (s <= kDefaultSpeed) return -1.0 + double(s - kMinSpeed) / (kDefaultSpeed - kMinSpeed);
    return double(s - kDefaultSpeed) / (kMaxSpeed - kDefaultSpeed);
}

int SpeedFromDesktopScale(double value) {
    const double v = std::isnan(value) ? 0.0 : std::clamp(value, -1.0, 1.0);
    const double span = v <= 0.0 ? kDefaultSpeed - kMinSpeed : kMaxSpeed - kDefaultSpeed;
    // Rounding to nearest brings whole speeds back: 5 goes out as -5/9 and returns as 10 +
    // lround(-5) = 5.
    return kDefaultSpeed + static_cast<int>(std::lround(v * span));
}

}  // namespace vornex
