// The demo on a real Wayland compositor (headless sway): how the window is
// placed, drawn and handled there, and how it behaves with no tray at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/RunTool.h"
#include "support/SwaySession.h"

namespace vornex::test {
namespace {

namespace fs = std::filesystem;

constexpr char kTitle[] = "VORNEX Wireless Trackball Mouse";
constexpr char kPanel[] = "Simulated mouse";
const QSize kSkinSize(700, 610);
// Points of the main skin, in window coordinates.
const QPoint kSensitivityTab(213, 129);
const QPoint kApply(549, 577);
const QPoint kClose(671, 27);
const QPoint kReset(64, 577);
const QPoint kEdit(210, 577);
const QPoint kBackground(300, 52);
const QRect kPageArea(30, 146, 640, 400);

std::size_t DownloadLines(const fs::path& trace) {
    std::ifstream in(trace);
    std::size_t count = 0;
    for (std::string line; std::getline(in, line);)
        count += line.rfind("out 05", 0) == 0 ? 1 : 0;
    return count;
}

class SwayDemoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(sway.Failure(), "");
        fs::create_directory(program);
        for (const char* file :
             {"vornex-demo", "config-set.ini", "Icon.ico", "IconLow.ico", "IconUnplug.ico"})
            fs::copy_file(ProgramFolder() / file, program / file);
        // The English set's 1x pictures only: the compositor's output has a scale of 1.
        fs::create_directory(program / "skins");
        for (const auto& file : fs::directory_iterator(ProgramFolder() / "skins")) {
            if (file.is_regular_file() &&
                file.path().filename().string().find("@2x") == std::string::npos)
                fs::copy_file(file.path(), program / "skins" / file.path().filename());
        }
        ASSERT_TRUE(sway.GiveToUser(program));
        demo = StartDemo();
        ASSERT_TRUE(PollUntil([&] { return MainShown() && sway.FindWindow(kPanel); }, 20000))
            << demo->Output();
        // The demo's own panel aside, so the compositor's background shows round the window.
        sway.Message({std::string("[title=\"") + kPanel +
                      "\"] floating enable, resize set 280 200, move position 0 600"});
    }

    std::unique_ptr<ChildProcess> StartDemo() {
        return sway.Start(program / "vornex-demo", {"--trace", trace.string()},
                          {"QT_QPA_PLATFORM=wayland"});
    }
    // The main window, when shown at its skin's size.
    std::optional<SwaySession::Window> Main() {
        for (const SwaySession::Window& window : sway.Windows()) {
            if (window.name == kTitle && window.rect.size() == kSkinSize) return window;
        }
        return std::nullopt;
    }
    bool MainShown() { return Main().has_value(); }
    QPoint OnScreen(QPoint inWindow) { return Main()->rect.topLeft() + inWindow; }
    ToolResult ClickWindow(QPoint inWindow) {
        const QPoint at = OnScreen(inWindow);
        return sway.Click(at.x(), at.y());
    }

    SwaySession sway;
    fs::path program = sway.Folder() / "program";
    fs::path trace = sway.Folder() / "trace.txt";
    std::unique_ptr<ChildProcess> demo;
};

// A fixed size floats the window whole; outside its shape the compositor's
// background shows, inside the skin's pixels.
TEST_F(SwayDemoTest, TheWindowFloatsAtItsSkinsSizeWithClearCorners) {
    const auto window = Main();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->floating);
    const QImage screen = sway.Screenshot("window");
    ASSERT_FALSE(screen.isNull()) << "grim took no picture";
    const QRect r = window->rect;
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        EXPECT_EQ(screen.pixelColor(corner).rgb(), SwaySession::kBackground.rgb())
            << corner.x() << "," << corner.y();
    }
    for (const QPoint inside :
         {r.topLeft() + QPoint(20, 20), r.center(), r.bottomRight() - QPoint(20, 20)}) {
        EXPECT_NE(screen.pixelColor(inside).rgb(), SwaySession::kBackground.rgb())
            << inside.x() << "," << inside.y();
    }
}

