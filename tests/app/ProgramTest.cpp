// The real executables end to end: single instance, command line, start-up
// without skins, requests on the instance socket, termination signals, and
// the demo's window on a real X server, bare and with a window manager as a
// desktop has one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/instance/InstanceRequest.h"
#include "profiles/ProfileFiles.h"
#include "profiles/ProfileRecord.h"
#include "support/ChildProcess.h"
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

constexpr char kTitle[] = "^VORNEX Wireless Trackball Mouse$";

// Where the programs' windows go.
enum class Desktop { kBareX, kWindowManager };

void PrintTo(Desktop desktop, std::ostream* out) {
    *out << (desktop == Desktop::kBareX ? "bare X server" : "X server with openbox");
}

// One X server per desktop for the whole suite: the programs' windows are real windows.
XServer& SharedXServer(Desktop desktop) {
    static XServer bare;
    static XServer managed(XServer::WindowManager::kOpenbox);
    return desktop == Desktop::kBareX ? bare : managed;
}

// A program folder of its own for each test: the executables copied next to
// the build's skins and icons, so nothing the programs write is shared.
class ProgramTest : public ::testing::TestWithParam<Desktop> {
  protected:
    const XServer& Server() const { return SharedXServer(GetParam()); }

    void SetUp() override {
        ASSERT_FALSE(Server().Display().empty()) << "Xvfb or its window manager did not start";
        fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
        const fs::path shipped = test::ProgramFolder();
        for (const char* file : {"vornex", "vornex-demo", "config-set.ini", "Icon.ico",
                                 "IconLow.ico", "IconUnplug.ico"}) {
            fs::copy_file(shipped / file, program / file);
        }
        fs::create_directory_symlink(shipped / "skins", program / "skins");
    }

    std::vector<std::string> Environment() const {
        return {"DISPLAY=" + Server().Display(), "QT_QPA_PLATFORM=xcb",
                "XDG_RUNTIME_DIR=" + runtime.path().string()};
    }

    // `environment` adds to, or replaces, Environment().
    std::unique_ptr<ChildProcess> Start(const char* executable,
                                        const std::vector<std::string>& arguments,
                                        const std::vector<std::string>& environment = {}) {
        const fs::path log = logs / (std::string(executable) + std::to_string(++started_));
        std::vector<std::string> all = environment;  // the first of a name counts
        const std::vector<std::string> usual = Environment();
        all.insert(all.end(), usual.begin(), usual.end());
        return std::make_unique<ChildProcess>(program / executable, arguments, all, log);
    }

    // The instance listens once its start-up has completed.
    ::testing::AssertionResult WaitForStartupComplete(const char* executable) const {
        if (PollUntil([&] { return fs::exists(SocketOf(executable)); }, 15000)) {
            return ::testing::AssertionSuccess();
        }
        std::string logsText;
        for (const auto& log : fs::directory_iterator(logs.path())) {
            std::ifstream in(log.path());
            std::stringstream text;
            text << in.rdbuf();
            logsText += log.path().filename().string() + ": " + text.str() + "\n";
        }
        return ::testing::AssertionFailure() << executable << " did not listen; " << logsText;
    }
    fs::path SocketOf(const char* executable) const {
        const fs::path folder = std::string(executable) == "vornex-demo"
                                    ? runtime.path() / "vornex-demo"
                                    : runtime.path();
        return folder / "VORNEX-wireless-mouse-Semaphore.socket";
    }

