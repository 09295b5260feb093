/*
 * Runs Windows programs through the host's wine command and gathers their exit codes and output.
 * The constructor works through its requirements in order and stops at the first one missing,
 * leaving the reason in unavailable_. After that it fills the program folder, starts the X server
 * and ends leftover Wine services. RunProgram, Start and RegistryValue all go through StartWine,
 * so they share one environment and one way of naming logs; the xdotool calls use the same
 * environment to find the same display. The prefix outlives the sessions, while folders and X
 * server belong to one session.
 */
#include "hidraw/WineSession.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace vornex::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWine = "/usr/bin/wine";
constexpr const char* kWineServer = "/usr/bin/wineserver";
// Menu entries of the prefix would land in the host's home; the others only slow a start.
constexpr const char* kDllOverrides = "winemenubuilder.exe=d;mscoree=d;mshtml=d";

// The Windows build's program folder: VORNEX_WINDOWS_PROGRAM_DIR, else the
// checkout's build-windows/bin.
fs::path WindowsProgramFolder() {
    // A variable that is set but empty counts as unset, so the compiled-in folder is used.
    if (const char* dir = std::getenv("VORNEX_WINDOWS_PROGRAM_DIR"); dir && *dir) return dir;
    return VORNEX_WINDOWS_PROGRAM_DIR;
}

// The first element of command is the program and the rest are its arguments, so command must not
// be empty. A time-out gives -1, which callers comparing with 0 treat like any other failure.
int RunToEnd(const std::vector<std::string>& command, const std::vector<std::string>& environment,
             const fs::path& log, int timeoutMs) {
    std::vector<std::string> arguments(command.begin() + 1, command.end());
    ChildProcess child(command.front(), arguments, environment, log);
    return child.WaitForExit(timeoutMs).value_or(-1);
}

// A file that cannot be opened reads as an empty string, so a failure message then simply ends
// after its prefix.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One prefix for the test binary: made once (wineboot takes seconds), with
// winebus on hidraw: with its SDL bus on, the udev bus never starts.
struct SharedPrefix {
    TempFolder folder;
    // Empty when the prefix is usable; otherwise the text each session passes on as its reason to
    // skip.
    std::string failure;

    SharedPrefix() {
        const std::vector<std::string> environment = {
            "WINEPREFIX=" + folder.path().string(), "WINEDEBUG=-all",
            std::string("WINEDLLOVERRIDES=") + kDllOverrides, "DISPLAY="};
        const fs::path log = folder / "setup.log";
        if (RunToEnd({kWine, "wineboot", "-i"}, environment, log, 120000) != 0) {
            failure = "wineboot failed: " + ReadAll(log);
            return;
        }
        // The value needs the registry wineboot has just made, so this step comes second.
        if (RunToEnd({kWine, "reg", "add", R"(HKLM\System\CurrentControlSet\Services\winebus)",
                      "/v", "Enable SDL", "/t", "REG_DWORD", "/d", "0", "/f"},
                     environment, log, 60000) != 0) {
            failure = "winebus could not be set up: " + ReadAll(log);
        }
        // Services read their settings when they start, so the ones running now are ended; -k asks
        // the server to stop and -w waits until it has gone. The first session then starts winebus
        // with the new value.
        RunToEnd({kWineServer, "-k"}, environment, log, 30000);
        RunToEnd({kWineServer, "-w"}, environment, log, 30000);
    }
};

// Built on the first call, not at program start, so a run without a Windows build or Wine never
// pays for it. A failed set-up is kept too: later sessions get the same failure at once instead of
// another wineboot.
SharedPrefix& Prefix() {
    static SharedPrefix prefix;
    return prefix;
}

}  // namespace

WineSession::WineSession() {
    const fs::path programs = WindowsProgramFolder();
    if (!fs::exists(programs / "vornex.exe")) {
        unavailable_ = "no Windows build in " + programs.string();
        return;
    }
    if (::access(kWine, X_OK) != 0) {
        unavailable_ = "Wine is not installed";
        return;
    }
    if (!Prefix().failure.empty()) {
        unavailable_ = Prefix().failure;
        return;
    }
    // Set only once the prefix is known to work; the destructor takes an empty prefix_ to mean
    // there are no services to end.
    prefix_ = Prefix().folder.path();
    // The programs and their data are copied: the folder is the program's
    // own and it writes there. Libraries and plugins are only linked.
    for (const fs::directory_entry& entry : fs::directory_iterator(programs)) {
        const fs::path name = entry.path().filename();
        const std::string extension = name.extension().string();
        if (extension == ".exe" || extension == ".ini" || extension == ".ico") {
            fs::copy_file(entry.path(), program_ / name.string());
        } else {
            fs::create_symlink(entry.path(), program_ / name.string());
        }
    }
    // Started before EndServices below, because Environment reads the display from server_.
    server_ = std::make_unique<XServer>(XServer::WindowManager::kNone,
                                        std::vector<std::string>{"LD_PRELOAD="}, "1024x768x24");
    if (server_->Display().empty()) unavailable_ = "Xvfb did not start";
    // Services left from another bed would answer for it.
    EndServices();
}

