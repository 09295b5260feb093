#pragma once

namespace vornex {

// The Sensitivity page's scales between the positions of its sliders and
// spinners and the pointer settings a profile stores. Both ends clamp.

// Position -5..5 onto pointer speed 1..20: 2 * p + 10.
[[nodiscard]] int PointerSpeedOfPosition(int position);
// Pointer speed onto position -5..5: (s - 10) / 2, truncated toward zero.
[[nodiscard]] int PositionOfPointerSpeed(int speed);

// Position 0..10 onto a double-click time of 200..900 ms: 70 * p + 200.
[[nodiscard]] int DoubleClickOfPosition(int position);
// Double-click time in ms onto position 0..10: (t - 200) / 70, truncated.
[[nodiscard]] int PositionOfDoubleClick(int milliseconds);

inline constexpr int kPointerSpeedPositionMin = -5;
inline constexpr int kPointerSpeedPositionMax = 5;
inline constexpr int kDoubleClickPositionMin = 0;
inline constexpr int kDoubleClickPositionMax = 10;

}  // namespace vornex