// The click that activates the window also acts: the page switches at once.
TEST_F(SwayDemoTest, OneClickOnATabOfTheInactiveWindowSwitchesThePage) {
    sway.Message({std::string("[title=\"") + kPanel + "\"] focus"});
    ASSERT_TRUE(PollUntil([&] { return !Main()->focused; }, 5000));
    const QRect page = kPageArea.translated(Main()->rect.topLeft());
    const QImage before = sway.Screenshot("before").copy(page);
    const ToolResult click = ClickWindow(kSensitivityTab);
    ASSERT_EQ(click.exitCode, 0) << click.out;
    EXPECT_TRUE(PollUntil([&] { return Main()->focused; }, 5000));
    EXPECT_TRUE(PollUntil([&] { return sway.Screenshot("after").copy(page) != before; }, 5000))
        << "the page did not change";
}

// A Wayland client cannot place itself: the drag hands the move to the compositor.
TEST_F(SwayDemoTest, ADragByTheBackgroundMovesTheWindow) {
    const QPoint start = Main()->rect.topLeft();
    const QPoint from = OnScreen(kBackground);
    std::vector<std::string> steps = {"to", std::to_string(from.x()), std::to_string(from.y()),
                                      "press"};
    for (int i = 0; i < 6; ++i)
        steps.insert(steps.end(), {"by", "10", "5"});
    steps.push_back("release");
    const ToolResult drag = sway.Pointer(steps);
    ASSERT_EQ(drag.exitCode, 0) << drag.out;
    EXPECT_TRUE(PollUntil([&] { return Main()->rect.topLeft() == start + QPoint(60, 30); }, 5000))
        << "at " << Main()->rect.x() << "," << Main()->rect.y();
}

TEST_F(SwayDemoTest, ApplySendsTheProfileToTheMouse) {
    ASSERT_TRUE(PollUntil([&] { return DownloadLines(trace) > 0; }, 15000))
        << "no arrival download: " << demo->Output();
    PollUntil([&] { return false; }, 500);  // the arrival's download ends
    const std::size_t arrival = DownloadLines(trace);
    const ToolResult click = ClickWindow(kApply);
    ASSERT_EQ(click.exitCode, 0) << click.out;
    EXPECT_TRUE(PollUntil([&] { return DownloadLines(trace) > arrival; }, 10000))
        << DownloadLines(trace) << " lines after " << arrival;
}

// A skinned box over the window, called by its own title: at its corners the
// window beneath shows through.
TEST_F(SwayDemoTest, ASkinnedBoxFloatsWithClearCorners) {
    const QImage beneath = sway.Screenshot("beneath");
    ASSERT_FALSE(beneath.isNull()) << "grim took no picture";
    ASSERT_EQ(ClickWindow(kReset).exitCode, 0);
    std::optional<SwaySession::Window> box;
    ASSERT_TRUE(PollUntil(
        [&] {
            for (const SwaySession::Window& window : sway.Windows()) {
                if (window.name == "Reset profile") box = window;
            }
            return box.has_value();
        },
        10000))
        << demo->Output();
    EXPECT_TRUE(box->floating);
    PollUntil([] { return false; }, 300);  // its first frame is drawn
    const QImage screen = sway.Screenshot("box");
    const QRect r = box->rect;
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        EXPECT_EQ(screen.pixelColor(corner), beneath.pixelColor(corner))
            << corner.x() << "," << corner.y();
    }
    EXPECT_NE(screen.copy(r.adjusted(10, 10, -10, -10)),
              beneath.copy(r.adjusted(10, 10, -10, -10)));
}