    // Windows mapped on the X server whose title matches `pattern`.
    std::vector<std::string> VisibleWindows(const std::string& pattern) const {
        return WindowIds("--name '" + pattern + "'");
    }
    std::vector<std::string> WindowIds(const std::string& condition) const {
        const test::ToolResult result =
            test::RunTool("/usr/bin/env", "DISPLAY=" + Server().Display() +
                                              " xdotool search --onlyvisible " + condition);
        std::vector<std::string> ids;
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
                ids.push_back(line);
            }
        }
        return ids;
    }
    bool MainWindowShown() const { return !VisibleWindows(kTitle).empty(); }
    // Windows mapped on the X server by `process`.
    std::vector<std::string> WindowsOf(const ChildProcess& process) const {
        return WindowIds("--pid " + std::to_string(process.Pid()));
    }

    // The windows `process` maps within a while (a box it shows); empty if none.
    std::vector<std::string> WaitForWindows(const ChildProcess& process) const {
        std::vector<std::string> windows;
        PollUntil(
            [&] {
                windows = WindowsOf(process);
                return !windows.empty();
            },
            10000);
        return windows;
    }
    // Presses Return in each of `boxes`, as a user answers them.
    void AnswerWithReturn(const std::vector<std::string>& boxes) const {
        for (const std::string& box : boxes) {
            test::RunTool("/usr/bin/env", "DISPLAY=" + Server().Display() +
                                              " xdotool windowfocus --sync " + box +
                                              " key --clearmodifiers Return");
        }
    }

    // Sends raw bytes to a running instance's socket, as any local program could.
    void SendRaw(const char* executable, const std::vector<std::uint8_t>& bytes) const {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = SocketOf(executable).string();
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(fd);
    }

    TempFolder program;
    TempFolder runtime;
    TempFolder logs;
    int started_ = 0;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::uint8_t> RequestBytes(InstanceRequest request) {
    const InstanceRequestBytes bytes = EncodeInstanceRequest(request);
    return {bytes.begin(), bytes.end()};
}

TEST_P(ProgramTest, TheDemoWindowIsMappedAtTheSkinsSize) {
    auto demo = Start("vornex-demo", {});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    ASSERT_TRUE(PollUntil([&] { return MainWindowShown(); }, 10000));
    const std::string window = VisibleWindows(kTitle).front();
    const test::ToolResult geometry = test::RunTool(
        "/usr/bin/env", "DISPLAY=" + Server().Display() + " xdotool getwindowgeometry " + window);
    EXPECT_NE(geometry.out.find("Geometry: 700x610"), std::string::npos) << geometry.out;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text.empty() ? "(no arguments)" : text;
}

// A start with no instance running, by its arguments.
TEST_P(ProgramTest, FirstStartByItsArguments) {
    enum class Outcome { kOpensWindow, kStaysInTray, kEnds };
    struct Case {
        const char* executable;
        std::vector<std::string> arguments;
        Outcome outcome;
    };
    const Case cases[] = {
        {"vornex-demo", {}, Outcome::kOpensWindow},
        {"vornex-demo", {"Hide"}, Outcome::kStaysInTray},
        {"vornex-demo", {"Hide", "x"}, Outcome::kOpensWindow},  // two arguments: a plain start
        {"vornex-demo", {"Hide", "-reverse"}, Outcome::kOpensWindow},
        {"vornex", {"Destroy"}, Outcome::kEnds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.executable) + " " + Joined(c.arguments));
        if (c.outcome == Outcome::kEnds) {
            auto destroy = Start(c.executable, c.arguments);
            EXPECT_EQ(destroy->WaitForExit(10000), 0);
            EXPECT_FALSE(fs::exists(SocketOf(c.executable)));
            EXPECT_TRUE(VisibleWindows("VORNEX").empty());
            continue;
        }
        const fs::path trace = logs / "first-start-trace.txt";
        std::vector<std::string> arguments = {"--trace", trace.string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        auto program = Start(c.executable, arguments);
        ASSERT_TRUE(WaitForStartupComplete(c.executable));
        // The first connection's download ends with the mode command.
        ASSERT_TRUE(PollUntil(
            [&] { return ReadText(trace).find("out 05 31") != std::string::npos; }, 15000));
        if (c.outcome == Outcome::kOpensWindow) {
            EXPECT_TRUE(PollUntil([&] { return MainWindowShown(); }, 10000));
        } else {
            EXPECT_FALSE(MainWindowShown());
        }
        program->Signal(SIGTERM);
        EXPECT_EQ(program->WaitForExit(10000), 0);
        ASSERT_TRUE(PollUntil([&] { return !MainWindowShown(); }, 10000));
    }
}

