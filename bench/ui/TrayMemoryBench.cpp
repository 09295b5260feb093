// What the real tray program costs in memory, idle in an XEmbed tray (trayer on
// Xvfb with openbox) with a session bus: resident and anonymous memory after
// 10 s, without the mouse, and with the mouse (the receiver emulated under
// umockdev) after its window was shown once and closed again; and a minimal
// Qt 6 tray program on the same desktop for comparison. The program starts
// itself under umockdev-wrapper.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "config/ReceiverIds.h"
#include "hidraw/ReceiverEmulator.h"
#include "support/ChildProcess.h"
#include "support/RunTool.h"
#include "support/SessionBus.h"
#include "support/TempFolder.h"
#include "support/XServer.h"

namespace vornex::bench {
namespace {

namespace fs = std::filesystem;
using test::ChildProcess;
using test::PollUntil;

constexpr auto kIdle = std::chrono::seconds(10);
constexpr char kTitle[] = "VORNEX Wireless Trackball Mouse";

struct Memory {
    double residentMB = 0;
    double anonymousMB = 0;
};

// The process's totals over all its mappings.
Memory MemoryOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    Memory memory;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        double kB = 0;
        fields >> name >> kB;
        if (name == "Rss:") memory.residentMB = kB / 1024;
        if (name == "Anonymous:") memory.anonymousMB = kB / 1024;
    }
    return memory;
}

// Asks the window manager to close `window`, as its title bar or a task bar does.
void AskToClose(const std::string& display, xcb_window_t window) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) == 0) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        constexpr char kClose[] = "_NET_CLOSE_WINDOW";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof kClose - 1, kClose), nullptr);
        if (atom) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = window;
            event.type = atom->atom;
            event.data.data32[0] = XCB_CURRENT_TIME;
            event.data.data32[1] = 2;  // from a pager or task bar
            xcb_send_event(
                connection, 0, root,
                XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                reinterpret_cast<const char*>(&event));
            xcb_flush(connection);
            free(atom);
        }
    }
    xcb_disconnect(connection);
}

// Xvfb with openbox and trayer docked at its top, a session bus, and a program
// folder of the bench's own for the real program.
class TrayDesktop {
  public:
    TrayDesktop() {
        fs::permissions(runtime_.path(), fs::perms::owner_all, fs::perm_options::replace);
        for (const char* file :
             {"vornex", "config-set.ini", "Icon.ico", "IconLow.ico", "IconUnplug.ico"})
            fs::copy_file(test::ProgramFolder() / file, program_ / file);
        fs::create_directory_symlink(test::ProgramFolder() / "skins", program_ / "skins");
        if (server_.Display().empty()) return;
        tray_ = std::make_unique<ChildProcess>(
            "/usr/bin/trayer", std::vector<std::string>{"--edge", "top", "--align", "right"},
            std::vector<std::string>{"DISPLAY=" + server_.Display(), "LD_PRELOAD="},
            logs_ / "trayer");
        docked_ = PollUntil([this] { return !VisibleWindow("panel").empty(); }, 20000);
    }
    // Empty when the desktop is ready, else what did not start.
    [[nodiscard]] std::string Missing() const {
        if (server_.Display().empty()) return "Xvfb with openbox did not start";
        if (!docked_) return "trayer did not show its panel: " + ReadLog("trayer");
        if (bus_.Address().empty()) return "the session bus did not start";
        return {};
    }

    // `program` of the bench's folder, or the minimal tray beside the bench.
    // Without the receiver the program sees the machine's own devices.
    std::unique_ptr<ChildProcess> Start(const fs::path& program,
                                        const std::vector<std::string>& arguments,
                                        bool emulatedReceiver) {
        std::vector<std::string> environment = {
            "DISPLAY=" + server_.Display(), "QT_QPA_PLATFORM=xcb",
            "XDG_RUNTIME_DIR=" + runtime_.path().string(), bus_.Variable(),
            "XDG_CONFIG_HOME=" + (home_ / "config").string(),
            // The desktop's pointer settings are written, but kept in memory.
            "GSETTINGS_BACKEND=memory"};
        if (!emulatedReceiver) environment.emplace_back("LD_PRELOAD=");
        return std::make_unique<ChildProcess>(program, arguments, environment,
                                              logs_ / std::to_string(++started_));
    }
    std::unique_ptr<ChildProcess> StartTray(const std::vector<std::string>& arguments,
                                            bool emulatedReceiver) {
        return Start(program_ / "vornex", arguments, emulatedReceiver);
    }

