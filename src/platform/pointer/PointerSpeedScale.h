#pragma once

namespace vornex {

// The profile's pointer speed 1..20 on the desktops' -1..1 scales: two linear
// halves meeting at the defaults, so the profile's 10 is the desktop's 0 and
// applying an untouched profile leaves an untouched desktop alone.
[[nodiscard]] double SpeedToDesktopScale(int speed);
// Out-of-range values are clamped; NaN reads as the default.
[[nodiscard]] int SpeedFromDesktopScale(double value);

}  // namespace vornex
