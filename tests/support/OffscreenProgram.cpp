/*
 * Runs the whole program inside the test process on a simulated receiver. The constructor fills
 * the folder, builds the core on it and hands the core to the shell. PlugIn and Unplug then change
 * the receiver and run the event loop until the core has followed, and TakeSentCommands reads what
 * reached the receiver from its trace.
 */
#include "support/OffscreenProgram.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "core/SimulatedSetup.h"
#include "support/RunTool.h"

namespace vornex::test {
namespace {

// The skins are linked, while the settings file and the icons are copied.
void LinkProgramData(const std::filesystem::path& folder) {
    const std::filesystem::path shipped = ProgramFolder();
    std::filesystem::create_directory_symlink(shipped / "skins", folder / "skins");
    for (const char* file : {"config-set.ini", "Icon.ico", "IconLow.ico", "IconUnplug.ico"}) {
        std::filesystem::copy_file(shipped / file, folder / file);
    }
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Asked once more, so a condition met by the last events counts even when the time is up.
    return done();
}

OffscreenProgram::OffscreenProgram(StartMode mode, std::function<bool()> trayAvailable,
                                   std::optional<int> languageSetting) {
    // The folder has to be complete, language.ini included, before the core is built on it.
    LinkProgramData(folder.path());
    if (languageSetting) {
        folder.Write("language.ini",
                     "[Setting]\nLanguage=" + std::to_string(*languageSetting) + "\n");
    }
    auto core = std::make_unique<AppCore>(folder.path(), SimulatedBackends(receiver));
    // The identity comes from the configuration the core holds, so it is set after the core exists
    // and before the core is moved into the shell.
    receiver.SetIdentity(core->Config().vid, core->Config().pid);
    const QString instanceFolder = QString::fromStdString(folder.path().string());
    shell = std::make_unique<Shell>(std::move(core),
                                    ShellOptions{.mode = mode,
                                                 .programFolder = folder.path(),
                                                 .instanceFolder = instanceFolder,
                                                 .trayAvailable = std::move(trayAvailable),
                                                 .busName = {}});
}

OffscreenProgram::~OffscreenProgram() {
    // The shell goes first, while the receiver and the folder it was built on still exist.
    shell.reset();
}

bool OffscreenProgram::PlugIn() {
    // Counted before plugging in, so that commands from an earlier arrival cannot pass for this
    // one's.
    const int before = receiver.CommandCount();
    receiver.Plug();
    AppCore& core = shell->Core();
    // The arrival's download has run once the receiver took commands and
    // nothing is busy any more.
    return WaitUntil(
        [&] { return core.Connected() && !core.Busy() && receiver.CommandCount() > before; });
}

bool OffscreenProgram::Unplug() {
    receiver.Unplug();
    return WaitUntil([&] { return !shell->Core().Connected(); });
}

std::vector<std::string> OffscreenProgram::TakeSentCommands() {
    std::vector<std::string> sent;
    for (const std::string& line : receiver.Trace()) {
        // The prefix is seven characters long: "out 05 53 00 FF" becomes "53 00 FF". Other lines
        // are dropped with the trace.
        if (line.starts_with("out 05 ")) sent.push_back(line.substr(7));
    }
    receiver.ClearTrace();
    return sent;
}

}  // namespace vornex::test
