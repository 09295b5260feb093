#include "device/PointerApply.h"

namespace vornex {
namespace {

constexpr int kMinWheelLines = 1;
constexpr int kMaxWheelLines = 10;
constexpr int kOnePage = -1;

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

void ApplyPointerSettings(const PointerSettings& settings, PointerBackend& backend) {
    // Any non-zero acceleration counts as precision on.
    if (const auto acceleration = backend.Acceleration();
        acceleration && (*acceleration != 0 ? 1 : 0) != settings.enhancePrecision) {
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
        const int wanted = settings.onePagePerNotch ? kOnePage : lines;
        if (const auto current = backend.WheelScrollLines(); current && *current != wanted) {
            backend.SetWheelScrollLines(wanted);
        }
    }
}

}  // namespace vornex
