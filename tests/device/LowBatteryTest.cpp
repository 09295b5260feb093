// When a battery reading is worth a low battery notice.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "device/LowBattery.h"

namespace vornex {
namespace {

TEST(LowBatteryWatch, OncePerDischargeAt15AndAt5) {
    struct Case {
        const char* what;
        std::vector<int> readings;
        std::vector<int> notices;
    };
    // In the first case 15 gives a notice, 14 and 12 stay silent, 5 gives the second, 4 is silent,
    // 30 re-arms both levels and 14 gives a notice again. A notice carries the reading itself,
    // hence 14 and not 15.
    const Case cases[] = {
        {"a discharge, a charge, another discharge", {20, 15, 14, 12, 5, 4, 30, 14}, {15, 5, 14}},
        {"straight to very low: one notice", {40, 3, 2, 5}, {3}},
        {"unknown readings change nothing", {14, -1, 13, -1, 5}, {14, 5}},
        {"back above 15 only re-arms", {12, 16, 12, 16, 11}, {12, 12, 11}},
        {"around the threshold without charging", {15, 15, 14, 15}, {15}},
        {"a full battery", {100, 90, 80}, {}},
    };
    for (const Case& c : cases) {
        // The watch remembers earlier readings, so each case needs a fresh one.
        LowBatteryWatch watch;
        std::vector<int> notices;
        for (const int reading : c.readings) {
            if (const std::optional<int> notice = watch.Reading(reading))
                notices.push_back(*notice);
        }
        EXPECT_EQ(notices, c.notices) << c.what;
    }
}

}  // namespace
}  // namespace vornex