// The services end here in the body, while the X server, the logs and the program folder still
// exist; members are destroyed only afterwards.
WineSession::~WineSession() {
    if (!prefix_.empty()) EndServices();
}

std::vector<std::string> WineSession::Environment() const {
    // The programs draw on the session's X server, whatever the caller's Qt variables say.
    return {"WINEPREFIX=" + prefix_.string(), "WINEDEBUG=-all", "WINEQT_QPA_PLATFORM=windows",
            std::string("WINEDLLOVERRIDES=") + kDllOverrides,
            "DISPLAY=" + (server_ ? server_->Display() : std::string())};
}

// The exit codes are ignored, since there may be no server to end. Waiting with -w matters: a
// program started while the old server is still closing down could meet the old services.
void WineSession::EndServices() const {
    const fs::path log = logs_ / "wineserver.log";
    RunToEnd({kWineServer, "-k"}, Environment(), log, 30000);
    RunToEnd({kWineServer, "-w"}, Environment(), log, 30000);
}

WineSession::Run WineSession::RunProgram(const std::string& program,
                                         const std::vector<std::string>& arguments, int timeoutMs) {
    std::vector<std::string> all{(program_ / program).string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunWine(all, timeoutMs);
}

std::unique_ptr<ChildProcess> WineSession::Start(const std::string& program,
                                                 const std::vector<std::string>& arguments) {
    std::vector<std::string> all{(program_ / program).string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return StartWine(all);
}

// The tests folder lies beside the program folder: build-windows/bin gives build-windows/tests.
fs::path WineSession::WindowsTestFolder() {
    return WindowsProgramFolder().parent_path() / "tests";
}

// Overwriting lets a test add the same program twice; without the option copy_file throws when the
// target exists.
void WineSession::AddProgram(const fs::path& program) {
    fs::copy_file(program, program_ / program.filename().string(),
                  fs::copy_options::overwrite_existing);
}

bool WineSession::TypeInto(const std::string& title, const std::vector<std::string>& keys) {
    // One xdotool call chains three steps: wait for a visible window, focus it and wait for the
    // focus, then type with 100 ms between keys. The search --sync has no limit of its own, so the
    // 30 seconds below bound it. windowfocus sets the focus directly and needs no window manager,
    // which this X server lacks.
    std::vector<std::string> command = {
        "/usr/bin/xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$",
        "windowfocus",      "--sync", "key",    "--delay",       "100"};
    command.insert(command.end(), keys.begin(), keys.end());
    return RunToEnd(command, Environment(), logs_ / "xdotool-keys.log", 30000) == 0;
}

// Without --sync the search answers at once, with a non-zero exit code when nothing matches, so
// callers waiting for a window must poll. The title is placed between ^ and $ in a regular
// expression; the anchors keep longer titles from matching.
bool WineSession::WindowShown(const std::string& title) {
    const fs::path log = logs_ / "xdotool.log";
    return RunToEnd({"/usr/bin/xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"},
                    Environment(), log, 10000) == 0;
}

std::string WineSession::RegistryValue(const std::string& key, const std::string& value) {
    const Run run = RunWine({"reg", "query", key, "/v", value}, 60000);
    if (run.exitCode != 0) return {};
    // "    NAME    REG_TYPE    DATA"
    const std::size_t type = run.output.find("REG_");
    if (type == std::string::npos) return {};
    // From REG_ it goes to the next space, then to the first character that is not one: in
    // "DoubleClickSpeed    REG_SZ    550" that is the 5. Data containing spaces stays whole, as
    // only the line's end closes it.
    const std::size_t data = run.output.find_first_not_of(' ', run.output.find(' ', type));
    const std::size_t end = run.output.find_first_of("\r\n", data);
    // If no line end follows, end is npos and substr simply takes the rest.
    return data == std::string::npos ? std::string() : run.output.substr(data, end - data);
}

WineSession::Run WineSession::RunWine(const std::vector<std::string>& arguments, int timeoutMs) {
    const std::unique_ptr<ChildProcess> child = StartWine(arguments);
    Run run;
    run.exitCode = child->WaitForExit(timeoutMs).value_or(-1);
    // Read after the wait, so a program that timed out still hands over what it had written by
    // then.
    run.output = child->Output();
    return run;
}

std::unique_ptr<ChildProcess> WineSession::StartWine(const std::vector<std::string>& arguments) {
    // The counter gives each start its own log, wine.1, wine.2 and so on, so a program left
    // running and one run beside it do not mix their output.
    const fs::path log = logs_ / ("wine." + std::to_string(++started_));
    return std::make_unique<ChildProcess>(kWine, arguments, Environment(), log);
}

}  // namespace vornex::test