// A second start while an instance started with "Hide" runs, by its arguments.
TEST_P(ProgramTest, SecondStartByItsArguments) {
    struct Case {
        const char* executable;
        std::vector<std::string> arguments;
        bool endsTheInstance;  // "Destroy" alone; anything else asks it to show its window
    };
    const Case cases[] = {
        {"vornex-demo", {}, false},
        {"vornex-demo", {"Hide"}, false},
        {"vornex-demo", {"destroy"}, false},
        {"vornex-demo", {"Destroy", "x"}, false},
        // Counted as given, before Qt takes its own option out.
        {"vornex-demo", {"Destroy", "-reverse"}, false},
        {"vornex", {"Destroy", "-reverse"}, false},
        {"vornex-demo", {"Destroy"}, true},
        {"vornex", {"Destroy"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.executable) + " " + Joined(c.arguments));
        const bool demo = std::string(c.executable) == "vornex-demo";
        auto first = Start(c.executable, {"Hide"});
        ASSERT_TRUE(WaitForStartupComplete(c.executable));
        auto second = Start(c.executable, c.arguments);
        EXPECT_EQ(second->WaitForExit(10000), 0) << second->Output();
        if (c.endsTheInstance) {
            // The second start saw the instance end by itself, and ended after it.
            EXPECT_NE(second->Output().find("Wait for the running instance: signalled"),
                      std::string::npos)
                << second->Output();
            EXPECT_EQ(first->WaitForExit(10000), 0) << first->Output();
            continue;
        }
        EXPECT_TRUE(first->Running());
        if (demo) {
            EXPECT_TRUE(PollUntil([&] { return MainWindowShown(); }, 10000));
        }
        first->Signal(SIGTERM);
        EXPECT_EQ(first->WaitForExit(10000), 0);
        ASSERT_TRUE(PollUntil([&] { return !MainWindowShown(); }, 10000));
    }
}

TEST_P(ProgramTest, DestroyEndsAnInstanceThatDoesNotAnswerAfterTheWait) {
    auto first = Start("vornex-demo", {"Hide"});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    first->Signal(SIGSTOP);  // hangs: it takes no request any more
    auto destroy = Start("vornex-demo", {"Destroy"});
    EXPECT_EQ(destroy->WaitForExit(10000), 0);
    // The wait ran out with the instance still there, then it was killed.
    EXPECT_NE(destroy->Output().find("Wait for the running instance: time-out"), std::string::npos)
        << destroy->Output();
    EXPECT_EQ(first->WaitForExit(10000), 128 + SIGKILL);
}

TEST_P(ProgramTest, ALockFileLeftEmptyByACrashIsTakenOver) {
    const fs::path folder = runtime.path() / "vornex-demo";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(folder / "VORNEX-wireless-mouse-Semaphore.lock").flush();
    auto program = Start("vornex-demo", {"Hide"});
    EXPECT_TRUE(WaitForStartupComplete("vornex-demo"));
    EXPECT_TRUE(program->Running());
}

