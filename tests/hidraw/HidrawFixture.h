#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AppCore.h"
#include "device/DeviceTestSupport.h"
#include "hidraw/ReceiverEmulator.h"
#include "support/TempFolder.h"

namespace vornex::test {

// The receiver emulated under umockdev and the core on the system's HID
// layer (hidapi and udev), with in-memory pointer settings. The core's own
// report trace and its signals are kept.
class HidrawFixture {
  public:
    HidrawFixture();
    ~HidrawFixture();

    // Builds the core; its first scan and enumeration run in the event loop.
    void StartCore();
    // Plugs the receiver in and waits for the arrival's download to end.
    void PlugAndArrive();

    // Declared first: open nodes are closed before their emulator goes.
    ReceiverEmulator emulator;
    TempFolder folder;
    std::unique_ptr<AppCore> core;
    std::vector<std::string> coreTrace;
    int connections = 0;
    int removals = 0;
    std::vector<DownloadResult> downloads;
};

// The trace of the in-process simulated receiver for the same work: `prepare`
// edits a fresh core's store, then the arrival's download runs.
std::vector<std::string> SimulatedArrivalTrace(const std::function<void(AppCore&)>& prepare);

}  // namespace vornex::test
