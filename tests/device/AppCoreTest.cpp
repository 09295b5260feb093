/*
 * Drives AppCore against a simulated receiver and settings files in a temporary folder, from
 * construction through profile loading and device link to shutdown. SimulatedSetup builds the core
 * alone, for tests that prepare files first or start the link themselves; LinkFixture adds a link
 * whose receiver can be plugged in, made to report and unplugged. Results are read from three
 * sides: the core's state and signals, the files left in the folder, and the trace of what the
 * receiver was sent. Signal spies have to exist before the action they watch, since they record
 * nothing from earlier.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "config/IniSettings.h"
#include "device/DeviceTestSupport.h"
#include "device/PointerApply.h"

namespace vornex::test {
namespace {

TEST(AppCoreTest, ReadsTheSettingsFilesAtConstruction) {
    TempFolder folder;
    folder.Write("config.ini", "[Setting]\nCurrentProfile=3\nBatteryMinVol=24\n");
    folder.Write("language.ini", "[Setting]\nLanguage=2\n");
    SimulatedSetup setup(folder.path());
    AppCore& core = setup.Core();
    EXPECT_EQ(core.Language(), 2);
    EXPECT_EQ(core.Config().thresholds.low, 16);
    EXPECT_EQ(core.Profiles().Stored().ActiveIndex(), 3);
    EXPECT_EQ(core.Profiles().Stored().SelectedIndex(), 3);
    // Missing keys were written back; the receiver answers to the configured ids.
    EXPECT_NE(folder.Read("config.ini").find("VID=2F68"), std::string::npos);
    EXPECT_EQ(setup.Receiver().VendorId(), core.Config().vid);

    TempFolder broken;
    // Ids are stored as hexadecimal digits without a prefix, as in VID=2F68 above. The reader puts
    // 0x in front itself, so a prefix in the file ends up doubled in the message.
    broken.Write("config.ini", "[Setting]\nVID=0x2F68\n");
    try {
        SimulatedSetup{broken.path()};
        ADD_FAILURE() << "a value that does not convert should end the start";
    } catch (const StartupFailure& failure) {
        EXPECT_STREQ(failure.what(), "'0x0x2F68' is not a valid integer value");
    }
}

TEST(AppCoreTest, LoadProfilesRepairsFilesAndTakesTheReportedLevel) {
    TempFolder folder;
    // The level the mouse last reported is kept apart from the profiles; loading copies it into
    // the active profile, so 4 shows up in both places below.
    folder.Write("currentDpi.ini", "[Setting]\nDPI=4\n");
    SimulatedSetup setup(folder.path());
    AppCore& core = setup.Core();
    EXPECT_TRUE(core.LoadProfiles().Ok());
    EXPECT_TRUE(folder.Exists("config/Default5.pro"));
    EXPECT_EQ(core.Profiles().Record(core.Profiles().ActiveIndex()).dpiLevel, 4);
    EXPECT_EQ(core.Profiles().Stored().CurrentDpiLevel(), 4);

    // A level that does not convert still leaves five loaded profiles.
    folder.Write("currentDpi.ini", "[Setting]\nDPI=four\n");
    core.Profiles().Select(1);
    ProfileDraft draft(core.Profiles());
    // Level 0 is committed on purpose: the reload must bring it back as 1 even though that same
    // load reports a failure for the other file. The unreadable current level becomes -1 rather
    // than keeping the earlier 4.
    draft.Selected().dpiLevel = 0;
    draft.Commit();
    const Status status = core.LoadProfiles();
    EXPECT_EQ(status.Reason(), "'four' is not a valid integer value");
    EXPECT_EQ(core.Profiles().Stored().Record(1).dpiLevel, 1);
    EXPECT_EQ(core.Profiles().Stored().CurrentDpiLevel(), -1);
}

// The profiles made at the first start take the desktop's pointer where its
// values fit a profile, so the first download changes nothing there; after
// that the stored profiles are kept whatever the desktop says.
TEST(AppCoreTest, TheFirstStartsProfilesTakeTheDesktopsPointer) {
    // Desktop values are listed as speed, precision, double click time and wheel lines. Each is
    // judged alone: a wheel value of -1 sets the page flag and leaves the lines at 3, while in the
    // last row 0, 1000 and 11 are out of range and each falls back to its default.
    struct Case {
        const char* what;
        MemoryPointerBackend::Values desktop;
        int speed, precision, doubleClick, lines, onePage;
    } const cases[] = {
        {"every value fits", {7, 1, 400, 5}, 7, 1, 400, 5, 0},
        {"a page per notch keeps the lines", {20, 0, 900, -1}, 20, 0, 900, 3, 1},
        {"out of range or unread: the defaults", {0, std::nullopt, 1000, 11}, 10, 0, 550, 3, 0},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        SimulatedSetup setup(folder.path());
        MemoryPointerBackend& desktop = setup.Pointer();
        // The profiles are made by LoadProfiles, so the desktop's values must be in place before
        // it. Assigning through the reference changes the backend that the setup already holds.
        desktop = MemoryPointerBackend(c.desktop);
        ASSERT_TRUE(setup.Core().LoadProfiles().Ok());
        for (int i = 0; i < ProfileStore::kProfileCount; ++i) {
            const PointerSettings& pointer = setup.Core().Profiles().Record(i).pointer;
            EXPECT_EQ(pointer.speed.Get(), c.speed) << c.what << " " << i;
            EXPECT_EQ(pointer.enhancePrecision, c.precision) << c.what;
            EXPECT_EQ(pointer.doubleClickMs.Get(), c.doubleClick) << c.what;
            EXPECT_EQ(pointer.wheelLines.Get(), c.lines) << c.what;
            EXPECT_EQ(pointer.onePagePerNotch, c.onePage) << c.what;
        }
        // Only this row can be applied back without a change; in the others at least one profile
        // value differs from what the desktop holds.
        if (std::string_view(c.what) != "every value fits") continue;
        ApplyPointerSettings(
            setup.Core().Profiles().Record(setup.Core().Profiles().ActiveIndex()).pointer, desktop);
        EXPECT_EQ(desktop.WriteCount(), 0) << "the first download changed the desktop";
        // Written to the files: a later start keeps them.
        desktop.SetSpeed(3);
        // The desktop now says 3, but the files exist since the first load, so the profile keeps
        // its 7.
        ASSERT_TRUE(setup.Core().LoadProfiles().Ok());
        EXPECT_EQ(setup.Core().Profiles().Record(0).pointer.speed.Get(), 7);
    }
}

TEST(AppCoreTest, ConnectionIsReportedAsSignals) {
    LinkFixture f;
    QSignalSpy connected(&f.core, &AppCore::receiverConnected);
    QSignalSpy finished(&f.core, &AppCore::downloadFinished);
    // Stores whether the signal's value agreed with Busy() at that moment, not the value itself.
    // Two true entries therefore mean two signals, both sent after the state had changed.
    std::vector<bool> busyInside;
    QObject::connect(&f.core, &AppCore::busyChanged,
                     [&](bool busy) { busyInside.push_back(busy == f.core.Busy()); });
    f.PlugAndArrive();
    ASSERT_EQ(connected.count(), 1);
    EXPECT_TRUE(connected.at(0).at(0).toBool());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).value<DownloadResult>().Succeeded());
    EXPECT_EQ(busyInside, (std::vector<bool>{true, true}));
    EXPECT_FALSE(f.core.Busy());
    EXPECT_TRUE(f.core.Connected());

    // A quick replug adds one signal, not one for each direction, and its argument is false where
    // the first connection gave true.
    f.receiver.Unplug();
    f.receiver.Plug();
    f.WaitForArrival();
    ASSERT_EQ(connected.count(), 2);
    EXPECT_FALSE(connected.at(1).at(0).toBool());
}

TEST(AppCoreTest, BatteryAndDpiReportsBecomeSignals) {
    LinkFixture f;
    f.PlugAndArrive();
    QSignalSpy battery(&f.core, &AppCore::batteryLevelChanged);
    QSignalSpy dpi(&f.core.Profiles(), &ProfileModel::dpiLevelChanged);
    f.receiver.SendBattery(230);
    f.receiver.SendBattery(230);  // the same level: no second signal
    ASSERT_EQ(battery.count(), 1);
    // With the range 212 to 255 used in BatteryGaugeTest.cpp, 230 lies 18 of 43 steps up, 41.8
    // percent, cut to 41.
    EXPECT_EQ(battery.at(0).at(0).toInt(), 41);
    EXPECT_EQ(f.core.BatteryPercent(), 41);

    f.receiver.SendDpiChanged(4);
    ASSERT_EQ(dpi.count(), 1);
    EXPECT_EQ(dpi.at(0).at(0).toInt(), 0);
    EXPECT_EQ(dpi.at(0).at(1).toInt(), 4);
    // The default of -1 cannot be mistaken for the reported 4, so this passes only if the report
    // also reached the file.
    EXPECT_EQ(
        ReadIntSettingOrWriteDefault(f.settings.CurrentDpiPath(), kSettingSection, "DPI", -1, false)
            .Value(),
        4);

    // Losing the receiver makes the level unknown, which is signalled as -1 so that no stale
    // percentage remains.
    f.receiver.Unplug();
    ASSERT_EQ(battery.count(), 2);
    EXPECT_EQ(battery.at(1).at(0).toInt(), -1);
}

TEST(AppCoreTest, StartTakesAReceiverPluggedInBefore) {
    TempFolder folder;
    SimulatedSetup setup(folder.path());
    setup.Receiver().Plug();
    RunFor(20);  // the controller's first scan, before start-up completed
    EXPECT_FALSE(setup.Core().Connected());
    QSignalSpy connected(&setup.Core(), &AppCore::receiverConnected);
    // The connection is made inside this call, as the next line checks without running the event
    // loop; the signal may follow later.
    setup.Core().StartDeviceLink();
    EXPECT_TRUE(setup.Core().Connected());
    EXPECT_TRUE(RunUntil([&] { return connected.count() == 1; }, 5000));
}

TEST(AppCoreTest, ShutdownSendsTheDeferredCommandAndLetsGo) {
    LinkFixture f;
    f.PlugAndCheckOut();
    f.Draft().reportRate = 1;
    ASSERT_TRUE(f.Download(true).deferredModePending);
    // The download left its mode command pending. Clearing the trace here means that the single
    // line expected below can only come from Shutdown.
    f.receiver.ClearTrace();
    f.core.Shutdown();
    EXPECT_EQ(OutLines(f.receiver.Trace()), std::vector<std::string>{"05 31 01 0C 10 00 00"});
    EXPECT_FALSE(f.core.Connected());
    // After Shutdown the channel still exists but refuses to send, so a late caller gets false
    // instead of a wait.
    EXPECT_FALSE(SendAndWait(f.link->Channel(), {command::kMode, {}}));
}

}  // namespace
}  // namespace vornex::test
