// The tray item on a real StatusNotifierItem host: xfce4-panel on a private X
// server and session bus, the demo started there.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>

#include "support/RunTool.h"
#include "support/SessionBus.h"
#include "support/XServer.h"

namespace vornex::test {
namespace {

namespace fs = std::filesystem;

// Runs the demo beside a real panel and checks its tray item from outside, over D-Bus and with
// xdotool. The fixture's members bring up the bus and the X server; SetUp then starts the panel,
// waits until it is a tray host, starts the demo and splits the address of the registered item
// into service and path. The tests use these two to read properties, fetch the menu or activate
// the item. Tests that act on the mouse or the window first wait for the trace file to stop
// growing.
constexpr char kTitle[] = "VORNEX Wireless Trackball Mouse";
constexpr char kItemInterface[] = "org.kde.StatusNotifierItem";

// One panel holding only the notification area.
constexpr char kPanelConfig[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
)";

// The text between the first pair of single quotes of gdbus's answer.
std::string Quoted(const std::string& answer) {
    const std::size_t open = answer.find('\'');
    // A missing first quote passes npos on to close, so an answer without a quoted text gives an
    // empty string. For (<'Exit'>,) the result is Exit.
    const std::size_t close = open == std::string::npos ? open : answer.find('\'', open + 1);
    return close == std::string::npos ? std::string() : answer.substr(open + 1, close - open - 1);
}

class StatusNotifierTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
        ASSERT_FALSE(server.Display().empty()) << "Xvfb or openbox did not start";
        // The XDG rules want the runtime folder open to its owner alone, so replace drops the
        // group and other bits instead of adding to them.
        fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
        const fs::path channels = config / "xfce4" / "xfconf" / "xfce-perchannel-xml";
        fs::create_directories(channels);
        // Has to be in place before the panel starts, as that is when its layout is read. The
        // temporary stream closes at the end of the statement, so the file is complete by then.
        std::ofstream(channels / "xfce4-panel.xml") << kPanelConfig;
        for (const char* file :
             {"vornex-demo", "config-set.ini", "Icon.ico", "IconLow.ico", "IconUnplug.ico"})
            fs::copy_file(ProgramFolder() / file, program / file);
        fs::create_directory_symlink(ProgramFolder() / "skins", program / "skins");

