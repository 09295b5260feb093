// Game profiles on a real X server with a window manager: vornex-demo with
// the setting on, X clients of our own started as a native game, as a
// Windows game under Wine's loader and as another program, brought to the
// front by xdotool. The demo's trace must hold exactly the downloads the
// same profiles written one after another give on the simulated receiver.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/SimulatedSetup.h"
#include "profiles/ProfileFiles.h"
#include "support/ChildProcess.h"
#include "support/CoreDownload.h"
#include "support/DemoHome.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"
#include "support/XServer.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::ChildProcess;
using test::PollUntil;
using test::TempFolder;
using test::XServer;

constexpr int kUserProfile = 1;
constexpr int kNativeGameProfile = 2;
constexpr int kWineGameProfile = 3;

std::vector<std::string> OutLines(const std::string& trace) {
    std::vector<std::string> lines;
    std::istringstream text(trace);
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("out")) lines.push_back(line);
    }
    return lines;
}

// The profiles: the user's is 1; 2 is the native game's (a link to the
// program, as a user may choose it), 3 a Windows game's; each has a DPI
// level of its own, so each download differs.
void WriteProfiles(const fs::path& dataFolder, const fs::path& nativeGame) {
    ProfileStore store;
    SetGamePath(store.Record(kNativeGameProfile),
                QString::fromStdString(nativeGame.string()).toStdU16String());
    store.Record(kNativeGameProfile).dpiLevel = 3;
    SetGamePath(store.Record(kWineGameProfile), u"C:\\Games\\Shooter.exe");
    store.Record(kWineGameProfile).dpiLevel = 5;
    ASSERT_TRUE(ProfileFiles(dataFolder).SaveRecords(store, -1).Ok());
}

// What the simulated receiver is sent when the program starts from
// `dataFolder` and then writes `profiles` one after another: the out lines,
// and where each download ends.
struct Expected {
    std::vector<std::string> lines;
    std::vector<std::size_t> ends;  // [0]: the arrival download
};

Expected ExpectedDownloads(const fs::path& programFolder, const fs::path& dataFolder,
                           const std::vector<int>& profiles) {
    int argc = 1;
    char name[] = "reference";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);
    Expected expected;
    SimulatedSetup setup(ProgramFolders{programFolder, dataFolder}, [&](const std::string& line) {
        if (line.starts_with("out")) expected.lines.push_back(line);
    });
    AppCore& core = setup.Core();
    EXPECT_TRUE(core.LoadProfiles().Ok());
    core.StartDeviceLink();
    bool arrived = false;
    QObject::connect(&core, &AppCore::receiverConnected, [&arrived] { arrived = true; });
    setup.Receiver().Plug();
    test::LoopUntil([&arrived] { return arrived; });
    expected.ends.push_back(expected.lines.size());
    for (const int profile : profiles) {
        bool ended = false;
        core.Downloads().Request({profile, Activation::Keep},
                                 [&ended](const DownloadResult&) { ended = true; });
        test::LoopUntil([&ended] { return ended; });
        expected.ends.push_back(expected.lines.size());
    }
    return expected;
}

class GameProfilesDesktopTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(x.Display().empty()) << "Xvfb and openbox (packages xvfb, openbox) must run";
        ASSERT_TRUE(fs::exists("/usr/bin/xdotool")) << "xdotool (package xdotool) is missing";
        // The demo keeps its settings and profiles in its own writable folder.
        program = test::CopiedProgramFolder(home);
        fs::create_directories(home / "bin");
        fs::create_directories(home / "games");
        fs::create_directories(home / "wine");
        fs::copy_file(VORNEX_TEST_WINDOW, home / "bin/racer");
        fs::create_symlink(home / "bin/racer", home / "games/racer");
        fs::copy_file(VORNEX_TEST_WINDOW, home / "wine/wine64-preloader");
        fs::copy_file(VORNEX_TEST_WINDOW, home / "bin/editor");
        WriteProfiles(program, home / "games/racer");
        home.Write("program/config.ini", "[Setting]\nCurrentProfile=1\nGameProfiles=1\n");
        // The reference reads copies: the demo rewrites its files as it goes.
        fs::create_directories(home / "reference");
        fs::copy(program / "config", home / "reference/config", fs::copy_options::recursive);
        fs::copy_file(program / "config.ini", home / "reference/config.ini");
    }

    void StartDemo() {
        demo = std::make_unique<ChildProcess>(
            program / "vornex-demo", std::vector<std::string>{"--hide", "--trace", Trace()},
            std::vector<std::string>{
                "DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=offscreen",
                "HOME=" + home.path().string(),
                "XDG_RUNTIME_DIR=" + test::PrivateRuntimeFolder(home).string(),
                "XDG_CONFIG_HOME=" + (home / "config").string(),
                "XDG_DATA_HOME=" + (home / "data").string(),
                // No session bus: none is started for the demo behind the test's back.
                "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (home / "no-bus").string()},
            home / "demo.log");
    }

    // A window of `program` with `arguments`; its X window id.
    std::string StartWindow(const fs::path& program, std::vector<std::string> arguments) {
        const std::string log = "window" + std::to_string(windows.size()) + ".log";
        windows.push_back(std::make_unique<ChildProcess>(
            program, std::move(arguments), std::vector<std::string>{"DISPLAY=" + x.Display()},
            home / log));
        std::string id;
        PollUntil(
            [&] {
                id = home.Read(log);
                return id.find('\n') != std::string::npos;
            },
            10000);
        return id.substr(0, id.find('\n'));
    }

    void Activate(const std::string& window) {
        const test::ToolResult activated = test::RunTool(
            "/usr/bin/env", "DISPLAY=" + x.Display() + " xdotool windowactivate --sync " + window);
        EXPECT_EQ(activated.exitCode, 0) << activated.out;
    }

    [[nodiscard]] std::string Trace() const { return (home / "trace").string(); }

    // The demo's out lines become the expected ones up to download `count`,
    // and nothing follows while the settle time passes twice more.
    void ExpectDownloadsUpTo(std::size_t count, const char* what) {
        const std::vector<std::string> wanted(
            expected.lines.begin(),
            expected.lines.begin() + static_cast<std::ptrdiff_t>(expected.ends[count]));
        PollUntil([&] { return OutLines(home.Read("trace")).size() >= wanted.size(); }, 15000);
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        EXPECT_EQ(OutLines(home.Read("trace")), wanted) << what;
    }

    XServer x{XServer::WindowManager::kOpenbox};
    TempFolder home;
    fs::path program;
    Expected expected;
    std::unique_ptr<ChildProcess> demo;
    std::vector<std::unique_ptr<ChildProcess>> windows;
};

TEST_F(GameProfilesDesktopTest, TheFrontGameChoosesTheProfileInTheMouse) {
    expected =
        ExpectedDownloads(program, home / "reference",
                          {kNativeGameProfile, kUserProfile, kWineGameProfile, kUserProfile});
    StartDemo();
    ExpectDownloadsUpTo(0, "the arrival download, the user's profile");

    const std::string racer = StartWindow(home / "games/racer", {});
    Activate(racer);
    ExpectDownloadsUpTo(1, "the native game in front");

    const std::string editor = StartWindow(home / "bin/editor", {"editor"});
    Activate(editor);
    ExpectDownloadsUpTo(2, "another program in front: the user's profile");

    const std::string shooter =
        StartWindow(home / "wine/wine64-preloader", {"Z:\\home\\u\\Games\\Shooter.exe"});
    Activate(shooter);
    ExpectDownloadsUpTo(3, "the Windows game in front");

    // Alt-Tab through the windows, ending where it began: nothing is written.
    Activate(racer);
    Activate(editor);
    Activate(shooter);
    ExpectDownloadsUpTo(3, "windows passed through quickly");

    Activate(editor);
    ExpectDownloadsUpTo(4, "the user's profile again");
    EXPECT_TRUE(demo->Running()) << demo->Output();
}

}  // namespace
}  // namespace vornex
