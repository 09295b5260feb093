// The real program as a process: start-up until it listens for a second
// start (start-up complete), its CPU time by then, and, idle, its resident
// memory and how often its threads wake up.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/BenchFolder.h"
#include "support/DemoHome.h"
#include "support/TempFolder.h"
#include "support/XServer.h"

extern char** environ;

namespace vornex::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Sum over the process's threads of a per-thread figure from /proc.
template <typename Read>
double SumOverThreads(pid_t pid, Read read) {
    double sum = 0;
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        sum += read(task.path());
    }
    return sum;
}

double CpuSeconds(pid_t pid) {
    return SumOverThreads(pid, [](const fs::path& task) {
        std::ifstream in(task / "schedstat");
        double ns = 0;
        in >> ns;
        return ns / 1e9;
    });
}

// User and system time of the whole process, also of its threads that have
// ended (the pictures' decoders), to the clock tick.
double ProcessCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) ticks += std::stod(field);  // utime, stime
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ContextSwitches(pid_t pid) {
    return SumOverThreads(pid, [](const fs::path& task) {
        std::ifstream in(task / "status");
        std::string line;
        double switches = 0;
        while (std::getline(in, line)) {
            if (line.find("ctxt_switches:") != std::string::npos) {
                switches += std::stod(line.substr(line.find(':') + 1));
            }
        }
        return switches;
    });
}

double ResidentMegabytes(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// vornex-demo started in the tray with a runtime folder of its own; by
// default the build's, with `environment` entries added to the bench's.
class DemoProcess {
  public:
    explicit DemoProcess(const fs::path& runtime,
                         std::string program = VORNEX_BENCH_PROGRAM_DIR "/vornex-demo",
                         const std::vector<std::string>& environment = {}) {
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        socket_ = runtime / "vornex-demo" / "VORNEX-wireless-mouse-Semaphore.socket";
        std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                        "XDG_RUNTIME_DIR=" + runtime.string()};
        env.insert(env.end(), environment.begin(), environment.end());
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('=') + 1);
            const bool replaced = std::any_of(
                env.begin(), env.end(), [&](const std::string& e) { return e.starts_with(name); });
            if (!replaced) {
                env.push_back(entry);
            }
        }
        environment_ = std::move(env);
        program_ = std::move(program);
        started_ = Clock::now();
        pid_ = Spawn({"--hide"});
    }
    ~DemoProcess() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    DemoProcess(const DemoProcess&) = delete;
    DemoProcess& operator=(const DemoProcess&) = delete;

    // Seconds until the instance listens, or a negative value after 10 s.
    double WaitForStartupComplete() const {
        while (!fs::exists(socket_)) {
            if (Clock::now() - started_ > std::chrono::seconds(10)) return -1;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return std::chrono::duration<double>(Clock::now() - started_).count();
    }
    [[nodiscard]] pid_t Pid() const { return pid_; }

    // A second start, which asks this one to show its window; returns once it ended.
    void AskToShow() {
        const pid_t second = Spawn({});
        int status = 0;
        if (second > 0) waitpid(second, &status, 0);
    }

  private:
    // The program with `arguments` in the environment made for it; its pid.
    pid_t Spawn(std::vector<std::string> arguments) {
        std::vector<char*> envp;
        for (std::string& entry : environment_)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::vector<char*> argv{program_.data()};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, program_.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
            return 0;
        return pid;
    }

    std::string program_;
    std::vector<std::string> environment_;
    pid_t pid_ = 0;
    fs::path socket_;
    Clock::time_point started_;
};

void BM_StartupToComplete(benchmark::State& state) {
    double cpu = 0;
    double processCpu = 0;
    for (auto _ : state) {
        BenchFolder runtime;
        DemoProcess demo(runtime.path());
        const double wall = demo.WaitForStartupComplete();
        if (wall < 0) {
            state.SkipWithError("the program did not complete its start-up");
            return;
        }
        cpu += CpuSeconds(demo.Pid());
        processCpu += ProcessCpuSeconds(demo.Pid());
        state.SetIterationTime(wall);
    }
    const double n = static_cast<double>(state.iterations());
    // The live threads' time to the nanosecond; all threads' to the tick.
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000 / n);
    state.counters["process_cpu_ms"] = benchmark::Counter(processCpu * 1000 / n);
}
BENCHMARK(BM_StartupToComplete)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Resident memory and thread wake-ups of the program idle in the tray with
// the mouse connected.
// Thread wake-ups and memory of a demo idle in the tray after its first download.
void MeasureIdle(benchmark::State& state, const DemoProcess& demo) {
    if (demo.WaitForStartupComplete() < 0) {
        state.SkipWithError("the program did not complete its start-up");
        return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the first download settles
    const double before = ContextSwitches(demo.Pid());
    constexpr int kIdleSeconds = 3;
    std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds));
    state.counters["wakeups_per_s"] = (ContextSwitches(demo.Pid()) - before) / kIdleSeconds;
    state.counters["rss_MB"] = ResidentMegabytes(demo.Pid());
}

void BM_IdleProgram(benchmark::State& state) {
    for (auto _ : state) {
        BenchFolder runtime;
        DemoProcess demo(runtime.path());
        MeasureIdle(state, demo);
    }
}
BENCHMARK(BM_IdleProgram)->Iterations(1)->Unit(benchmark::kSecond);

// The first show from the tray: the CPU time the program spends on it, from
// the show request of a second start until it is idle again. What a window
// never shown leaves undone (decoding, painting, fonts, text fitting) lands here.
void BM_FirstShowFromTray(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        BenchFolder runtime;
        DemoProcess demo(runtime.path());
        if (demo.WaitForStartupComplete() < 0) {
            state.SkipWithError("the program did not complete its start-up");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));  // the first download settles
        const double before = ProcessCpuSeconds(demo.Pid());
        demo.AskToShow();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        cpu += ProcessCpuSeconds(demo.Pid()) - before;
    }
    // All threads' time, the pictures' decoders too, to the clock tick.
    state.counters["process_cpu_ms"] =
        benchmark::Counter(cpu * 1000 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FirstShowFromTray)->Iterations(10)->Unit(benchmark::kSecond);

// The same with game profiles on, following the front window of an X server
// with a window manager.
void BM_IdleProgramWithGameProfiles(benchmark::State& state) {
    for (auto _ : state) {
        test::XServer x(test::XServer::WindowManager::kOpenbox);
        if (x.Display().empty()) {
            state.SkipWithError("Xvfb with openbox did not start");
            return;
        }
        test::TempFolder home;
        const fs::path program = test::CopiedProgramFolder(home);
        home.Write("program/config.ini", "[Setting]\nGameProfiles=1\n");
        BenchFolder runtime;
        DemoProcess demo(runtime.path(), (program / "vornex-demo").string(),
                         {"DISPLAY=" + x.Display(),
                          // No bus started behind the bench's back for the display.
                          "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (home / "no-bus").string()});
        MeasureIdle(state, demo);
    }
}
BENCHMARK(BM_IdleProgramWithGameProfiles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vornex::bench