// A termination signal ends a box that start-up shows before the event loop,
// and the program with it.
TEST_P(ProgramTest, ASignalEndsTheBoxOfAStartThatCannotGoOn) {
    struct Case {
        const char* box;
        int signalNumber;
        std::string message;  // what the program logs about it
    };
    const fs::path demoFolder = runtime.path() / "vornex-demo";
    const fs::path lock = demoFolder / "VORNEX-wireless-mouse-Semaphore.lock";
    const Case cases[] = {
        {"No Skin Files!!", SIGTERM, "The skins could not be made"},
        {"No Skin Files!!", SIGINT, "The skins could not be made"},
        {"No Skin Files!!", SIGHUP, "The skins could not be made"},
        {"lock error", SIGTERM, "cannot take the lock file " + lock.string() + ": Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + ", signal " + std::to_string(c.signalNumber));
        const bool lockError = std::string(c.box) == "lock error";
        // No skins, or a lock file the program cannot take (a folder in its place).
        fs::remove(program / "skins");
        if (lockError) {
            fs::create_directory_symlink(test::ProgramFolder() / "skins", program / "skins");
            fs::create_directories(lock);
        }
        auto starting = Start("vornex-demo", {});
        ASSERT_FALSE(WaitForWindows(*starting).empty()) << starting->Output();
        EXPECT_NE(starting->Output().find(c.message), std::string::npos) << starting->Output();
        starting->Signal(c.signalNumber);
        EXPECT_EQ(starting->WaitForExit(10000), 0) << starting->Output();
        if (lockError) fs::remove(lock);
    }
}

TEST_P(ProgramTest, ALockErrorIsShownAndTheStartEnds) {
    const fs::path lock = runtime.path() / "vornex-demo" / "VORNEX-wireless-mouse-Semaphore.lock";
    fs::create_directories(lock);
    auto starting = Start("vornex-demo", {});
    const std::vector<std::string> boxes = WaitForWindows(*starting);
    ASSERT_FALSE(boxes.empty()) << starting->Output();
    EXPECT_FALSE(fs::exists(SocketOf("vornex-demo")));
    AnswerWithReturn(boxes);
    EXPECT_EQ(starting->WaitForExit(10000), 1) << starting->Output();
}

TEST_P(ProgramTest, WithoutSkinsTheStartEndsAfterItsMessageAndASecondStartIsIgnoredMeanwhile) {
    fs::remove(program / "skins");
    auto first = Start("vornex-demo", {});
    const std::vector<std::string> boxes = WaitForWindows(*first);
    ASSERT_FALSE(boxes.empty()) << first->Output();
    EXPECT_NE(first->Output().find("The skins could not be made"), std::string::npos)
        << first->Output();
    // Start-up has not completed: nothing listens, a second start just ends.
    EXPECT_FALSE(fs::exists(SocketOf("vornex-demo")));
    auto second = Start("vornex-demo", {});
    EXPECT_EQ(second->WaitForExit(5000), 0) << second->Output();
    EXPECT_TRUE(first->Running()) << first->Output();

    AnswerWithReturn(boxes);
    EXPECT_EQ(first->WaitForExit(5000), 0) << first->Output();
}

TEST_P(ProgramTest, RequestsWithWrongValuesOrGarbageAreIgnored) {
    auto first = Start("vornex-demo", {"Hide"});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    test::PollUntil([] { return false; }, 1500);  // the first download

    std::vector<std::uint8_t> wrongWord = RequestBytes(InstanceRequest::kShow);
    wrongWord[4] ^= 0xFF;
    std::vector<std::uint8_t> wrongLong = RequestBytes(InstanceRequest::kClose);
    wrongLong[9] ^= 0x01;
    const std::vector<std::uint8_t> garbage = {'s', 'h', 'o', 'w', '\n', 0, 0, 0, 0, 0};
    for (const auto& bytes : {wrongWord, wrongLong, garbage}) {
        ASSERT_NO_FATAL_FAILURE(SendRaw("vornex-demo", bytes));
    }
    EXPECT_FALSE(PollUntil([&] { return MainWindowShown(); }, 1500));
    EXPECT_TRUE(first->Running());

    ASSERT_NO_FATAL_FAILURE(SendRaw("vornex-demo", RequestBytes(InstanceRequest::kShow)));
    EXPECT_TRUE(PollUntil([&] { return MainWindowShown(); }, 5000));
}

TEST_P(ProgramTest, SigtermSendsThePendingReportRateCommandBeforeTheEnd) {
    // The active profile asks for 125 Hz: the download holds that command back.
    fs::create_directories(program / "config");
    ProfileRecord record = DefaultProfileRecord(0);
    record.reportRate = 1;
    ASSERT_TRUE(WriteRecordFile(program / "config" / "Default1.pro", record).Ok());
    const fs::path trace = logs / "trace.txt";
    auto demo = Start("vornex-demo", {"--hide", "--trace", trace.string()});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    const auto traceText = [&] { return ReadText(trace); };
    ASSERT_TRUE(
        PollUntil([&] { return traceText().find("out 05 31 02") != std::string::npos; }, 10000));
    test::PollUntil([] { return false; }, 500);  // the rest of the download
    ASSERT_EQ(traceText().find("out 05 31 01"), std::string::npos);

    demo->Signal(SIGTERM);
    EXPECT_EQ(demo->WaitForExit(5000), 0);
    EXPECT_NE(traceText().find("out 05 31 01 0C"), std::string::npos) << traceText();
    EXPECT_FALSE(fs::exists(SocketOf("vornex-demo")));
}

// The window takes its size from the main skin's Normal picture: one that
// cannot be used is a skin that cannot be built, said as for a missing skin.
TEST_P(ProgramTest, AMainSkinWhoseNormalPictureCannotBeUsedIsNoSkinFiles) {
    const fs::path shipped = test::ProgramFolder() / "skins";
    const struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"missing", [](const fs::path&) {}},
        {"empty", [](const fs::path& picture) { std::ofstream(picture).flush(); }},
        {"a FIFO", [](const fs::path& picture) { ASSERT_EQ(::mkfifo(picture.c_str(), 0600), 0); }},
        {"/dev/zero", [](const fs::path& picture) { fs::create_symlink("/dev/zero", picture); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The build's skins, each file a link, but the main skin's Normal picture.
        fs::remove_all(program / "skins");
        fs::create_directory(program / "skins");
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() == "config_normal.png") continue;
            fs::create_symlink(entry.path(), program / "skins" / entry.path().filename());
        }
        c.make(program / "skins" / "config_normal.png");
        auto starting = Start("vornex-demo", {});
        const std::vector<std::string> boxes = WaitForWindows(*starting);
        ASSERT_FALSE(boxes.empty()) << starting->Output();
        EXPECT_NE(starting->Output().find("The skins could not be made: skin_config.ini: its "
                                          "Normal picture"),
                  std::string::npos)
            << starting->Output();
        EXPECT_FALSE(fs::exists(SocketOf("vornex-demo"))) << "no instance that shows nothing";
        AnswerWithReturn(boxes);
        EXPECT_EQ(starting->WaitForExit(10000), 0) << starting->Output();
    }
}