// Sway raises the window clicked; a click on the main window behind its
// modal profile editor gives the focus back to the editor (it asks for it by
// xdg-activation), so its keys (Enter, Escape) reach it again. Sway 1.7 focuses
// an activated window without raising it: the editor stays below.
TEST_F(SwayDemoTest, AClickOnTheMainWindowGivesTheFocusBackToItsModalDialog) {
    ASSERT_EQ(ClickWindow(kEdit).exitCode, 0);
    std::optional<SwaySession::Window> editor;
    const auto findEditor = [&] {
        editor.reset();
        for (const SwaySession::Window& window : sway.Windows()) {
            if (window.name != kTitle && window.name != kPanel) editor = window;
        }
        return editor.has_value() && editor->focused;
    };
    ASSERT_TRUE(PollUntil(findEditor, 10000)) << demo->Output();
    ASSERT_EQ(ClickWindow(kBackground).exitCode, 0);
    PollUntil([&] { return Main()->focused; }, 1000);  // the click reached sway
    EXPECT_TRUE(PollUntil(findEditor, 5000)) << "the main window kept the focus";
}

// No tray on a bare compositor: closing says once how to come back, and a
// second start shows the window of the running utility.
TEST_F(SwayDemoTest, WithoutATrayClosingSaysOnceAndASecondStartShowsTheWindow) {
    ASSERT_TRUE(PollUntil([&] { return DownloadLines(trace) > 0; }, 15000)) << demo->Output();
    const auto notices = [&] {
        std::vector<SwaySession::Window> found;
        for (const SwaySession::Window& window : sway.Windows()) {
            if (window.name == kTitle && window.rect.size() != kSkinSize) found.push_back(window);
        }
        return found;
    };
    ASSERT_EQ(ClickWindow(kClose).exitCode, 0);
    ASSERT_TRUE(PollUntil([&] { return !MainShown() && notices().size() == 1; }, 10000))
        << demo->Output();
    sway.Message({std::string("[title=\"") + kTitle + "\"] kill"});
    ASSERT_TRUE(PollUntil([&] { return notices().empty(); }, 5000));

    const auto second = StartDemo();
    EXPECT_EQ(second->WaitForExit(15000), 0) << second->Output();
    ASSERT_TRUE(PollUntil([&] { return MainShown(); }, 10000)) << demo->Output();
    EXPECT_TRUE(demo->Running());

    ASSERT_EQ(ClickWindow(kClose).exitCode, 0);
    ASSERT_TRUE(PollUntil([&] { return !MainShown(); }, 10000));
    PollUntil([&] { return !notices().empty(); }, 1500);
    EXPECT_TRUE(notices().empty()) << "the notice came a second time";
}

// The utility itself, with no receiver on the machine, no tray and no
// notification server: a skinned box says that it runs, at its start and
// again at a second start, which then ends.
TEST(SwayNoMouseTest, WithoutTrayAndMouseAStartAndASecondStartSayThatItRuns) {
    SwaySession sway;
    ASSERT_EQ(sway.Failure(), "");
    const fs::path program = sway.Folder() / "program";
    fs::create_directory(program);
    for (const char* file : {"vornex", "config-set.ini", "Icon.ico", "IconUnplug.ico"})
        fs::copy_file(ProgramFolder() / file, program / file);
    fs::copy(ProgramFolder() / "skins", program / "skins");
    ASSERT_TRUE(sway.GiveToUser(program));
    const auto notes = [&] {
        std::vector<SwaySession::Window> found;
        for (const SwaySession::Window& window : sway.Windows()) {
            if (window.name == kTitle) found.push_back(window);
        }
        return found;
    };
    const auto utility = sway.Start(program / "vornex", {}, {"QT_QPA_PLATFORM=wayland"});
    ASSERT_TRUE(PollUntil([&] { return notes().size() == 1; }, 15000)) << utility->Output();
    EXPECT_TRUE(notes()[0].focused);
    sway.Screenshot("running-note");
    sway.Message({std::string("[title=\"") + kTitle + "\"] kill"});
    ASSERT_TRUE(PollUntil([&] { return notes().empty(); }, 5000));

    const auto second = sway.Start(program / "vornex", {}, {"QT_QPA_PLATFORM=wayland"});
    EXPECT_EQ(second->WaitForExit(15000), 0) << second->Output();
    EXPECT_TRUE(PollUntil([&] { return notes().size() == 1; }, 10000)) << utility->Output();
    EXPECT_TRUE(utility->Running());
}

}  // namespace
}  // namespace vornex::test
