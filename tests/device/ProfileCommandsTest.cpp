/*
 * Checks how a profile record becomes command values for the mouse: mode and breathing bytes,
 * brightness levels, colour correction and DPI codes. Fixed tables cover the first results and the
 * DPI codes, while the colour correction is also compared with a separate floating-point
 * computation over the levels 0 to 9.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "device/DeviceTestSupport.h"
#include "device/ProfileCommands.h"

namespace vornex::test {
namespace {

struct ModeCase {
    int breathing, speed, light, flag;
    std::uint8_t mode, breathingByte;
};

TEST(ProfileCommandsTest, ModeAndBreathingBytes) {
    // With breathing on, the light level is ignored and the mode is 4, and the breathing byte is
    // 0x10 shifted left by the speed, which counts as at most 2: speed 7 gives 0x40, as speed 2
    // does. The flag adds 8, so 0x01 becomes 0x09.
    const ModeCase cases[] = {
        {1, 2, 0, 0, 0x04, 0x40},
        {1, 2, 0, 1, 0x0C, 0x40},
        {0, 2, 3, 0, 0x04, 0x00},
        {0, 0, 0, 0, 0x00, 0x00},
        {0, 0, 1, 1, 0x09, 0x00},
        {0, 0, 2, 0, 0x02, 0x00},
        {1, 0, 1, 0, 0x04, 0x10},
        {1, 1, 1, 0, 0x04, 0x20},
        // Values no page writes: a light level above 3, a speed above 2.
        {0, 0, 9, 0, 0x04, 0x00},
        {1, 7, 0, 0, 0x04, 0x40},
    };
    for (const ModeCase& c : cases) {
        ProfileRecord record = DefaultProfileRecord(0);
        record.breathing = static_cast<std::uint8_t>(c.breathing);
        record.breathingSpeed = static_cast<std::uint8_t>(c.speed);
        record.lightLevel = static_cast<std::uint8_t>(c.light);
        record.modeFlag = static_cast<std::uint8_t>(c.flag);
        const ModeValues values = ComputeModeValues(record);
        EXPECT_EQ(values.modeByte, c.mode) << c.breathing << c.speed << c.light << c.flag;
        EXPECT_EQ(values.breathingByte, c.breathingByte) << c.breathing << c.speed << c.light;
    }
}

TEST(ProfileCommandsTest, BrightnessSteps) {
    // The pairs sit on both sides of the steps of value * 9 / 255, rounded down: 28 gives 0.99 and
    // so 0, 29 gives 1.02 and so 1. Only 255 reaches 9.
    const std::pair<int, int> cases[] = {{0, 0},   {28, 0},  {29, 1},  {56, 1}, {57, 2},
                                         {226, 7}, {227, 8}, {254, 8}, {255, 9}};
    for (const auto& [value, brightness] : cases) {
        EXPECT_EQ(BrightnessOf(static_cast<std::uint32_t>(value)).red, brightness) << value;
        EXPECT_EQ(BrightnessOf(static_cast<std::uint32_t>(value) << 16).blue, brightness);
    }
}

// The single-precision rule the correction tables were made from.
LedBrightness ByRule(LedBrightness raw) {
    float red = raw.red / 9.0f, green = raw.green / 9.0f, blue = raw.blue / 9.0f * 1.5f;
    if (blue > 1.0f) {
        red *= 2.0f - blue;
        green *= 2.0f - blue;
        blue = 1.0f;
    }
    const auto channel = [](int level, float factor) {
        const int v = static_cast<int>(static_cast<float>(level) * factor);
        // A lit channel must not go dark: level 1 alone gives 1 * 1/9, which is cut to 0 and
        // raised to 1.
        return static_cast<std::uint8_t>(level != 0 && v == 0 ? 1 : v);
    };
    return {channel(raw.red, red), channel(raw.green, green), channel(raw.blue, blue)};
}

TEST(ProfileCommandsTest, CorrectionTablesFollowTheSinglePrecisionRule) {
    EXPECT_EQ(CorrectBrightness({9, 9, 9}), (LedBrightness{4, 4, 9}));  // white
    EXPECT_EQ(CorrectBrightness({0, 0, 9}), (LedBrightness{0, 0, 9}));  // pure blue
    EXPECT_EQ(CorrectBrightness({0, 0, 5}), (LedBrightness{0, 0, 5}));
    // On paper red is 9 * (2 - 8/9 * 1.5) = 6, but in single precision it ends just below 6 and is
    // cut to 5.
    EXPECT_EQ(CorrectBrightness({9, 0, 8}), (LedBrightness{5, 0, 8}));  // the table wins
    EXPECT_EQ(CorrectBrightness({0, 9, 0}), (LedBrightness{0, 9, 0}));
    // Every other combination follows the single-precision rule exactly.
    for (std::uint8_t r = 0; r <= 9; ++r) {
        for (std::uint8_t g = 0; g <= 9; ++g) {
            for (std::uint8_t b = 0; b <= 9; ++b) {
                // Pure blue is left out because the tables keep it as it is: the rule would turn
                // blue 5 into 5 * 0.83, cut to 4, where 5 is expected above.
                if (r == 0 && g == 0) continue;
                const LedBrightness raw{r, g, b};
                EXPECT_EQ(CorrectBrightness(raw), ByRule(raw)) << int{r} << int{g} << int{b};
            }
        }
    }
}

TEST(ProfileCommandsTest, DpiCodesOfTheSteps) {
    const std::uint8_t expected[] = {4, 0, 1, 2, 5, 3};
    for (int step = 0; step < 6; ++step)
        EXPECT_EQ(DpiCode(step), expected[step]);
    EXPECT_EQ(DpiCode(9), 3);  // only a hand-made file has a step past 5
}

}  // namespace
}  // namespace vornex::test
