/*
 * Sets up a separate desktop for accessibility tests and runs programs in it. The constructor
 * works in steps that build on each other: check the tools, make sure the X server is up, fill the
 * program folder, then start the session bus and the accessibility bus. A failed step leaves its
 * reason in problem_, which has to be empty before StartDemo is called. What is started afterwards
 * shares one environment, which leads to this display and these buses, and one log folder. Waits
 * have time limits, so a program that hangs fails the test instead of blocking it.
 */
#include "AccessibilityDesktop.h"

#include <signal.h>

#include <fstream>
#include <sstream>

#include "support/RunTool.h"

namespace vornex::test {
namespace {

namespace fs = std::filesystem;

// Serves as a search pattern for xdotool and as the plain title for the client, so it must stay
// free of regular expression characters.
constexpr char kWindowTitle[] = "VORNEX Wireless Trackball Mouse";

// A file that cannot be opened reads as empty text.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Because setsid does not fork here, the child's pid is also the id of its new session and process
// group. The destructor relies on this.
ProcessGroup::ProcessGroup(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment, const fs::path& output)
    // setsid runs the command in place: the child is no group leader, so it does not fork.
    : process_(std::make_unique<ChildProcess>("/usr/bin/setsid", command, environment, output)) {}

ProcessGroup::~ProcessGroup() {
    if (process_->Running()) {
        // A negative pid signals the whole process group, so what the command started and left in
        // its group ends too.
        kill(-process_->Pid(), SIGKILL);
        process_->WaitForExit(5000);
    }
}

AccessibilityDesktop::AccessibilityDesktop() {
    CheckTools();
    if (!problem_.empty()) return;
    if (Display().empty()) {
        problem_ = "Xvfb or openbox did not start";
        return;
    }
    // The XDG rules want a runtime folder that only its owner can access. Replacing the
    // permissions gives exactly 0700, whatever the folder was created with.
    fs::permissions(runtime_.path(), fs::perms::owner_all, fs::perm_options::replace);
    const fs::path shipped = test::ProgramFolder();
    // The demo runs from a copy, so files it writes beside itself, such as config.ini, stay with
    // this desktop. The skins are only linked.
    for (const char* file :
         {"vornex-demo", "config-set.ini", "Icon.ico", "IconLow.ico", "IconUnplug.ico"})
        fs::copy_file(shipped / file, program_ / file);
    fs::create_directory_symlink(shipped / "skins", program_ / "skins");
    if (!StartBuses() && problem_.empty()) problem_ = "the accessibility bus did not start";
}

// CI installs these (scripts/setup-deps.sh); a machine without them fails the test.
void AccessibilityDesktop::CheckTools() {
    for (const char* tool :
         {"/usr/bin/Xvfb", "/usr/bin/openbox", "/usr/bin/xdotool", "/usr/bin/dbus-daemon",
          "/usr/bin/setsid", "/usr/libexec/at-spi-bus-launcher", "/usr/bin/python3"}) {
        // Collects all missing tools into one message, such as "missing: /usr/bin/Xvfb,
        // /usr/bin/xdotool".
        if (!fs::exists(tool))
            problem_ += std::string(problem_.empty() ? "missing: " : ", ") + tool;
    }
    if (!problem_.empty()) return;
    // Runs only when python3 itself was found. 2>&1 brings the import error into the message.
    const ToolResult pyatspi = RunTool("/usr/bin/python3", "-c 'import pyatspi' 2>&1");
    if (pyatspi.exitCode != 0) problem_ = "missing: python3-pyatspi (" + pyatspi.out + ")";
}

// Qt is told to use X11 and to switch its accessibility support on even though no screen reader
// has announced itself.
std::vector<std::string> AccessibilityDesktop::Environment() const {
    return {"DISPLAY=" + Display(),
            "QT_QPA_PLATFORM=xcb",
            "XDG_RUNTIME_DIR=" + runtime_.path().string(),
            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (runtime_ / "bus").string(),
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
            "NO_AT_BRIDGE=0"};
}

bool AccessibilityDesktop::StartBuses() {
    const fs::path socket = runtime_ / "bus";
    sessionBus_ = std::make_unique<ProcessGroup>(
        std::vector<std::string>{"/usr/bin/dbus-daemon", "--session", "--nofork",
                                 "--address=unix:path=" + socket.string()},
        Environment(), logs_ / "session-bus.log");
    // The launcher needs a session bus to connect to, so it has to wait until the daemon has
    // created its socket.
    if (!PollUntil([&] { return fs::exists(socket); }, 5000)) return false;
    accessibilityBus_ = std::make_unique<ProcessGroup>(
        std::vector<std::string>{"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"},
        Environment(), logs_ / "at-spi-bus.log");
    // The launcher owns its name on the session bus once the accessibility bus runs.
    return PollUntil(
        [&] {
            // A reply counts only with an address in it: exit code 0 and "unix:" in the text.
            const ToolResult owner = RunTool(
                "/usr/bin/env", "DBUS_SESSION_BUS_ADDRESS=unix:path=" + ShellQuoted(socket) +
                                    " dbus-send --session --print-reply --dest=org.a11y.Bus "
                                    "/org/a11y/bus org.a11y.Bus.GetAddress 2>&1");
            return owner.exitCode == 0 && owner.out.find("unix:") != std::string::npos;
        },
        10000);
}

bool AccessibilityDesktop::StartDemo() {
    demo_ = std::make_unique<ChildProcess>(program_ / "vornex-demo",
                                           std::vector<std::string>{"--trace", Trace().string()},
                                           Environment(), logs_ / "demo.log");
    const fs::path socket = runtime_ / "vornex-demo" / "VORNEX-wireless-mouse-Semaphore.socket";
    // The socket appears in the runtime folder first, with up to 15 seconds allowed, and then the
    // window gets up to 10 more.
    if (!PollUntil([&] { return fs::exists(socket); }, 15000)) return false;
    return PollUntil(
        [&] {
            // The ^ and $ keep windows whose title merely contains this one from matching. xdotool
            // prints the ids it found, so empty output means no window yet.
            const ToolResult shown = RunTool(
                "/usr/bin/env", "DISPLAY=" + Display() + " xdotool search --onlyvisible --name '^" +
                                    kWindowTitle + "$'");
            return shown.exitCode == 0 && !shown.out.empty();
        },
        10000);
}

std::string AccessibilityDesktop::TraceText() const {
    return ReadText(Trace());
}

std::string AccessibilityDesktop::DemoLog() const {
    return ReadText(logs_ / "demo.log");
}

AccessibilityDesktop::ProbeResult AccessibilityDesktop::Probe(
    const std::vector<std::string>& commands) {
    return ProbeWindow(kWindowTitle, commands);
}

AccessibilityDesktop::ProbeResult AccessibilityDesktop::ProbeWindow(
    const std::string& title, const std::vector<std::string>& commands) {
    // The script comes first, then the title, then the commands in the order given.
    std::vector<std::string> arguments = {VORNEX_TEST_DESKTOP_DIR "/atspi_probe.py", title};
    arguments.insert(arguments.end(), commands.begin(), commands.end());
    return RunHere("/usr/bin/python3", arguments);
}

AccessibilityDesktop::ProbeResult AccessibilityDesktop::RunHere(
    const fs::path& program, const std::vector<std::string>& arguments) {
    // The counter is shared with StartHere and Xdotool, so each output file has its own number, as
    // in run1.txt, started2.txt, xdotool3.txt.
    const fs::path output = logs_ / ("run" + std::to_string(++runs_) + ".txt");
    ChildProcess run(program, arguments, Environment(), output);
    const std::optional<int> exitCode = run.WaitForExit(60000);
    // A program still running after 60 seconds has no exit code and is reported as -1, with what
    // it printed so far.
    return {exitCode.value_or(-1), run.Output()};
}

std::unique_ptr<ChildProcess> AccessibilityDesktop::StartHere(
    const fs::path& program, const std::vector<std::string>& arguments) {
    const fs::path output = logs_ / ("started" + std::to_string(++runs_) + ".txt");
    // The caller owns the process and decides how long it lives.
    return std::make_unique<ChildProcess>(program, arguments, Environment(), output);
}

bool AccessibilityDesktop::Xdotool(const std::vector<std::string>& arguments) {
    const fs::path output = logs_ / ("xdotool" + std::to_string(++runs_) + ".txt");
    ChildProcess xdotool("/usr/bin/xdotool", arguments, Environment(), output);
    // A timeout gives an empty optional, which does not equal 0 and so counts as a failure.
    return xdotool.WaitForExit(10000) == 0;
}

}  // namespace vornex::test
