// Windows has no desktop notification service of ours: a low battery is told
// as the tray icon's balloon. Wine shows no balloon one could read back, so
// what the shell hands to the tray is checked.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/shell/Notices.h"

namespace vornex {
namespace {

TEST(WindowsNoticesTest, ALowBatteryIsTheTrayBalloonOncePerMark) {
    QStringList balloons;
    Notices notices(
        {}, Language::English, [] { return nullptr; },
        [&balloons](const QString& text) { balloons.append(text); });
    for (const int percent : {80, 40, 15, 14, 9, 5, 4, 60, 12})
        notices.BatteryLevel(percent);
    EXPECT_EQ(balloons, (QStringList{LowBatteryText(15), LowBatteryText(5), LowBatteryText(12)}));
}

}  // namespace
}  // namespace vornex