// Only regular files are opened: a FIFO in place of a settings file is refused
// by its kind instead of hanging the start, and a signal still ends the program.
TEST_P(ProgramTest, AFifoInPlaceOfASettingsFileDoesNotHangTheStart) {
    for (const char* name : {"config.ini", "currentDpi.ini"}) {
        SCOPED_TRACE(name);
        fs::remove(program / "config.ini");
        fs::remove(program / "currentDpi.ini");
        ASSERT_EQ(::mkfifo((program / name).c_str(), 0600), 0);
        auto demo = Start("vornex-demo", {"Hide"});
        ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
        EXPECT_TRUE(PollUntil(
            [&] { return demo->Output().find("is a FIFO, not a file") != std::string::npos; },
            10000))
            << demo->Output();
        demo->Signal(SIGTERM);
        EXPECT_EQ(demo->WaitForExit(10000), 0) << demo->Output();
        EXPECT_EQ(fs::status(program / name).type(), fs::file_type::fifo);
    }
}

// What saves killed half way left of our own atomic writes goes at the next
// start; files of the same ending that are not ours stay.
TEST_P(ProgramTest, LeftoversOfInterruptedSavesAreRemovedAtStart) {
    fs::create_directories(program / "config");
    const std::vector<fs::path> leftovers = {program / "config.ini.0123abcd.tmp",
                                             program / "config" / "Default2.pro.89abcdef.tmp",
                                             program / "config" / "macro.ted.00ff00ff.tmp"};
    const std::vector<fs::path> others = {program / "notes.tmp",
                                          program / "config" / "Default2.pro.0123ABCD.tmp",
                                          program / "config" / "x.0123abcd.tmp.old"};
    for (const fs::path& file : leftovers)
        std::ofstream(file) << "half";
    for (const fs::path& file : others)
        std::ofstream(file) << "mine";
    auto demo = Start("vornex-demo", {"Hide"});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    for (const fs::path& file : leftovers)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : others)
        EXPECT_TRUE(fs::exists(file)) << file;
    demo->Signal(SIGTERM);
    EXPECT_EQ(demo->WaitForExit(10000), 0);
}

// Without the user's runtime folder the lock goes to a folder under the temp
// folder that only this user may have: one that others can enter (here made
// by someone else, open to all) ends the start with its reason, instead of two
// instances running unguarded.
TEST_P(ProgramTest, WithoutAPrivateInstanceFolderTheStartIsRefused) {
    TempFolder temp;
    const fs::path fallback = temp / ("vornex-" + std::to_string(::getuid()));
    fs::create_directory(fallback);
    fs::permissions(fallback, fs::perms::all, fs::perm_options::replace);
    const std::vector<std::string> noRuntime = {"XDG_RUNTIME_DIR=",
                                                "TMPDIR=" + temp.path().string()};
    auto starting = Start("vornex-demo", {"Hide"}, noRuntime);
    const std::vector<std::string> boxes = WaitForWindows(*starting);
    ASSERT_FALSE(boxes.empty()) << starting->Output();
    EXPECT_NE(starting->Output().find("cannot make sure it runs only once: " + fallback.string() +
                                      " is open to other users"),
              std::string::npos)
        << starting->Output();
    AnswerWithReturn(boxes);
    EXPECT_EQ(starting->WaitForExit(10000), 1) << starting->Output();
}

INSTANTIATE_TEST_SUITE_P(Desktops, ProgramTest,
                         ::testing::Values(Desktop::kBareX, Desktop::kWindowManager),
                         [](const ::testing::TestParamInfo<Desktop>& info) {
                             return info.param == Desktop::kBareX ? "BareX" : "WindowManager";
                         });

}  // namespace
}  // namespace vornex
