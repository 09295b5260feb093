// The demo on an X server with its session bus, driven as a user and a
// script would: edits made in the window and not applied never reach the
// mouse, the files or the bus, whatever else writes the mouse meanwhile (the
// bus, a game coming to the front), and the mouse's DPI button changes the
// profile the mouse holds.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AccessibilityFixture.h"
#include "profiles/ProfileFiles.h"
#include "support/RunTool.h"

namespace vornex::test {
namespace {

namespace fs = std::filesystem;

constexpr int kGameProfile = 1;  // "Profile 2"
constexpr int kGameLevel = 3;

std::vector<std::string> OutLinesOf(const std::string& trace) {
    std::vector<std::string> lines;
    std::istringstream text(trace);
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("out ")) lines.push_back(line.substr(4));
    }
    return lines;
}

bool Holds(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.starts_with(start)) return true;
    return false;
}

class OneWriterDesktopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(desktop.Problem(), "");
        const fs::path program = desktop.ProgramFolder();
        fs::create_directories(program / "games");
        fs::copy_file(VORNEX_TEST_WINDOW, program / "games/racer");
        fs::copy_file(VORNEX_TEST_WINDOW, program / "games/editor");
        // Profile 2 is the racer's, at a level of its own so its download shows.
        ProfileStore store;
        SetGamePath(store.Record(kGameProfile),
                    QString::fromStdString((program / "games/racer").string()).toStdU16String());
        store.Record(kGameProfile).dpiLevel = kGameLevel;
        ProfileFiles files(program);
        ASSERT_TRUE(files.SaveRecords(store, -1).Ok());
        std::ofstream(program / "config.ini") << "[Setting]\nCurrentProfile=0\nGameProfiles=1\n";
        ASSERT_TRUE(desktop.StartDemo()) << desktop.DemoLog();
        ASSERT_TRUE(PollUntil([&] { return Holds(Sent(), "05 B2 01"); }, 15000))
            << "the arrival's download";
    }

    std::vector<std::string> Sent() const { return OutLinesOf(desktop.TraceText()); }

    void Run(const std::vector<std::string>& commands) {
        const auto probe = desktop.Probe(commands);
        ASSERT_EQ(probe.exitCode, 0) << probe.out;
    }

    // A method or property call on the demo's bus object: gdbus's exit code and output.
    AccessibilityDesktop::ProbeResult Bus(const std::vector<std::string>& call) {
        std::vector<std::string> arguments = {"call",          "--session",
                                              "--dest",        "io.github.vornex.utility.Demo",
                                              "--object-path", "/io/github/vornex/utility",
                                              "--method"};
        arguments.insert(arguments.end(), call.begin(), call.end());
        return desktop.RunHere("/usr/bin/gdbus", arguments);
    }
    std::string Property(const std::string& name) {
        return Bus({"org.freedesktop.DBus.Properties.Get", "io.github.vornex.utility", name}).out;
    }

    ProfileRecord StoredFile(int index) {
        ProfileRecord record{};
        EXPECT_TRUE(ReadRecordFile(desktop.ProgramFolder() / "config" /
                                       ("Default" + std::to_string(index + 1) + ".pro"),
                                   record)
                        .Ok());
        return record;
    }

    // Starts `name` of the games folder and brings it to the front; the
    // lines sent before it.
    std::size_t BringToFront(const std::string& name) {
        const std::size_t before = Sent().size();
        windows.push_back(desktop.StartHere(desktop.ProgramFolder() / "games" / name, {name}));
        std::string id;
        EXPECT_TRUE(PollUntil(
            [&] {
                id = windows.back()->Output();
                return id.find('\n') != std::string::npos;
            },
            10000));
        EXPECT_TRUE(desktop.Xdotool({"windowactivate", "--sync", id.substr(0, id.find('\n'))}));
        return before;
    }

    // The download that followed line `from` has ended with the profile's DPI level record.
    std::vector<std::string> DownloadSince(std::size_t from, int level) {
        const std::string last = "05 B2 0" + std::to_string(level);
        std::vector<std::string> since;
        PollUntil(
            [&] {
                const std::vector<std::string> sent = Sent();
                since.assign(sent.begin() + static_cast<std::ptrdiff_t>(from), sent.end());
                return since.size() >= 15 && since.back().starts_with(last);
            },
            15000);
        return since;
    }

    AccessibilityDesktop desktop;
    std::vector<std::unique_ptr<ChildProcess>> windows;
};

