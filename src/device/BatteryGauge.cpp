/*
 * Smooths raw battery readings into level_. BatteryReading limits each one, counts full readings
 * in a row and passes the value to BatteryAverage, which averages the samples and holds back small
 * rises. While the full timer runs, the level is pinned to the calibrated high.
 */
#include "device/BatteryGauge.h"

#include <algorithm>
#include <numeric>

namespace vornex {
namespace {

constexpr int kFullCountLimit = 3;
constexpr int kRiseStepPercent = 20;

}  // namespace

BatteryGauge::BatteryGauge(BatteryCalibration calibration) : calibration_(calibration) {
    timerBatteryFull_.setInterval(kFullHoldMs);
    QObject::connect(&timerBatteryFull_, &QTimer::timeout, [this] { TimerBatteryFullTimer(); });
}

void BatteryGauge::BatteryReading(int raw) {
    int r = raw;
    if (r < calibration_.validMin) r = calibration_.low;
    if (r < calibration_.validMax) {
        fullReadings_ = 0;
    } else {
        r = calibration_.high;
        // Three full readings in a row only count; the fourth starts the hold, and each further
        // one restarts it.
        if (fullReadings_ < kFullCountLimit) {
            ++fullReadings_;
        } else {
            timerBatteryFull_.start(kFullHoldMs);
        }
    }
    if (timerBatteryFull_.isActive()) {
        lastShown_ = 255;
        // Full samples are fed in during the hold, so the average does not drop back to older,
        // lower ones when it ends.
        BatteryAverage(calibration_.high);
        level_ = calibration_.high;
    } else {
        level_ = BatteryAverage(r);
    }
    if (onBatteryDisplay) onBatteryDisplay();
}

int BatteryGauge::BatteryAverage(int reading) {
    if (sampleCount_ == kSampleCount) {
        // Moves the oldest sample to the end, where the new one overwrites it.
        std::rotate(samples_.begin(), samples_.begin() + 1, samples_.end());
        sampleCount_ = kSampleCount - 1;
    }
    samples_[static_cast<std::size_t>(sampleCount_++)] = static_cast<std::uint16_t>(reading);
    const int sum = std::accumulate(samples_.begin(), samples_.begin() + sampleCount_, 0);
    const int average = sum / sampleCount_;
    // With the default calibration and 180 shown (51 percent), an average of 200 (64) stays below
    // 71 and 180 is kept, while 215 (74) is shown. A lower average passes at once.
    if (average >= lastShown_ &&
        BatteryPercent(average) < BatteryPercent(lastShown_) + kRiseStepPercent) {
        return lastShown_;
    }
    lastShown_ = average;
    return average;
}

int BatteryGauge::BatteryPercent(int reading) const {
    // At least 1, so equal thresholds do not divide by zero.
    const int span = std::max(calibration_.high - calibration_.low, 1);
    const int x =
        std::clamp(reading, calibration_.low, std::max(calibration_.low, calibration_.high));
    return std::clamp((x - calibration_.low) * 100 / span, 1, 100);
}

void BatteryGauge::ResetBatteryGauge() {
    sampleCount_ = 0;
    lastShown_ = 255;
    fullReadings_ = 0;
}

void BatteryGauge::ResetForConnection() {
    ResetBatteryGauge();
    level_ = kUnknownLevel;
}

}  // namespace vornex
