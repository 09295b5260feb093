#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PrivateBus.h"
#include "support/ChildProcess.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace vornex::test {

// vornexctl with `arguments`, talking to `privateBus`.
ToolResult Vornexctl(const PrivateBus& privateBus, const std::string& arguments);

// How many button programs ('S' commands) a trace holds.
int ButtonCommandsIn(const std::string& trace);

// vornex-demo on a private bus from a program folder of its own, hidden, its
// trace in home/trace. `prepare` fills the program folder before it starts;
// `environment` adds to the demo's.
struct DemoOnBus {
    explicit DemoOnBus(const std::vector<std::string>& environment = {},
                       const std::function<void(const std::filesystem::path&)>& prepare = {});

    // The demo has taken the mouse and finished its first download.
    bool Ready();
    // The end of the start-up download may still be under way: a script waits the same.
    ToolResult WhenNotBusy(const std::string& arguments);

    TempFolder home;
    PrivateBus privateBus;
    std::filesystem::path programFolder;
    ChildProcess demo;
};

}  // namespace vornex::test
