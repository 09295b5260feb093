#pragma once

#include <QString>
#include <functional>
#include <span>
#include <string_view>

#include "app/shell/StartMode.h"
#include "core/AppCore.h"

class QApplication;

namespace vornex {

class Shell;

// What the real program and the demo do differently.
struct ProcessSetup {
    StartMode mode = StartMode::Normal;
    // The HID and pointer backends of the core.
    std::function<CoreBackends()> makeBackends;
    // Runs once start-up has completed, before the event loop.
    std::function<void(Shell&)> afterStartup;
    // Where the instance lock and socket live; empty: the user's runtime folder.
    QString instanceFolder;
    // The name the utility takes on the session bus; empty: not offered there.
    QString busName;
};

// Process entry: reads the settings, builds the shell (start-up), runs the
// event loop until Exit, a close request or a termination signal, and ends
// through the shell's destroy path. An error that escapes is shown in a
// plain error box. Returns the exit code.
int RunProcess(QApplication& app, const ProcessSetup& setup);

// The command-line arguments after the program name, as UTF-8 views. Take them
// before QApplication removes its own options (-reverse, -style ...) from argv.
std::vector<std::string_view> ArgumentsOf(int argc, char** argv);

}  // namespace vornex
