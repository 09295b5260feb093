// Writing a profile into the simulated receiver with zero echo latency. The
// download cannot be faster than its mandated pauses (100 ms after every 'S'
// and 'R', and the 100 ms pause after the buttons); the counters show how far
// the wall time lies above that floor and how much CPU the waits burn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "core/SimulatedSetup.h"
#include "profiles/KeyCodes.h"
#include "support/BenchDownload.h"

namespace vornex {
namespace {

constexpr double kPauseMs = 100.0;

QCoreApplication& Application() {
    static int argc = 1;
    static char name[] = "vornex_device_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each download also saves the five profile files, flushed to the disk. A
// memory-backed folder, where there is one, shows the link without the disk.
std::filesystem::path BenchFolder(bool onDisk) {
    const std::filesystem::path shm = "/dev/shm";
    std::error_code error;
    const bool inMemory = !onDisk && std::filesystem::is_directory(shm, error);
    return (inMemory ? shm : std::filesystem::temp_directory_path()) /
           ("vornex-device-bench-" + std::to_string(::getpid()));
}

// The core on the simulated receiver, in a folder of its own, with the
// receiver taken as vornexctl takes it.
struct Bench {
    explicit Bench(bool onDisk)
        : folder(BenchFolder(onDisk)),
          setup((std::filesystem::create_directories(folder), folder)),
          core(setup.Core()) {
        setup.Receiver().Plug();
        core.Controller().Rescan();
        core.Link().CheckOutReceiver();
        core.StartDeviceLink();
    }
    ~Bench() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    SimulatedSetup setup;
    AppCore& core;
};

void SevenLongMacros(ProfileRecord& record) {
    for (ButtonAssignment& button : record.buttons) {
        ActionRecord& action = button.action;
        action.singleKey = kKeyNone;
        ClearEvents(action.events);
        for (int i = 0; i < EventList::kMaxEvents; ++i) {
            AppendEvent(action.events, static_cast<std::uint8_t>(kKeyA + i / 2), i % 2 == 0);
        }
    }
}

void RunDownloads(benchmark::State& state, bool macros, bool onDisk) {
    Application();
    Bench bench(onDisk);
    if (macros) {
        ProfileRecord record = bench.core.Profiles().Selected();
        SevenLongMacros(record);
        bench.core.Profiles().ReplaceSelected(record);
    }
    // Every button ends in one 'S' or one 'R'; then the sleep after them.
    const double floorMs = (ProfileRecord::kButtonCount + 1) * kPauseMs;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuSeconds();
        const DownloadResult result = bench::ApplyAndWait(bench.core);
        cpuSeconds += ProcessCpuSeconds() - cpuStart;
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (!result.Succeeded()) state.SkipWithError("failed");
    }
    const double n = static_cast<double>(state.iterations());
    const double wallMs = wallSeconds * 1000.0 / n;
    state.counters["commands"] = static_cast<double>(bench.setup.Receiver().CommandCount()) / n;
    state.counters["floor_ms"] = floorMs;
    state.counters["wall_ms"] = wallMs;
    state.counters["over_floor_pct"] = 100.0 * (wallMs - floorMs) / floorMs;
    state.counters["cpu_ms"] = cpuSeconds * 1000.0 / n;
    state.counters["cpu_pct_of_wall"] = 100.0 * cpuSeconds / wallSeconds;
}

void BM_DownloadDefaultProfile(benchmark::State& state) {
    RunDownloads(state, false, false);
}
void BM_DownloadSevenLongMacros(benchmark::State& state) {
    RunDownloads(state, true, false);
}
void BM_DownloadSevenLongMacrosSavedToDisk(benchmark::State& state) {
    RunDownloads(state, true, true);
}

// Ten battery events a millisecond into the link while a 10 ms timer stands
// for the interface: how many events and how many of its ticks a second.
void BM_BatteryFloodAgainstTheInterfaceTimer(benchmark::State& state) {
    Application();
    Bench bench(false);
    double events = 0;
    double ticks = 0;
    double seconds = 0;
    for (auto _ : state) {
        QTimer ui;
        QObject::connect(&ui, &QTimer::timeout, [&ticks] { ++ticks; });
        ui.start(10);
        QTimer flood;
        flood.setTimerType(Qt::PreciseTimer);
        QObject::connect(&flood, &QTimer::timeout, [&] {
            for (int i = 0; i < 10; ++i, ++events)
                bench.setup.Receiver().SendBattery(static_cast<std::uint8_t>(200 + i));
        });
        flood.start(1);
        QEventLoop second;
        QTimer::singleShot(1000, &second, &QEventLoop::quit);
        const auto start = std::chrono::steady_clock::now();
        second.exec();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["events_per_s"] = events / seconds;
    state.counters["ui_ticks_per_s"] = ticks / seconds;
}

BENCHMARK(BM_DownloadDefaultProfile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DownloadSevenLongMacros)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_BatteryFloodAgainstTheInterfaceTimer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_DownloadSevenLongMacrosSavedToDisk)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
}  // namespace vornex
