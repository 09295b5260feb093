#include "app/shell/ProcessEntry.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>

#include "app/shell/Shell.h"
#include "app/shell/TerminationSignals.h"
#include "config/ProgramFolders.h"

namespace vornex {

namespace {

int ShowStartupError(const char* message) {
    QMessageBox::critical(nullptr, QString::fromUtf8(kProgramTitle), QString::fromUtf8(message));
    return 1;
}

}  // namespace

int RunProcess(QApplication& app, const ProcessSetup& setup) {
    app.setQuitOnLastWindowClosed(false);
    try {
        // Before the signals are caught: a signal still ends its error box.
        const Result<ProgramFolders> folders = ResolveProgramFolders(
            QCoreApplication::applicationDirPath().toStdString(), CurrentUserEnvironment());
        if (!folders) return ShowStartupError(folders.Reason().c_str());
        // Caught from the start, so that a signal during start-up still ends
        // the program through the shell's destroy path.
        TerminationSignals termination;
        // Until the shell takes over, a signal ends every loop that runs: the
        // box start-up shows ("No Skin Files!!", an error) closes and the start ends.
        const QMetaObject::Connection duringStartup =
            QObject::connect(&termination, &TerminationSignals::terminationRequested, &app,
                             [] { QCoreApplication::exit(0); });
        auto core = std::make_unique<AppCore>(folders.Value(), setup.makeBackends());
        Shell shell(std::move(core), {.mode = setup.mode,
                                      .programFolder = folders->programFolder,
                                      .instanceFolder = setup.instanceFolder,
                                      .busName = setup.busName});
        QObject::disconnect(duringStartup);
        if (!shell.StartupComplete()) return termination.Requested() ? 0 : shell.StartupExitCode();
        // Gone before the shell: no signal reaches a shell that is ending.
        QObject exitOnSignal;
        QObject::connect(&termination, &TerminationSignals::terminationRequested, &exitOnSignal,
                         [&shell] { shell.ExitClick(); });
        if (termination.Requested()) shell.ExitClick();
        if (setup.afterStartup && !shell.ExitMark()) setup.afterStartup(shell);
        // Exit may already have been chosen in an event handled before the loop runs.
        if (shell.ExitMark()) return 0;
        return QApplication::exec();
    } catch (const std::exception& error) {
        return ShowStartupError(error.what());
    }
}

std::vector<std::string_view> ArgumentsOf(int argc, char** argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

}  // namespace vornex
