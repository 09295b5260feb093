// The second start's requests, timed where the tests only check their order:
// how long "Destroy" takes to end an instance that obeys, and how long a start
// takes to give up on an instance that does not listen yet.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <array>
#include <thread>

#include "platform/instance/InstanceClient.h"
#include "platform/instance/InstanceLock.h"
#include "platform/instance/LocalChannel.h"
#include "support/BenchFolder.h"

namespace {

using namespace vornex;

// A child that listens at `path` and ends as soon as any peer has sent a request.
pid_t StartObeyingInstance(const std::string& path) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    Result<local_channel::Socket> listener = local_channel::Listen(path);
    if (!listener) ::_exit(2);
    for (;;) {
        std::optional<local_channel::Socket> peer = local_channel::Accept(listener.Value());
        if (!peer) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        std::array<std::uint8_t, kInstanceRequestSize> buffer{};
        for (;;) {
            std::size_t count = 0;
            const auto read = local_channel::ReadSome(*peer, buffer, count);
            if (read == local_channel::ReadResult::kEnd ||
                read == local_channel::ReadResult::kError)
                ::_exit(0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
}

void BM_DestroyEndsAnObeyingInstance(benchmark::State& state) {
    const bench::BenchFolder folder;
    const QString instanceFolder = QString::fromStdString(folder.path().string());
    const std::string path = QFile::encodeName(InstanceSocketPath(instanceFolder)).toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        ::unlink(path.c_str());
        const pid_t instance = StartObeyingInstance(path);
        while (::access(path.c_str(), F_OK) != 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        state.ResumeTiming();
        (void)SignalRunningInstance(instanceFolder, true, [](const std::string&) {});
        state.PauseTiming();
        ::waitpid(instance, nullptr, 0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DestroyEndsAnObeyingInstance)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SecondStartWithoutAListener(benchmark::State& state) {
    const bench::BenchFolder folder;
    const QString instanceFolder = QString::fromStdString(folder.path().string());
    for (auto _ : state) {
        (void)SignalRunningInstance(instanceFolder, true, [](const std::string&) {});
        (void)SignalRunningInstance(instanceFolder, false, [](const std::string&) {});
    }
}
BENCHMARK(BM_SecondStartWithoutAListener)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
