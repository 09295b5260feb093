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

std::string VendorPath(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (line.ends_with("the receiver")) return line.substr(0, line.find("  "));
    }
    return {};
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

// The tray program: the receiver present at the start gets the arrival
// download; pulled out in the middle of the next plug's download it is let go,
// and plugged in again (a new interface path) it is downloaded in full. A
// second start shows the window that "Hide" kept closed; "Destroy" ends it.
TEST(WineReceiverTest, TheTrayProgramFollowsPlugsAndAnswersASecondStart) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    const std::vector<std::string> expected = SimulatedArrivalTrace(nullptr);
    WineSession wine;
    SKIP_WITHOUT_WINE(wine);
    const std::string firstPath = VendorPath(ReceiverLines(wine));
    ASSERT_FALSE(firstPath.empty());

    const auto tray = wine.Start("vornex.exe", {"Hide"});
    ASSERT_TRUE(PollUntil([&] { return emulator.Trace().size() == expected.size(); }, 60000))
        << tray->Output() << ::testing::PrintToString(emulator.Trace());
    EXPECT_EQ(emulator.Trace(), expected);
    EXPECT_FALSE(wine.WindowShown(kTitle));

    // Gone after the fifth command of the next plug's download.
    emulator.Unplug();
    emulator.ClearTrace();
    emulator.OnFirmware([](SimReceiver& firmware) {
        firmware.Faults().removeAtCommand = firmware.CommandCount() + 5;
    });
    emulator.Plug();
    ASSERT_TRUE(RunUntil([&] { return emulator.Node(ReceiverEmulator::kVendor).empty(); }, 60000))
        << tray->Output() << ::testing::PrintToString(emulator.Trace());
    EXPECT_EQ(OutCount(emulator.Trace()), 5u);

    emulator.OnFirmware([](SimReceiver& firmware) { firmware.Faults().removeAtCommand = -1; });
    emulator.ClearTrace();
    emulator.Plug();
    ASSERT_TRUE(PollUntil([&] { return emulator.Trace().size() == expected.size(); }, 60000))
        << tray->Output() << ::testing::PrintToString(emulator.Trace());
    EXPECT_EQ(emulator.Trace(), expected);
    const std::string newPath = VendorPath(ReceiverLines(wine));
    EXPECT_FALSE(newPath.empty());
    EXPECT_NE(newPath, firstPath);
    EXPECT_TRUE(tray->Running());

    const WineSession::Run second = wine.RunProgram("vornex.exe", {});
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(PollUntil([&] { return wine.WindowShown(kTitle); }, 30000)) << tray->Output();
    EXPECT_TRUE(tray->Running());

    const WineSession::Run destroy = wine.RunProgram("vornex.exe", {"Destroy"});
    EXPECT_EQ(destroy.exitCode, 0) << destroy.output;
    EXPECT_EQ(tray->WaitForExit(30000), 0) << tray->Output();
}

}  // namespace
}  // namespace vornex::test
