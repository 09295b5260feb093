// The Windows programs under Wine on the emulated receiver: Wine's HID stack
// (SetupAPI, hid.dll, winebus on hidraw) between our Windows backend and the
// firmware model, so what the Windows program sends is compared byte for byte
// with what the simulated receiver gets from the same work.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "config/ReceiverIds.h"
#include "hidraw/HidrawFixture.h"
#include "hidraw/WineSession.h"
#include "profiles/ProfileFiles.h"
#include "profiles/ProfileRecord.h"
#include "profiles/ProfileStore.h"

namespace vornex::test {
namespace {

constexpr char kTitle[] = "VORNEX Wireless Trackball Mouse";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// The lines of `vornexctl devices` that name the receiver's ids.
std::vector<std::string> ReceiverLines(WineSession& wine) {
    const WineSession::Run run = wine.RunProgram("vornexctl.exe", {"devices"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string ids =
        QString::asprintf("%04X:%04X", kDefaultReceiverVid, kDefaultReceiverPid).toStdString();
    std::vector<std::string> lines;
    for (const std::string& line : Lines(run.output)) {
        if (line.find(ids) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

std::size_t OutCount(const std::vector<std::string>& trace) {
    return static_cast<std::size_t>(std::count_if(
        trace.begin(), trace.end(), [](const auto& line) { return line.rfind("out ", 0) == 0; }));
}

#define SKIP_WITHOUT_WINE(wine) \
    if (!(wine).Unavailable().empty()) GTEST_SKIP() << (wine).Unavailable()

// Of the receiver's three interfaces only the vendor one (usage page and
// usage F1F2, reports of 6 and 7 bytes) is the receiver; its path is the
// system's interface path.
TEST(WineReceiverTest, DevicesFindsTheThreeInterfacesAndOnlyTheVendorOneIsTheReceiver) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    WineSession wine;
    SKIP_WITHOUT_WINE(wine);

    const std::vector<std::string> lines = ReceiverLines(wine);
    ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
    const auto receivers = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.ends_with("the receiver");
    });
    EXPECT_EQ(receivers, 1) << ::testing::PrintToString(lines);
    for (const std::string& line : lines) {
        const bool vendor = line.find("usage F1F2:F1F2  in 6 out 7") != std::string::npos;
        EXPECT_EQ(vendor, line.ends_with("the receiver")) << line;
        EXPECT_TRUE(line.starts_with("\\\\?\\")) << line;
    }
}

// vornexctl's download through Wine's HID stack is the simulated receiver's
// download, report for report.
TEST(WineReceiverTest, DownloadWritesTheSameReportsAsIntoTheSimulatedReceiver) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    WineSession wine;
    SKIP_WITHOUT_WINE(wine);

    const WineSession::Run sim = wine.RunProgram("vornexctl.exe", {"download", "--sim", "--trace"});
    ASSERT_EQ(sim.exitCode, 0) << sim.output;
    const WineSession::Run real = wine.RunProgram("vornexctl.exe", {"download", "--trace"});
    ASSERT_EQ(real.exitCode, 0) << real.output;
    EXPECT_EQ(Lines(real.output), Lines(sim.output));
    EXPECT_EQ(emulator.Trace(), Lines(sim.output));
}

// Pulled out in the middle of vornexctl's download: the removal ends it at
// once (no time-out), and nothing after it is written.
TEST(WineReceiverTest, ARemovalInTheMiddleOfADownloadEndsItAsARemoval) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    WineSession wine;
    SKIP_WITHOUT_WINE(wine);
    emulator.OnFirmware([](SimReceiver& firmware) { firmware.Faults().removeAtCommand = 5; });

    // The emulator's unplug (its uevents) runs in this thread's event loop.
    const auto download = wine.Start("vornexctl.exe", {"download", "--trace"});
    std::optional<int> exitCode;
    ASSERT_TRUE(RunUntil([&] { return (exitCode = download->WaitForExit(0)).has_value(); }, 60000));
    EXPECT_NE(exitCode, 0) << download->Output();
    EXPECT_NE(download->Output().find("receiver removed"), std::string::npos) << download->Output();
    EXPECT_EQ(OutCount(emulator.Trace()), 5u) << ::testing::PrintToString(emulator.Trace());
}

// The tray program: the receiver present at the start gets the arrival
// download, and the profile's pointer settings go into the registry;
// unplugged and plugged in again it is downloaded in full again,
// the same bytes; "Destroy" ends it through its close request.
TEST(WineReceiverTest, TheTrayProgramDownloadsAtEachPlugAndEndsOnDestroy) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    const std::vector<std::string> expected = SimulatedArrivalTrace(nullptr);
    WineSession wine;
    SKIP_WITHOUT_WINE(wine);

