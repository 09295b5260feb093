// The commands that talk to the running utility, on a system without the
// session bus: they fail with that reason, and a download writes the receiver
// itself.
#include <cstdio>

#include "BusCommands.h"
#include "CommandLine.h"
#include "ProfileCommands.h"

namespace vornex {
namespace {

int Unreachable() {
    return Failure("this system offers no channel to a running utility (vornex or vornex-demo)");
}

}  // namespace

int RunStatusCommand(std::span<char*> args) {
    if (!args.empty()) return UsageError("status takes no arguments", kStatusUsage);
    return Unreachable();
}

int RunProfileUse(std::span<char*> args) {
    if (!ProfileUseIndex(args)) {
        return UsageError("profile use needs a profile number 1..5", kProfileUsage);
    }
    return Unreachable();
}

bool UtilityRunning() {
    return false;
}

std::optional<int> DownloadThroughUtility(int /*index*/) {
    return std::nullopt;
}

}  // namespace vornex
