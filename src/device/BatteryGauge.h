#pragma once

#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>

namespace vornex {

// Raw readings: the thresholds that count as 1 and 100 percent, and the range
// outside which a reading is taken as empty or full.
struct BatteryCalibration {
    int low = 100;
    int high = 255;
    int validMin = 0;
    int validMax = 249;
};

// Turns the mouse's battery readings into a steady level: averages the last
// 30, lets the level fall at once but rise only in large steps, and holds it
// at full for 15 s once readings stay full.
class BatteryGauge {
  public:
    static constexpr int kSampleCount = 30;
    static constexpr int kFullHoldMs = 15000;
    static constexpr int kUnknownLevel = -1;

    explicit BatteryGauge(BatteryCalibration calibration = {});
    BatteryGauge(const BatteryGauge&) = delete;
    BatteryGauge& operator=(const BatteryGauge&) = delete;

    void BatteryReading(int raw);
    int BatteryAverage(int reading);
    [[nodiscard]] int BatteryPercent(int reading) const;

    // Every connection starts with no history and an unknown level.
    void ResetBatteryGauge();
    void ResetForConnection();
    // A closed window shows any new average again.
    void ForgetLastShown() { lastShown_ = 255; }

    [[nodiscard]] int Level() const { return level_; }
    [[nodiscard]] const BatteryCalibration& Calibration() const { return calibration_; }
    QTimer& TimerBatteryFull() { return timerBatteryFull_; }

    // The main window's battery display step, run after every reading.
    std::function<void()> onBatteryDisplay;

  private:
    // Runs when TimerBatteryFull runs out: the full hold ends.
    void TimerBatteryFullTimer() { timerBatteryFull_.stop(); }

    BatteryCalibration calibration_;
    std::array<std::uint16_t, kSampleCount> samples_{};
    int sampleCount_ = 0;
    int lastShown_ = 255;
    int fullReadings_ = 0;
    int level_ = kUnknownLevel;
    QTimer timerBatteryFull_;
};

}  // namespace vornex
