/*
 * Decides which battery readings deserve a warning: one at the low mark and one at the very low
 * mark, until a reading above the low mark arms both again.
 */
#include "device/LowBattery.h"

namespace vornex {

bool IsLowBattery(int percent) {
    return percent >= 0 && percent <= LowBatteryWatch::kLowPercent;
}

std::optional<int> LowBatteryWatch::Reading(int percent) {
    if (percent < 0) return std::nullopt;
    if (!IsLowBattery(percent)) {
        lowArmed_ = veryLowArmed_ = true;
        return std::nullopt;
    }
    if (percent <= kVeryLowPercent && veryLowArmed_) {
        // Disarms both, so a fall straight past the two marks warns once, and a small rise
        // afterwards stays quiet.
        lowArmed_ = veryLowArmed_ = false;
        return percent;
    }
    if (lowArmed_) {
        lowArmed_ = false;
        return percent;
    }
    return std::nullopt;
}

}  // namespace vornex
