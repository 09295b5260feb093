// vornexctl status and profile use against vornex-demo on a private bus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "PrivateBus.h"
#include "support/ChildProcess.h"
#include "support/DemoHome.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using test::ChildProcess;
using test::CopiedProgramFolder;
using test::PollUntil;
using test::PrivateBus;
using test::PrivateRuntimeFolder;
using test::RunTool;
using test::TempFolder;
using test::ToolResult;

ToolResult Vornexctl(const PrivateBus& privateBus, const std::string& arguments) {
    return RunTool("/usr/bin/env",
                   "DBUS_SESSION_BUS_ADDRESS=" + privateBus.Address().toStdString() + " " +
                       test::ShellQuoted(test::ProgramFolder() / "vornexctl") + " " + arguments);
}

int ButtonCommandsIn(const std::string& trace) {
    int count = 0;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("out 05 53")) ++count;
    }
    return count;
}

namespace fs = std::filesystem;

struct DemoOnBus {
    DemoOnBus()
        : demo(CopiedProgramFolder(home) / "vornex-demo",
               {"--hide", "--trace", (home / "trace").string()},
               {"QT_QPA_PLATFORM=offscreen", "HOME=" + home.path().string(),
                "XDG_RUNTIME_DIR=" + PrivateRuntimeFolder(home).string(),
                "XDG_CONFIG_HOME=" + (home / "config").string(),
                "XDG_DATA_HOME=" + (home / "data").string(),
                "DBUS_SESSION_BUS_ADDRESS=" + privateBus.Address().toStdString()},
               home / "demo.log") {}

    // The demo has taken the mouse and finished its first download.
    bool Ready() {
        return PollUntil(
            [&] {
                const ToolResult status = Vornexctl(privateBus, "status");
                return status.exitCode == 0 &&
                       status.out.find("\"connected\": true") != std::string::npos &&
                       ButtonCommandsIn(home.Read("trace")) >= 7;
            },
            60000);
    }

    // The end of the start-up download may still be under way: a script waits the same.
    ToolResult WhenNotBusy(const std::string& arguments) {
        ToolResult result;
        PollUntil(
            [&] {
                result = Vornexctl(privateBus, arguments);
                return result.out.find("Error.Busy") == std::string::npos;
            },
            10000);
        return result;
    }

    TempFolder home;
    PrivateBus privateBus;
    ChildProcess demo;
};

TEST(VornexctlBusTest, StatusAndProfileUseReachTheRunningDemo) {
    DemoOnBus f;
    ASSERT_TRUE(f.Ready()) << f.demo.Output();
    ToolResult status = Vornexctl(f.privateBus, "status");
    EXPECT_NE(status.out.find("\"utility\": \"io.github.vornex.utility.Demo\""), std::string::npos)
        << status.out;
    EXPECT_NE(status.out.find("\"profile\": 1,"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("\"battery\": -1,"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("\"firmware\": \"1.23\""), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("\"game_profiles\": false"), std::string::npos) << status.out;

    const int before = ButtonCommandsIn(f.home.Read("trace"));
    const ToolResult use = f.WhenNotBusy("profile use 3");
    EXPECT_EQ(use.exitCode, 0) << use.out;
    // The answer came after the whole download.
    EXPECT_EQ(ButtonCommandsIn(f.home.Read("trace")) - before, 7);
    status = Vornexctl(f.privateBus, "status");
    EXPECT_NE(status.out.find("\"profile\": 3,"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("\"profile_name\": \"Default3\""), std::string::npos) << status.out;
}

TEST(VornexctlBusTest, DownloadGoesThroughTheRunningUtility) {
    DemoOnBus f;
    ASSERT_TRUE(f.Ready()) << f.demo.Output();
    const int before = ButtonCommandsIn(f.home.Read("trace"));
    const ToolResult download = f.WhenNotBusy("download --profile 4");
    // No receiver beside the demo's: only the utility could have written it.
    EXPECT_EQ(download.exitCode, 0) << download.out;
    EXPECT_EQ(ButtonCommandsIn(f.home.Read("trace")) - before, 7);
    const ToolResult status = Vornexctl(f.privateBus, "status");
    EXPECT_NE(status.out.find("\"profile\": 4,"), std::string::npos) << status.out;

    // What only a download of its own can do is refused, and nothing is written.
    for (const char* arguments : {"download --trace", "download --import x.dat"}) {
        SCOPED_TRACE(arguments);
        const ToolResult refused = Vornexctl(f.privateBus, arguments);
        EXPECT_EQ(refused.exitCode, 1) << refused.out;
        EXPECT_NE(refused.out.find("running utility"), std::string::npos) << refused.out;
    }
    EXPECT_EQ(ButtonCommandsIn(f.home.Read("trace")) - before, 7);
}

TEST(VornexctlBusTest, CommandsWithoutAUtilityOrWithAWrongNumberFail) {
    PrivateBus privateBus;  // nobody on it
    struct Case {
        const char* arguments;
        int exitCode;
        const char* inOutput;
    };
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
