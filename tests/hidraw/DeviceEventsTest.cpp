#include <gtest/gtest.h>

#include "hidraw/HidrawFixture.h"

namespace vornex::test {
namespace {

// The mouse's own reports, read from the node by hidapi's reader thread,
// reach the core's signals on the UI thread.
TEST(HidrawDeviceEventsTest, DpiBatteryAndRateReleaseReadFromTheNodeReachTheCore) {
    HidrawFixture f;
    f.StartCore();
    ProfileDraft draft(f.core->Profiles());
    draft.Selected().reportRate = 1;  // 125 Hz: the deferred command waits
    draft.Commit();
    f.PlugAndArrive();
    QTimer& deferred = f.core->Link().Downloader().DeferredRateTimer();
    ASSERT_TRUE(deferred.isActive());
    ASSERT_EQ(deferred.interval(), 15000);

    std::vector<std::pair<int, int>> dpiReports;
    std::vector<int> battery;
    QObject::connect(&f.core->Profiles(), &ProfileModel::dpiLevelChanged,
                     [&](int profile, int level) { dpiReports.emplace_back(profile, level); });
    QObject::connect(f.core.get(), &AppCore::batteryLevelChanged,
                     [&](int percent) { battery.push_back(percent); });

    f.emulator.OnFirmware([](SimReceiver& mouse) {
        mouse.SendDpiChanged(3);
        mouse.SendBattery(230);
        mouse.SendRateRelease();
    });
    ASSERT_TRUE(RunUntil([&] { return deferred.interval() == 100; }, 5000));
    // Reports are handled one at a time, in the order the mouse sent them.
    EXPECT_EQ(dpiReports,
              (std::vector<std::pair<int, int>>{{f.core->Profiles().SelectedIndex(), 3}}));
    EXPECT_EQ(battery, std::vector<int>{41});  // reading 230 of 212..255
    EXPECT_EQ(f.core->BatteryPercent(), 41);

    // The shortened deferred command goes out and is echoed through the node.
    ASSERT_TRUE(RunUntil([&] { return !deferred.isActive(); }, 5000));
    const std::vector<std::string> trace = f.emulator.Trace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "out 05 31 01 0C 10 00 00"), trace.end());
}

}  // namespace
}  // namespace vornex::test
