// The real HID stack (hidapi's hidraw backend, the reader thread, udev)
// against the receiver emulated under umockdev, beside the in-process
// simulated receiver. The program starts itself under umockdev-wrapper.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <memory>

#include "config/ReceiverIds.h"
#include "core/SimulatedSetup.h"
#include "hidraw/ReceiverEmulator.h"
#include "platform/pointer/MemoryPointerBackend.h"
#include "support/BenchDownload.h"
#include "support/BenchFolder.h"

namespace vornex {
namespace {

using test::ReceiverEmulator;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The core on the system's HID layer with the emulated receiver taken.
struct HidrawCore {
    HidrawCore() : emulator(kDefaultReceiverVid, kDefaultReceiverPid) {
        emulator.Plug(false);
        core = std::make_unique<AppCore>(
            folder.path(),
            CoreBackends{MakeSystemHidBackend(), std::make_unique<MemoryPointerBackend>(), {}});
        core->Controller().Rescan();
        core->Link().CheckOutReceiver();
        core->StartDeviceLink();
    }
    ~HidrawCore() { core.reset(); }

    ReceiverEmulator emulator;
    bench::BenchFolder folder;
    std::unique_ptr<AppCore> core;
};

struct SimulatedCore {
    SimulatedCore() : setup(folder.path()) {
        setup.Receiver().Plug();
        setup.Core().Controller().Rescan();
        setup.Core().Link().CheckOutReceiver();
        setup.Core().StartDeviceLink();
    }
    bench::BenchFolder folder;
    SimulatedSetup setup;
};

double DownloadMs(AppCore& core, benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    if (!bench::ApplyAndWait(core).Succeeded()) state.SkipWithError("download failed");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Both downloads of the default profile in every iteration, so the ratio
// comes from one run on one machine load.
void BM_DefaultProfileHidrawAgainstSimulated(benchmark::State& state) {
    HidrawCore hidraw;
    SimulatedCore simulated;
    double hidrawMs = 0;
    double simulatedMs = 0;
    for (auto _ : state) {
        hidrawMs += DownloadMs(*hidraw.core, state);
        simulatedMs += DownloadMs(simulated.setup.Core(), state);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["hidraw_ms"] = hidrawMs / n;
    state.counters["simulated_ms"] = simulatedMs / n;
    state.counters["ratio"] = hidrawMs / simulatedMs;
}

// The mouse sends 125 battery reports a second through the node; the UI
// thread's CPU time per second of it (the reader thread's is not counted).
void BM_UiThreadCpuUnder125BatteryReportsASecond(benchmark::State& state) {
    HidrawCore hidraw;
    int handled = 0;
    BatteryGauge& gauge = hidraw.core->Link().Battery();
    gauge.onBatteryDisplay = [&handled, shown = gauge.onBatteryDisplay] {
        ++handled;
        shown();
    };
    hidraw.emulator.OnFirmware([](SimReceiver& mouse) {
        auto* flood = new QTimer(&mouse);
        flood->setTimerType(Qt::PreciseTimer);
        QObject::connect(flood, &QTimer::timeout, &mouse, [&mouse] { mouse.SendBattery(230); });
        flood->start(8);
    });
    double cpuSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        const int before = handled;
        const double cpuStart = ThreadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        QEventLoop second;
        QTimer::singleShot(1000, &second, &QEventLoop::quit);
        second.exec();
        cpuSeconds += ThreadCpuSeconds() - cpuStart;
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (handled - before < 100) state.SkipWithError("reports did not arrive");
    }
    hidraw.emulator.OnFirmware([](SimReceiver& mouse) {
        qDeleteAll(mouse.findChildren<QTimer*>(Qt::FindDirectChildrenOnly));
    });
    state.counters["reports_per_s"] = handled / wallSeconds;
    state.counters["ui_cpu_ms_per_s"] = 1000.0 * cpuSeconds / wallSeconds;
}

BENCHMARK(BM_DefaultProfileHidrawAgainstSimulated)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_UiThreadCpuUnder125BatteryReportsASecond)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace vornex

int main(int argc, char** argv) {
    if (const auto skip = vornex::test::ReceiverEmulator::RestartUnderUmockdev(argv)) return *skip;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
