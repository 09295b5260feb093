// The real executables end to end: single instance, command line, start-up
// without skins, requests on the instance socket, termination signals, and
// the demo's window on a real X server.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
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

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::ChildProcess;
using test::PollUntil;
using test::TempFolder;

constexpr char kTitle[] = "^VORNEX Wireless Trackball Mouse$";

// One X server for the whole suite: the programs' windows are real windows.
class XServer {
  public:
    XServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string displayFd = std::to_string(fds[1]);
        process_ = std::make_unique<ChildProcess>(
            "/usr/bin/Xvfb",
            std::vector<std::string>{"-displayfd", displayFd, "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp"},
            std::vector<std::string>{}, folder_ / "xvfb.log");
        close(fds[1]);
        // Xvfb writes its display number and a newline once it accepts clients.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    [[nodiscard]] const std::string& Display() const { return display_; }

  private:
    TempFolder folder_;
    std::unique_ptr<ChildProcess> process_;
    std::string display_;
};

XServer& SharedXServer() {
    static XServer server;
    return server;
}

// A program folder of its own for each test: the executables copied next to
// the build's skins and icons, so nothing the programs write is shared.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(SharedXServer().Display().empty()) << "Xvfb did not start";
        fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
        const fs::path shipped = test::ProgramFolder();
        for (const char* file :
             {"vornex", "vornex-demo", "config-set.ini", "Icon.ico", "IconUnplug.ico"}) {
            fs::copy_file(shipped / file, program / file);
        }
        fs::create_directory_symlink(shipped / "skins", program / "skins");
    }

    std::vector<std::string> Environment() const {
        return {"DISPLAY=" + SharedXServer().Display(), "QT_QPA_PLATFORM=xcb",
                "XDG_RUNTIME_DIR=" + runtime.path().string()};
    }

    std::unique_ptr<ChildProcess> Start(const char* executable,
                                        const std::vector<std::string>& arguments) {
        const fs::path log = logs / (std::string(executable) + std::to_string(++started_));
        return std::make_unique<ChildProcess>(program / executable, arguments, Environment(), log);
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
            test::RunTool("/usr/bin/env", "DISPLAY=" + SharedXServer().Display() +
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

std::vector<std::uint8_t> RequestBytes(InstanceRequest request) {
    const InstanceRequestBytes bytes = EncodeInstanceRequest(request);
    return {bytes.begin(), bytes.end()};
}

TEST_F(ProgramTest, TheDemoWindowIsMappedAtTheSkinsSize) {
    auto demo = Start("vornex-demo", {});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    ASSERT_TRUE(PollUntil([&] { return MainWindowShown(); }, 10000));
    const std::string window = VisibleWindows(kTitle).front();
    const test::ToolResult geometry =
        test::RunTool("/usr/bin/env", "DISPLAY=" + SharedXServer().Display() +
                                          " xdotool getwindowgeometry " + window);
    EXPECT_NE(geometry.out.find("Geometry: 700x610"), std::string::npos) << geometry.out;
}

TEST_F(ProgramTest, ASecondStartShowsTheRunningInstanceAndEnds) {
    auto first = Start("vornex-demo", {"Hide"});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    test::PollUntil([] { return false; }, 1500);  // the first download
    ASSERT_FALSE(MainWindowShown());
    auto second = Start("vornex-demo", {});
    EXPECT_EQ(second->WaitForExit(5000), 0);
    EXPECT_TRUE(PollUntil([&] { return MainWindowShown(); }, 5000));
    EXPECT_TRUE(first->Running());
}

TEST_F(ProgramTest, HideKeepsTheWindowClosedAtTheFirstConnectionButTwoArgumentsDoNot) {
    auto hidden = Start("vornex-demo", {"Hide"});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    EXPECT_FALSE(PollUntil([&] { return MainWindowShown(); }, 2000));
    hidden->Signal(SIGTERM);
    ASSERT_EQ(hidden->WaitForExit(5000), 0);

    auto shown = Start("vornex-demo", {"Hide", "x"});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    EXPECT_TRUE(PollUntil([&] { return MainWindowShown(); }, 5000));
}

TEST_F(ProgramTest, DestroyEndsTheRunningInstanceWithinASecond) {
    auto first = Start("vornex-demo", {"Hide"});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    auto destroy = Start("vornex-demo", {"Destroy"});
    EXPECT_TRUE(first->WaitForExit(1000).has_value());
    EXPECT_EQ(destroy->WaitForExit(3000), 0);
    EXPECT_NE(destroy->Output().find("Wait for the running instance: signalled"), std::string::npos)
        << destroy->Output();
}

TEST_F(ProgramTest, DestroyEndsAnInstanceThatDoesNotAnswerAfterTwoSeconds) {
    auto first = Start("vornex-demo", {"Hide"});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    first->Signal(SIGSTOP);  // hangs: it takes no request any more
    const auto started = std::chrono::steady_clock::now();
    auto destroy = Start("vornex-demo", {"Destroy"});
    EXPECT_EQ(destroy->WaitForExit(6000), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2000));
    EXPECT_EQ(first->WaitForExit(2000), 128 + SIGKILL);
    EXPECT_NE(destroy->Output().find("Wait for the running instance: time-out"), std::string::npos)
        << destroy->Output();
}

TEST_F(ProgramTest, DestroyInLowerCaseIsAPlainSecondStart) {
    auto first = Start("vornex-demo", {"Hide"});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    auto second = Start("vornex-demo", {"destroy"});
    EXPECT_EQ(second->WaitForExit(5000), 0);
    EXPECT_TRUE(PollUntil([&] { return MainWindowShown(); }, 5000));
    EXPECT_TRUE(first->Running());
}

TEST_F(ProgramTest, DestroyWithoutARunningInstanceEndsAtOnce) {
    auto destroy = Start("vornex", {"Destroy"});
    EXPECT_EQ(destroy->WaitForExit(5000), 0);
    EXPECT_FALSE(fs::exists(SocketOf("vornex")));
    EXPECT_TRUE(VisibleWindows("VORNEX").empty());
}

TEST_F(ProgramTest, WithoutSkinsTheStartEndsAfterItsMessageAndASecondStartIsIgnoredMeanwhile) {
    fs::remove(program / "skins");
    auto first = Start("vornex-demo", {});
    std::vector<std::string> boxes;
    ASSERT_TRUE(PollUntil(
        [&] {
            boxes = WindowsOf(*first);
            return !boxes.empty();
        },
        10000))
        << first->Output();
    EXPECT_NE(first->Output().find("The skins could not be made"), std::string::npos)
        << first->Output();
    // Start-up has not completed: nothing listens, a second start just ends.
    EXPECT_FALSE(fs::exists(SocketOf("vornex-demo")));
    auto second = Start("vornex-demo", {});
    EXPECT_EQ(second->WaitForExit(5000), 0) << second->Output();
    EXPECT_TRUE(first->Running()) << first->Output();

    const std::string display = "DISPLAY=" + SharedXServer().Display();
    for (const std::string& box : boxes) {
        test::RunTool("/usr/bin/env", display + " xdotool windowfocus --sync " + box +
                                          " key --clearmodifiers Return");
    }
    EXPECT_EQ(first->WaitForExit(5000), 0) << first->Output();
}

TEST_F(ProgramTest, RequestsWithWrongValuesOrGarbageAreIgnored) {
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

TEST_F(ProgramTest, SigtermSendsThePendingReportRateCommandBeforeTheEnd) {
    // The active profile asks for 125 Hz: the download holds that command back.
    fs::create_directories(program / "config");
    ProfileRecord record = DefaultProfileRecord(0);
    record.reportRate = 1;
    ASSERT_FALSE(WriteRecordFile(program / "config" / "Default1.pro", record));
    const fs::path trace = logs / "trace.txt";
    auto demo = Start("vornex-demo", {"--hide", "--trace", trace.string()});
    ASSERT_TRUE(WaitForStartupComplete("vornex-demo"));
    const auto traceText = [&] {
        std::ifstream in(trace);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    ASSERT_TRUE(
        PollUntil([&] { return traceText().find("out 05 31 02") != std::string::npos; }, 10000));
    test::PollUntil([] { return false; }, 500);  // the rest of the download
    ASSERT_EQ(traceText().find("out 05 31 01"), std::string::npos);

    demo->Signal(SIGTERM);
    EXPECT_EQ(demo->WaitForExit(5000), 0);
    EXPECT_NE(traceText().find("out 05 31 01 0C"), std::string::npos) << traceText();
    EXPECT_FALSE(fs::exists(SocketOf("vornex-demo")));
}

}  // namespace
}  // namespace vornex