// 1000 Hz chosen and cancelled: a profile switch from the bus sends and saves
// the profile as stored (500 Hz), not the cancelled edit.
TEST_F(OneWriterDesktopTest, ACancelledEditIsNeitherSentNorSavedLater) {
    Run({"press", "Sensitivity", "press", "Report rate 1000 Hz", "press", "Cancel"});
    const std::size_t from = Sent().size();
    const auto switched = Bus({"io.github.vornex.utility.SelectProfile", "0"});
    ASSERT_EQ(switched.exitCode, 0) << switched.out;
    const std::vector<std::string> sent = DownloadSince(from, 1);
    EXPECT_TRUE(Holds(sent, "05 31 04")) << "500 Hz as stored";
    EXPECT_FALSE(Holds(sent, "05 31 08")) << "the cancelled 1000 Hz";
    EXPECT_EQ(StoredFile(0).reportRate, 4);
}

// An edit waiting in the open window while a game comes to the front and
// goes: the switches send the stored profiles, the file keeps its rate, and
// the edit is still the window's to apply or cancel.
TEST_F(OneWriterDesktopTest, AGameSwitchLeavesTheWindowsEditAlone) {
    Run({"press", "Sensitivity", "press", "Report rate 1000 Hz"});
    std::size_t from = BringToFront("racer");
    DownloadSince(from, kGameLevel);
    from = BringToFront("editor");
    const std::vector<std::string> back = DownloadSince(from, 1);
    EXPECT_TRUE(Holds(back, "05 31 04")) << "the user's stored 500 Hz";
    EXPECT_FALSE(Holds(back, "05 31 08"));
    EXPECT_EQ(StoredFile(0).reportRate, 4);
    const std::vector<Line> page = Lines(desktop.Probe({"dump"}).out);
    const Line* rate = Find(page, "Report rate 1000 Hz");
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(HasState(*rate, "checked")) << "the edit waits in the window";

    Run({"press", "Cancel"});
    from = Sent().size();
    ASSERT_EQ(Bus({"io.github.vornex.utility.SelectProfile", "0"}).exitCode, 0);
    EXPECT_FALSE(Holds(DownloadSince(from, 1), "05 31 08")) << "Cancel still undid it";
}

// A name typed in the profile editor and taken there, then the window
// cancelled: the bus never shows it.
TEST_F(OneWriterDesktopTest, TheBusShowsOnlyStoredNames) {
    Run({"activate", "tabto", "Edit", "key", "space", "dialog", "key", "ctrl+a", "type", "Typed",
         "key", "Return", "gone"});
    EXPECT_NE(Property("ProfileNames").find("'Default1'"), std::string::npos)
        << Property("ProfileNames");
    Run({"press", "Cancel"});
    EXPECT_NE(Property("ProfileNames").find("'Default1'"), std::string::npos);
    EXPECT_EQ(Property("ProfileNames").find("Typed"), std::string::npos);
    EXPECT_EQ(ProfileName(StoredFile(0)), u"Default1");
}

// The DPI button while the game's profile is in the mouse moves the game's
// level; the user's profile keeps its own, in the file and in what the
// mouse gets back.
TEST_F(OneWriterDesktopTest, TheDpiButtonChangesTheProfileTheMouseHolds) {
    std::size_t from = BringToFront("racer");
    DownloadSince(from, kGameLevel);
    // The simulated mouse reports level 1 at its first press, 2 at its second.
    const auto pressed = desktop.ProbeWindow(
        "Simulated mouse", {"press", "Press the DPI button", "press", "Press the DPI button"});
    ASSERT_EQ(pressed.exitCode, 0) << pressed.out;
    EXPECT_TRUE(
        PollUntil([&] { return Property("DpiLevel").find("<2>") != std::string::npos; }, 5000))
        << Property("DpiLevel");

    from = BringToFront("editor");
    const std::vector<std::string> back = DownloadSince(from, 1);
    EXPECT_EQ(back.back(), "05 B2 01 00 04 09 00") << "the user's own level 1";
    EXPECT_EQ(StoredFile(0).dpiLevel, 1);
    EXPECT_EQ(StoredFile(kGameProfile).dpiLevel, 2) << "the game's profile took the level";
    EXPECT_NE(Property("DpiLevel").find("<1>"), std::string::npos);
}

}  // namespace
}  // namespace vornex::test
