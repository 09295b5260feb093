/*
 * Carries the four pointer settings between a profile and the desktop, in either direction,
 * through the backend. Applying reads the desktop first and writes only a valid value that
 * differs. Taking over accepts only desktop values a profile can hold and leaves the others as
 * they were. Both directions use the same limits, so a value taken from the desktop can also be
 * applied again.
 */
#include "device/PointerApply.h"

namespace vornex {
namespace {

constexpr int kMinWheelLines = 1;
constexpr int kMaxWheelLines = 10;
// Stands in for the line count when a notch scrolls a whole page. It lies outside 1 to 10, so it
// cannot be mistaken for a count.
constexpr int kOnePage = -1;

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

void ApplyPointerSettings(const PointerSettings& settings, PointerBackend& backend) {
    // Any non-zero acceleration counts as precision on.
    if (const auto acceleration = backend.Acceleration();
        acceleration && (*acceleration != 0 ? 1 : 0) != settings.enhancePrecision) {
        // A desktop acceleration of 2 already matches a profile value of 1 and is left alone; only
        // a change between off and on gets here.
        backend.SetAcceleration(settings.enhancePrecision);
    }

    const int speed = settings.speed.Get();
    if (InRange(speed, kMinPointerSpeed, kMaxPointerSpeed)) {
        if (const auto current = backend.Speed(); current && *current != speed) {
            backend.SetSpeed(speed);
        }
    }

    const int doubleClick = settings.doubleClickMs.Get();
    if (InRange(doubleClick, kMinDoubleClickMs, kMaxDoubleClickMs)) {
        if (const auto current = backend.DoubleClickTime(); current && *current != doubleClick) {
            backend.SetDoubleClickTime(doubleClick);
        }
    }

    // The line count must be valid even when a page per notch is wanted.
    const int lines = settings.wheelLines.Get();
    if (InRange(lines, kMinWheelLines, kMaxWheelLines)) {
        // With the page flag set and 3 lines stored, -1 is compared and written. With 0 lines
        // stored, this point is not reached and the desktop keeps its setting.
        const int wanted = settings.onePagePerNotch ? kOnePage : lines;
        if (const auto current = backend.WheelScrollLines(); current && *current != wanted) {
            backend.SetWheelScrollLines(wanted);
        }
    }
}

void TakeDesktopPointerSettings(PointerSettings& settings, PointerBackend& backend) {
    // Support is asked before the getter is called, so a setting the desktop lacks is not read. It
    // comes back empty, just like a failed read, and the profile keeps its value.
    const auto read = [&backend](PointerSetting setting, auto get) -> std::optional<int> {
        return backend.Supports(setting) ? (backend.*get)() : std::nullopt;
    };
    if (const auto acceleration = read(PointerSetting::Acceleration, &PointerBackend::Acceleration))
        settings.enhancePrecision = *acceleration != 0 ? 1 : 0;
    if (const auto speed = read(PointerSetting::Speed, &PointerBackend::Speed);
        speed && InRange(*speed, kMinPointerSpeed, kMaxPointerSpeed)) {
        settings.speed.Set(*speed);
    }
    if (const auto doubleClick =
            read(PointerSetting::DoubleClickTime, &PointerBackend::DoubleClickTime);
        doubleClick && InRange(*doubleClick, kMinDoubleClickMs, kMaxDoubleClickMs)) {
        settings.doubleClickMs.Set(*doubleClick);
    }
    // A page per notch keeps the profile's line count for when it is switched off.
    if (const auto lines =
            read(PointerSetting::WheelScrollLines, &PointerBackend::WheelScrollLines)) {
        // Tested before the range, which would reject -1.
        if (*lines == kOnePage) {
            settings.onePagePerNotch = 1;
        } else if (InRange(*lines, kMinWheelLines, kMaxWheelLines)) {
            // A real line count also clears the page flag. A count such as 0 or 20 changes neither
            // field.
            settings.wheelLines.Set(*lines);
            settings.onePagePerNotch = 0;
        }
    }
}

}  // namespace vornex