        panel = std::make_unique<ChildProcess>("/usr/bin/xfce4-panel", std::vector<std::string>{},
                                               Environment(), logs / "panel.log");
        // The panel's notification area has registered as a host with the watcher.
        ASSERT_TRUE(PollUntil(
            [&] {
                return bus.Property("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                                    "org.kde.StatusNotifierWatcher",
                                    "IsStatusNotifierHostRegistered")
                           .find("true") != std::string::npos;
            },
            20000))
            << "xfce4-panel offers no StatusNotifierItem host: " << panel->Output();
        std::vector<std::string> environment = Environment();
        // The demo needs real X windows here, because the tests search for them and click in them
        // with xdotool.
        environment.push_back("QT_QPA_PLATFORM=xcb");
        demo = std::make_unique<ChildProcess>(
            program / "vornex-demo", std::vector<std::string>{"Hide", "--trace", trace.string()},
            environment, logs / "demo.log");
        std::string registered;
        ASSERT_TRUE(PollUntil(
            [&] {
                // The property is an array of items and Quoted takes the first. While the array is
                // empty there is no quote in the answer, so the poll goes on.
                registered = Quoted(
                    bus.Property("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                                 "org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems"));
                return !registered.empty();
            },
            20000))
            << "no item registered: " << demo->Output();
        // The entry joins bus name and object path: ":1.7/StatusNotifierItem" becomes service
        // ":1.7" and path "/StatusNotifierItem". The path keeps its slash, as D-Bus object paths
        // begin with one.
        const std::size_t slash = registered.find('/');
        service = registered.substr(0, slash);
        path = registered.substr(slash);
    }

    // GoogleTest calls this even when an assertion in SetUp failed, so panel may still be null.
    void TearDown() override {
        // Asked to end, the panel ends its plugins too.
        if (panel) panel->Signal(SIGTERM);
        // Gives the panel up to five seconds to finish while the X server and the bus, which are
        // members, still exist.
        if (panel) panel->WaitForExit(5000);
    }

    // Everything the session's programs share; xfconfd, started by the bus, gets it too.
    std::vector<std::string> Environment() const {
        return {"DISPLAY=" + server.Display(),
                bus.Variable(),
                "HOME=" + home.path().string(),
                "XDG_CONFIG_HOME=" + config.string(),
                "XDG_CACHE_HOME=" + (home / "cache").string(),
                "XDG_RUNTIME_DIR=" + runtime.path().string(),
                "NO_AT_BRIDGE=1",
                "LD_PRELOAD="};
    }
    // True once the trace of the arrival's download has been still for a while.
    bool WaitForArrivalDownload() const {
        // Each poll compares the file size with the previous one. Growth, an empty file or a read
        // error sets the count back to 0, so sizes 500, 500, 900 give counts 0, 1, 0, and eight
        // unchanged polls in a row are needed.
        std::uintmax_t size = 0;
        int quietPolls = 0;
        return PollUntil(
            [&] {
                std::error_code error;
                const std::uintmax_t now = fs::file_size(trace, error);
                quietPolls = !error && now > 0 && now == size ? quietPolls + 1 : 0;
                size = error ? 0 : now;
                // The condition is never true, so this inner poll serves as a pause of 100 ms
                // between two size readings.
                PollUntil([] { return false; }, 100);
                return quietPolls >= 8;
            },
            20000);
    }
    std::string ItemProperty(const std::string& name) const {
        return bus.Property(service, path, kItemInterface, name);
    }
    std::string XdoTool(const std::string& arguments) const {
        return RunTool("/usr/bin/env", "DISPLAY=" + server.Display() + " xdotool " + arguments).out;
    }
    bool MainWindowShown() const {
        // xdotool takes the name as a regular expression; the anchors keep out windows whose title
        // merely contains this one. A hidden window does not count, which is what tells the tray
        // state from the open one.
        return !XdoTool(std::string("search --onlyvisible --name '^") + kTitle + "$'").empty();
    }

    // The order of the members matters: config is built from home, and the bus from both.
    // Destruction runs backwards, so the demo and the panel go before the X server and the bus
    // they use, and the folders go last.
    TempFolder home;
    fs::path config = home / "config";
    TempFolder runtime;
    TempFolder program;
    TempFolder logs;
    fs::path trace = logs / "trace.txt";
    // Programs the bus starts inherit this environment, so its config folder must be the one SetUp
    // writes the panel's layout into.
    SessionBus bus{
        {"HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + config.string(), "NO_AT_BRIDGE=1"}};
    XServer server{XServer::WindowManager::kOpenbox, {"LD_PRELOAD="}, "1024x768x24"};
    std::unique_ptr<ChildProcess> panel;
    std::unique_ptr<ChildProcess> demo;
    std::string service;
    std::string path;
};

TEST_F(StatusNotifierTest, TheItemCarriesTheProductsNameAndItsMenu) {
    EXPECT_EQ(Quoted(ItemProperty("Id")), kTitle);
    EXPECT_EQ(Quoted(ItemProperty("Title")), kTitle);
    // (icon name, icon pixmaps, title, text): the hint's first line is the title.
    EXPECT_NE(ItemProperty("ToolTip").find(std::string("'") + kTitle), std::string::npos);
    // The item gives only the object path of its menu; the entries are fetched from that object on
    // the same service.
    const std::string menu = Quoted(ItemProperty("Menu"));
    ASSERT_FALSE(menu.empty());
    // Asks for the tree from the root item 0, at unlimited depth (-1) and with an empty name list,
    // which means all properties. The "--" keeps gdbus from reading -1 as an option.
    const ToolResult layout = bus.Call("-d " + ShellQuoted(service) + " -o " + ShellQuoted(menu) +
                                       " -m com.canonical.dbusmenu.GetLayout 0 -- -1 '@as []'");
    // The Config item, in the interface's language, and Exit.
    EXPECT_NE(layout.out.find("'label': <'Control panel'>"), std::string::npos) << layout.out;
    EXPECT_NE(layout.out.find("'label': <'Exit'>"), std::string::npos) << layout.out;
}

TEST_F(StatusNotifierTest, ActivatingTheItemOpensTheWindow) {
    // The window opens only while the mouse is there, and the tray ignores clicks
    // while a download runs.
    ASSERT_TRUE(WaitForArrivalDownload()) << demo->Output();
    ASSERT_FALSE(MainWindowShown());  // started with "Hide"
    const ToolResult activate = bus.Call("-d " + ShellQuoted(service) + " -o " + ShellQuoted(path) +
                                         " -m " + kItemInterface + ".Activate 0 0");
    ASSERT_EQ(activate.exitCode, 0) << activate.out;
    // The answer to Activate does not show that the window is already mapped, so its appearance is
    // polled for.
    EXPECT_TRUE(PollUntil([&] { return MainWindowShown(); }, 10000)) << demo->Output();
}

// The demo's mouse sends a battery reading: the hint's second line shows it.
TEST_F(StatusNotifierTest, TheHintShowsTheBatteryOnItsSecondLine) {
    ASSERT_TRUE(WaitForArrivalDownload()) << demo->Output();
    const std::string before = ItemProperty("ToolTip");
    // The closing quote right after the title shows that the hint has no second line yet, so a
    // percentage found later comes from the reading sent below.
    EXPECT_NE(before.find(std::string("'") + kTitle + "'"), std::string::npos) << before;
    std::string panel = XdoTool("search --onlyvisible --name '^Simulated mouse$'");
    // The search prints one window id per line; the first is kept. This local panel hides the
    // fixture's member of that name.
    panel = panel.substr(0, panel.find('\n'));
    ASSERT_FALSE(panel.empty());
    // The click goes to whatever window is on top at that point, so the simulated mouse's window
    // is raised first.
    XdoTool("windowraise " + panel);
    // "Send battery reading", beside the reading's box.
    XdoTool("mousemove --window " + panel + " 170 98 click 1");
    // gdbus prints a line break inside a string as a backslash and an n. The four backslashes
    // become two in the expression, which match that one backslash, as in 'title\n85%'.
    const std::regex twoLines("'" + std::string(kTitle) + "\\\\n[0-9]+%'");
    std::string hint;
    EXPECT_TRUE(PollUntil(
        [&] {
            hint = ItemProperty("ToolTip");
            return std::regex_search(hint, twoLines);
        },
        5000))
        << hint;
}

}  // namespace
}  // namespace vornex::test
