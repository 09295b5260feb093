#pragma once

#include <filesystem>

#include "core/AppCore.h"
#include "platform/pointer/MemoryPointerBackend.h"
#include "sim/SimReceiver.h"

namespace vornex {

// The simulated receiver and in-memory pointer settings behind the HID layer
// and the pointer backend.
[[nodiscard]] CoreBackends SimulatedBackends(SimReceiver& receiver, CoreTraceSink trace = {});

// A core on the simulated receiver, for tests, vornexctl --sim and the demo.
// The receiver takes the identity config.ini asks for and starts unplugged;
// plug it, unplug it and send its events through Receiver().
class SimulatedSetup {
  public:
    explicit SimulatedSetup(const std::filesystem::path& programFolder, CoreTraceSink trace = {});
    explicit SimulatedSetup(ProgramFolders folders, CoreTraceSink trace = {});
    SimulatedSetup(const SimulatedSetup&) = delete;
    SimulatedSetup& operator=(const SimulatedSetup&) = delete;

    SimReceiver& Receiver() { return receiver_; }
    MemoryPointerBackend& Pointer() { return *pointer_; }
    AppCore& Core() { return core_; }

  private:
    // Declared first: the receiver outlives the core's connection to it.
    SimReceiver receiver_{0, 0};
    MemoryPointerBackend* pointer_ = nullptr;
    AppCore core_;
};

}  // namespace vornex
