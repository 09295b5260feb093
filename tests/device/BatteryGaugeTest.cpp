#include <gtest/gtest.h>

#include "device/BatteryGauge.h"
#include "device/DeviceTestSupport.h"

namespace vornex::test {
namespace {

constexpr BatteryCalibration kDefault{212, 255, 0, 249};

TEST(BatteryGaugeTest, LevelFallsAtOnceAndRisesInLargeSteps) {
    BatteryGauge gauge(kDefault);
    int displays = 0;
    gauge.onBatteryDisplay = [&] { ++displays; };
    EXPECT_EQ(gauge.Level(), BatteryGauge::kUnknownLevel);
    gauge.BatteryReading(230);
    EXPECT_EQ(gauge.Level(), 230);
    EXPECT_EQ(gauge.BatteryPercent(230), 41);
    EXPECT_EQ(displays, 1);

    // Averages of 230..235 rise by less than 20 points: the level holds.
    gauge.BatteryReading(240);
    EXPECT_EQ(gauge.Level(), 230);
    // 28 more readings of 240 bring the average to 239 (62 %), then 240 (65 %).
    for (int i = 0; i < 28; ++i)
        gauge.BatteryReading(240);
    EXPECT_EQ(gauge.Level(), 239);
    EXPECT_EQ(gauge.BatteryPercent(239), 62);
    // The 31st reading pushes the 230 out: the average is 240, only 1 point up.
    gauge.BatteryReading(240);
    EXPECT_EQ(gauge.Level(), 239);

    // A lower average is shown at once.
    for (int i = 0; i < 30; ++i)
        gauge.BatteryReading(235);
    EXPECT_EQ(gauge.Level(), 235);
    EXPECT_EQ(gauge.BatteryPercent(235), 53);
}

TEST(BatteryGaugeTest, AverageReportsA20PointRise) {
    BatteryGauge gauge(kDefault);
    EXPECT_EQ(gauge.BatteryAverage(230), 230);
    // (230 + 250) / 2 = 240: 65 % against 41 % is a rise of 24 points.
    EXPECT_EQ(gauge.BatteryAverage(250), 240);
    // 235 is lower than what was shown.
    gauge.ResetBatteryGauge();
    EXPECT_EQ(gauge.BatteryAverage(235), 235);
    // The first average after a reset is shown unless it is 255 itself.
    gauge.ResetBatteryGauge();
    EXPECT_EQ(gauge.BatteryAverage(255), 255);
}

TEST(BatteryGaugeTest, OutOfRangeReadingsAreClamped) {
    BatteryGauge gauge({212, 255, 100, 249});
    gauge.BatteryReading(50);  // below the valid minimum: the low threshold
    EXPECT_EQ(gauge.Level(), 212);
    gauge.BatteryReading(249);      // at the valid maximum: the high threshold
    EXPECT_EQ(gauge.Level(), 233);  // (212 + 255) / 2
}

TEST(BatteryGaugeTest, FourthFullReadingStartsTheHold) {
    BatteryGauge gauge(kDefault);
    for (int i = 0; i < 3; ++i)
        gauge.BatteryReading(250);
    EXPECT_FALSE(gauge.TimerBatteryFull().isActive());
    gauge.BatteryReading(250);
    EXPECT_TRUE(gauge.TimerBatteryFull().isActive());
    EXPECT_EQ(gauge.TimerBatteryFull().interval(), 15000);
    EXPECT_EQ(gauge.Level(), 255);
    // While the hold runs the level stays full whatever is read; one low
    // reading clears the counter but not the hold.
    gauge.BatteryReading(215);
    EXPECT_EQ(gauge.Level(), 255);
    EXPECT_TRUE(gauge.TimerBatteryFull().isActive());
    gauge.TimerBatteryFull().stop();
    gauge.BatteryReading(215);
    EXPECT_LT(gauge.Level(), 255);
}

TEST(BatteryGaugeTest, PercentLimitsAndEqualThresholds) {
    const BatteryGauge gauge(kDefault);
    const std::pair<int, int> cases[] = {{0, 1}, {212, 1}, {213, 2}, {255, 100}, {300, 100}};
    for (const auto& [reading, percent] : cases) {
        EXPECT_EQ(gauge.BatteryPercent(reading), percent) << reading;
    }
    const BatteryGauge flat({200, 200, 0, 249});
    for (int reading : {0, 200, 255})
        EXPECT_EQ(flat.BatteryPercent(reading), 1);
}

TEST(BatteryGaugeTest, ConnectionResetForgetsHistory) {
    BatteryGauge gauge(kDefault);
    gauge.BatteryReading(220);
    for (int i = 0; i < 3; ++i)
        gauge.BatteryReading(250);
    gauge.ResetForConnection();
    EXPECT_EQ(gauge.Level(), BatteryGauge::kUnknownLevel);
    // No full readings are remembered: the next one does not start the hold.
    gauge.BatteryReading(250);
    EXPECT_FALSE(gauge.TimerBatteryFull().isActive());
    EXPECT_EQ(gauge.Level(), 255);
}

}  // namespace
}  // namespace vornex::test
