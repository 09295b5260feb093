/*
 * Runs an AppCore against the emulated receiver and records what it reports, for comparison with
 * the same arrival on the in-process simulator. StartCore must come before PlugAndArrive, which
 * waits for the connection count that the core's signal raises. Both arrival paths wait within a
 * limit; when it passes, the fixture throws, while the simulated trace is returned as it stands.
 */
#include "hidraw/HidrawFixture.h"

#include <stdexcept>

#include "config/ReceiverIds.h"
#include "core/SimulatedSetup.h"
#include "platform/pointer/MemoryPointerBackend.h"

namespace vornex::test {

HidrawFixture::HidrawFixture() : emulator(kDefaultReceiverVid, kDefaultReceiverPid) {}

HidrawFixture::~HidrawFixture() {
    // The core goes first: its callbacks write to members declared after it, which would otherwise
    // be destroyed before it.
    core.reset();
}

void HidrawFixture::StartCore() {
    core = std::make_unique<AppCore>(
        folder.path(),
        CoreBackends{MakeSystemHidBackend(), std::make_unique<MemoryPointerBackend>(),
                     [this](const std::string& line) { coreTrace.push_back(line); }});
    QObject::connect(core.get(), &AppCore::receiverConnected, [this] { ++connections; });
    QObject::connect(core.get(), &AppCore::receiverRemoved, [this] { ++removals; });
    QObject::connect(core.get(), &AppCore::downloadFinished,
                     [this](const DownloadResult& result) { downloads.push_back(result); });
    core->StartDeviceLink();
}

void HidrawFixture::PlugAndArrive() {
    const int before = connections;
    emulator.Plug();
    if (!RunUntil([&] { return connections > before; }, 10000)) {
        throw std::runtime_error("the receiver did not connect");
    }
}

std::vector<std::string> SimulatedArrivalTrace(const std::function<void(AppCore&)>& prepare) {
    TempFolder folder;
    SimulatedSetup setup(folder.path());
    if (prepare) prepare(setup.Core());
    bool arrived = false;
    QObject::connect(&setup.Core(), &AppCore::receiverConnected, [&arrived] { arrived = true; });
    setup.Core().StartDeviceLink();
    setup.Receiver().Plug();
    RunUntil([&arrived] { return arrived; }, 10000);
    return setup.Receiver().Trace();
}

}  // namespace vornex::test