    // The first visible window whose name is `name`, or empty.
    [[nodiscard]] std::string VisibleWindow(const std::string& name) const {
        const test::ToolResult found = test::RunTool(
            "/usr/bin/env", "DISPLAY=" + server_.Display() +
                                " xdotool search --onlyvisible --name '^" + name + "$'");
        if (found.exitCode != 0) return {};
        return found.out.substr(0, found.out.find('\n'));
    }
    void Close(const std::string& window) const {
        AskToClose(server_.Display(), static_cast<xcb_window_t>(std::stoul(window)));
    }

  private:
    test::XServer server_{test::XServer::WindowManager::kOpenbox, {"LD_PRELOAD="}};
    test::SessionBus bus_{{"LD_PRELOAD="}};
    test::TempFolder program_;
    test::TempFolder runtime_;
    test::TempFolder home_;
    test::TempFolder logs_;
    [[nodiscard]] std::string ReadLog(const std::string& name) const {
        std::ifstream in(logs_ / name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::unique_ptr<ChildProcess> tray_;
    bool docked_ = false;
    int started_ = 0;
};

std::size_t OutCount(test::ReceiverEmulator& emulator) {
    std::size_t count = 0;
    for (const std::string& line : emulator.Trace())
        count += line.rfind("out ", 0) == 0 ? 1 : 0;
    return count;
}

// After kIdle; nothing when the program ended meanwhile.
std::optional<Memory> IdleMemory(ChildProcess& program) {
    std::this_thread::sleep_for(kIdle);
    if (!program.Running()) return std::nullopt;
    return MemoryOf(program.Pid());
}

void BM_TrayMemory(benchmark::State& state) {
    for (auto _ : state) {
        TrayDesktop desktop;
        if (const std::string missing = desktop.Missing(); !missing.empty()) {
            state.SkipWithError(missing.c_str());
            return;
        }
        const fs::path minimal = fs::path(VORNEX_BENCH_DIR) / "vornex_minimal_tray";
        const auto reference = desktop.Start(minimal, {test::ProgramFolder().string()}, false);
        const std::optional<Memory> qt = IdleMemory(*reference);
        reference->Signal(SIGTERM);

        const auto idle = desktop.StartTray({"Hide"}, false);
        const std::optional<Memory> tray = IdleMemory(*idle);
        idle->Signal(SIGTERM);
        idle->WaitForExit(10000);

        test::ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
        emulator.Plug(false);
        const auto connected = desktop.StartTray({"Hide"}, true);
        const bool downloaded = PollUntil([&] { return OutCount(emulator) >= 15; }, 30000);
        const auto show = desktop.StartTray({}, true);  // a second start shows the window
        std::string window;
        const bool shown =
            PollUntil([&] { return !(window = desktop.VisibleWindow(kTitle)).empty(); }, 30000);
        if (shown) desktop.Close(window);
        const bool hidden = PollUntil([&] { return desktop.VisibleWindow(kTitle).empty(); }, 10000);
        const std::optional<Memory> afterShow = IdleMemory(*connected);
        if (!qt || !tray || !downloaded || !shown || !hidden || !afterShow) {
            state.SkipWithError("a program ended early, or the window was not shown and closed");
            return;
        }
        state.counters["qt_tray_rss_MB"] = qt->residentMB;
        state.counters["qt_tray_anon_MB"] = qt->anonymousMB;
        state.counters["idle_rss_MB"] = tray->residentMB;
        state.counters["idle_anon_MB"] = tray->anonymousMB;
        state.counters["shown_once_rss_MB"] = afterShow->residentMB;
        state.counters["shown_once_anon_MB"] = afterShow->anonymousMB;
    }
}
BENCHMARK(BM_TrayMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vornex::bench

int main(int argc, char** argv) {
    if (const auto skip = vornex::test::ReceiverEmulator::RestartUnderUmockdev(argv)) return *skip;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
