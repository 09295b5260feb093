/*
 * Builds a core on an in-memory receiver and pointer backend, so that no real device is needed.
 */
#include "core/SimulatedSetup.h"

#include "sim/SimHidBackend.h"

namespace vornex {

CoreBackends SimulatedBackends(SimReceiver& receiver, CoreTraceSink trace) {
    return {std::make_unique<SimHidBackend>(receiver), std::make_unique<MemoryPointerBackend>(),
            std::move(trace)};
}

SimulatedSetup::SimulatedSetup(const std::filesystem::path& programFolder, CoreTraceSink trace)
    : SimulatedSetup(ProgramFolders{programFolder, programFolder}, std::move(trace)) {}

SimulatedSetup::SimulatedSetup(ProgramFolders folders, CoreTraceSink trace)
    : core_(std::move(folders), SimulatedBackends(receiver_, std::move(trace))) {
    // The cast holds because SimulatedBackends always supplies a MemoryPointerBackend.
    pointer_ = &static_cast<MemoryPointerBackend&>(core_.Pointer());
    // The receiver starts as 0, 0 because the configured identity can be read only once the core
    // exists.
    receiver_.SetIdentity(core_.Config().vid, core_.Config().pid);
}

}  // namespace vornex
