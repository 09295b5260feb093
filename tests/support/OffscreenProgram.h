#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/Shell.h"
#include "sim/SimReceiver.h"
#include "support/TempFolder.h"
#include "ui/window/MainWindow.h"

namespace vornex::test {

// Runs the event loop until `done` holds or `timeoutMs` passes.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 3000);

// The program in this process: a program folder of its own (the build's skins
// and icons, the shipped config-set.ini), the simulated receiver and in-memory
// pointer settings, and the shell after start-up. For tests and benchmarks.
class OffscreenProgram {
  public:
    // `trayAvailable` stands for the desktop's tray (the offscreen platform has none);
    // `languageSetting`, when given, is written into language.ini before the start.
    explicit OffscreenProgram(
        StartMode mode = StartMode::Normal,
        std::function<bool()> trayAvailable = [] { return true; },
        std::optional<int> languageSetting = std::nullopt);
    ~OffscreenProgram();
    OffscreenProgram(const OffscreenProgram&) = delete;
    OffscreenProgram& operator=(const OffscreenProgram&) = delete;

    // Plugs the receiver in; true once the arrival's download is done.
    bool PlugIn();
    // True once the link has let go of the receiver.
    bool Unplug();
    // The commands the mouse received since the last call, "53 00 FF A5 B5 00" each.
    std::vector<std::string> TakeSentCommands();

    // The configuration window of a start-up that completed.
    [[nodiscard]] MainWindow& Window() { return *shell->Window(); }

    TempFolder folder;
    SimReceiver receiver{0, 0, 0x0123};
    std::unique_ptr<Shell> shell;
};

}  // namespace vornex::test
