/*
 * Runs the demo program as a child process on a private bus and lets a test command it through
 * vornexctl. Construction copies a program folder, lets the test change it, then starts the demo
 * with its home, settings and trace in a temporary folder. Ready polls the status and the trace
 * until the start-up download is through, and WhenNotBusy repeats a command that meets a running
 * download.
 */
#include "DemoOnBus.h"

#include <sstream>

#include "support/DemoHome.h"

namespace vornex::test {
namespace fs = std::filesystem;

namespace {

fs::path PreparedFolder(const TempFolder& home,
                        const std::function<void(const fs::path&)>& prepare) {
    const fs::path folder = CopiedProgramFolder(home);
    if (prepare) prepare(folder);
    return folder;
}

std::vector<std::string> DemoEnvironment(const TempFolder& home, const PrivateBus& bus,
                                         const std::vector<std::string>& extra) {
    std::vector<std::string> environment = {
        "QT_QPA_PLATFORM=offscreen",
        "HOME=" + home.path().string(),
        "XDG_RUNTIME_DIR=" + PrivateRuntimeFolder(home).string(),
        "XDG_CONFIG_HOME=" + (home / "config").string(),
        "XDG_DATA_HOME=" + (home / "data").string(),
        "DBUS_SESSION_BUS_ADDRESS=" + bus.Address().toStdString()};
    environment.insert(environment.end(), extra.begin(), extra.end());
    return environment;
}

}  // namespace

ToolResult Vornexctl(const PrivateBus& privateBus, const std::string& arguments) {
    return RunTool("/usr/bin/env",
                   "DBUS_SESSION_BUS_ADDRESS=" + privateBus.Address().toStdString() + " " +
                       ShellQuoted(ProgramFolder() / "vornexctl") + " " + arguments);
}

int ButtonCommandsIn(const std::string& trace) {
    int count = 0;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("out 05 53")) ++count;
    }
    return count;
}

// Members are built in the order the header declares them, so home, the bus and the program folder
// exist before the demo starts from them.
DemoOnBus::DemoOnBus(const std::vector<std::string>& environment,
                     const std::function<void(const fs::path&)>& prepare)
    : programFolder(PreparedFolder(home, prepare)),
      demo(programFolder / "vornex-demo", {"--hide", "--trace", (home / "trace").string()},
           DemoEnvironment(home, privateBus, environment), home / "demo.log") {}

// Being connected is not enough: the trace must also hold seven button commands, counted from the
// demo's start.
bool DemoOnBus::Ready() {
    return PollUntil(
        [&] {
            const ToolResult status = Vornexctl(privateBus, "status");
            return status.exitCode == 0 &&
                   status.out.find("\"connected\": true") != std::string::npos &&
                   ButtonCommandsIn(home.Read("trace")) >= 7;
        },
        60000);
}

// When the ten seconds run out the last answer is returned, even if it still says busy.
ToolResult DemoOnBus::WhenNotBusy(const std::string& arguments) {
    ToolResult result;
    PollUntil(
        [&] {
            result = Vornexctl(privateBus, arguments);
            return result.out.find("Error.Busy") == std::string::npos;
        },
        10000);
    return result;
}

}  // namespace vornex::test
