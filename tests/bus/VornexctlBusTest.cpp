// vornexctl status and profile use against vornex-demo on a private bus.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DemoOnBus.h"
#include "PrivateBus.h"
#include "support/ChildProcess.h"
#include "support/DemoHome.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using test::ButtonCommandsIn;
using test::ChildProcess;
using test::CopiedProgramFolder;
using test::DemoOnBus;
using test::PollUntil;
using test::PrivateBus;
using test::PrivateRuntimeFolder;
using test::RunTool;
using test::TempFolder;
using test::ToolResult;
using test::Vornexctl;
namespace fs = std::filesystem;

// Status is read before and after the command, so the second reading shows what profile use
// changed in the running demo.
TEST(VornexctlBusTest, StatusAndProfileUseReachTheRunningDemo) {
    DemoOnBus f;
    ASSERT_TRUE(f.Ready()) << f.demo.Output();
    ToolResult status = Vornexctl(f.privateBus, "status");
    // The output is searched for key and value together. The comma after a number ends it:
    // "profile": 1, is not found in a reading of 12.
    EXPECT_NE(status.out.find("\"utility\": \"io.github.vornex.utility.Demo\""), std::string::npos)
        << status.out;
    EXPECT_NE(status.out.find("\"profile\": 1,"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("\"battery\": -1,"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("\"firmware\": \"1.23\""), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("\"game_profiles\": false"), std::string::npos) << status.out;

    // Only the growth of the trace is checked, so button commands already written when the demo
    // started do not count.
    const int before = ButtonCommandsIn(f.home.Read("trace"));
    const ToolResult use = f.WhenNotBusy("profile use 3");
    EXPECT_EQ(use.exitCode, 0) << use.out;
    // The answer came after the whole download.
    EXPECT_EQ(ButtonCommandsIn(f.home.Read("trace")) - before, 7);
    // A fresh reading is needed here, since the first result still holds the text with profile 1.
    status = Vornexctl(f.privateBus, "status");
    EXPECT_NE(status.out.find("\"profile\": 3,"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("\"profile_name\": \"Default3\""), std::string::npos) << status.out;
}

TEST(VornexctlBusTest, DownloadGoesThroughTheRunningUtility) {
    DemoOnBus f;
    ASSERT_TRUE(f.Ready()) << f.demo.Output();
    // One count serves both checks below: it has grown by 7 after the download and must still be 7
    // above after the two refusals, which shows that they wrote nothing.
    const int before = ButtonCommandsIn(f.home.Read("trace"));
    const ToolResult download = f.WhenNotBusy("download --profile 4");
    // No receiver beside the demo's: only the utility could have written it.
    EXPECT_EQ(download.exitCode, 0) << download.out;
    EXPECT_EQ(ButtonCommandsIn(f.home.Read("trace")) - before, 7);
    const ToolResult status = Vornexctl(f.privateBus, "status");
    EXPECT_NE(status.out.find("\"profile\": 4,"), std::string::npos) << status.out;

    // What only a download of its own can do is refused, and nothing is written.
    for (const char* arguments : {"download --trace", "download --import x.dat"}) {
        // Names the arguments in a failure message, as both rounds run the same checks.
        SCOPED_TRACE(arguments);
        const ToolResult refused = Vornexctl(f.privateBus, arguments);
        EXPECT_EQ(refused.exitCode, 1) << refused.out;
        EXPECT_NE(refused.out.find("running utility"), std::string::npos) << refused.out;
    }
    EXPECT_EQ(ButtonCommandsIn(f.home.Read("trace")) - before, 7);
}

// A simulated download from beside the running utility would save into the
// utility's own profile files, which its next save undoes: it is refused, and
// goes through once the utility has ended.
TEST(VornexctlBusTest, ASimulatedDownloadLeavesTheRunningUtilitysFilesAlone) {
    // Puts vornexctl into the demo's own program folder. Run from there, the tool works on the
    // same config folder as the demo, which is what brings about the conflict tested here.
    const auto withTool = [](const fs::path& program) {
        fs::copy_file(test::ProgramFolder() / "vornexctl", program / "vornexctl");
    };
    DemoOnBus f({}, withTool);
    ASSERT_TRUE(f.Ready()) << f.demo.Output();
    const fs::path stored = f.programFolder / "config" / "Default2.pro";
    // Without this file the later comparisons would have no stored profile to compare with.
    ASSERT_TRUE(fs::exists(stored));
    const std::string before = f.home.Read("program/config/Default2.pro");
    const fs::path tool = f.programFolder / "vornexctl";
    const std::string imported = test::ShellQuoted(f.home / "x.pro");
    // The imported file is made from index 4 but goes into profile 2. The last check needs the two
    // to differ, or a completed download would leave the file as it was.
    ASSERT_EQ(RunTool(tool, "profile new " + imported + " --index 4").exitCode, 0);
    // The same command is run twice, so the only difference between refusal and success is whether
    // the demo is running.
    const std::string download = "download --sim --import " + imported + " --profile 2";
    const ToolResult refused = RunTool(tool, download);
    EXPECT_EQ(refused.exitCode, 1) << refused.out;
    EXPECT_NE(refused.out.find("the running utility uses the profile files in"), std::string::npos)
        << refused.out;
    // Compared inside EXPECT_TRUE, so a failure does not print the contents of both files.
    EXPECT_TRUE(f.home.Read("program/config/Default2.pro") == before);

    f.demo.Signal(SIGTERM);
    // The demo must be gone before the second try, or that would be refused like the first. It
    // also has to end with exit code 0 on SIGTERM.
    ASSERT_EQ(f.demo.WaitForExit(10000), 0) << f.demo.Output();
    const ToolResult done = RunTool(tool, download);
    EXPECT_EQ(done.exitCode, 0) << done.out;
    EXPECT_FALSE(f.home.Read("program/config/Default2.pro") == before);
}

// Exit code 1 stands for a valid command that finds no utility, 2 for wrong arguments. Nobody is
// on the bus in any case here, so a 2 also shows that the arguments are judged first: "profile use
// 2" gives 1, "profile use 6" gives 2.
TEST(VornexctlBusTest, CommandsWithoutAUtilityOrWithAWrongNumberFail) {
    PrivateBus privateBus;  // nobody on it
    struct Case {
        const char* arguments;
        int exitCode;
        const char* inOutput;
    };
    // 0 and 6 are the nearest numbers outside 1..5. "2x" must fail as a whole and not be read as
    // 2, and a missing number gets the same message as a wrong one.
    const Case cases[] = {
        {"status", 1, "no running utility"}, {"profile use 2", 1, "no running utility"},
        {"profile use 0", 2, "1..5"},        {"profile use 6", 2, "1..5"},
        {"profile use 2x", 2, "1..5"},       {"profile use", 2, "1..5"},
        {"status now", 2, "no arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolResult result = Vornexctl(privateBus, c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.out;
        EXPECT_NE(result.out.find(c.inOutput), std::string::npos) << result.out;
    }
}

}  // namespace
}  // namespace vornex