    // Profiles of a start before: a first start takes the desktop's pointer
    // settings into the profiles it makes, and the download would change nothing.
    std::filesystem::create_directory(wine.ProgramFolder() / "config");
    for (int i = 0; i < ProfileStore::kProfileCount; ++i) {
        const auto file =
            wine.ProgramFolder() / "config" / ("Default" + std::to_string(i + 1) + ".pro");
        ProfileRecord record = DefaultProfileRecord(i);
        ASSERT_TRUE(WriteRecordFile(file, record).Ok()) << file;
    }

    const auto tray = wine.Start("vornex.exe", {"Hide"});
    ASSERT_TRUE(PollUntil([&] { return emulator.Trace().size() == expected.size(); }, 60000))
        << tray->Output() << ::testing::PrintToString(emulator.Trace());
    EXPECT_EQ(emulator.Trace(), expected);
    // The download applied the profile's pointer settings where Windows keeps
    // them: Wine starts at 500 ms and acceleration on, the profile has 550 ms
    // and enhanced precision off.
    const std::string mouse = R"(HKCU\Control Panel\Mouse)";
    EXPECT_EQ(wine.RegistryValue(mouse, "DoubleClickSpeed"), "550");
    EXPECT_EQ(wine.RegistryValue(mouse, "MouseSpeed"), "0");

    emulator.Unplug();
    emulator.ClearTrace();
    emulator.Plug();
    ASSERT_TRUE(RunUntil([&] { return emulator.Trace().size() == expected.size(); }, 60000))
        << tray->Output() << ::testing::PrintToString(emulator.Trace());
    EXPECT_EQ(emulator.Trace(), expected);
    EXPECT_TRUE(tray->Running());

    const WineSession::Run destroy = wine.RunProgram("vornex.exe", {"Destroy"});
    EXPECT_EQ(destroy.exitCode, 0) << destroy.output;
    EXPECT_EQ(tray->WaitForExit(30000), 0) << tray->Output();
}

// A second start shows the window that "Hide" kept closed, and ends at once;
// "Destroy" then ends the program (by its close request, or after two seconds
// by the system).
TEST(WineReceiverTest, ASecondStartShowsTheWindowAndDestroyEndsTheProgram) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    const std::size_t downloadSize = SimulatedArrivalTrace(nullptr).size();
    WineSession wine;
    SKIP_WITHOUT_WINE(wine);

    const auto tray = wine.Start("vornex.exe", {"Hide"});
    ASSERT_TRUE(PollUntil([&] { return emulator.Trace().size() == downloadSize; }, 60000))
        << tray->Output();
    EXPECT_FALSE(wine.WindowShown(kTitle));

    const WineSession::Run second = wine.RunProgram("vornex.exe", {});
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(PollUntil([&] { return wine.WindowShown(kTitle); }, 30000)) << tray->Output();
    EXPECT_TRUE(tray->Running());

    const WineSession::Run destroy = wine.RunProgram("vornex.exe", {"Destroy"});
    EXPECT_EQ(destroy.exitCode, 0) << destroy.output;
    EXPECT_TRUE(tray->WaitForExit(30000).has_value()) << tray->Output();
}

}  // namespace
}  // namespace vornex::test
