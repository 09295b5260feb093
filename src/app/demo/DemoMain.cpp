// vornex-demo: the utility with the simulated receiver plugged in and the
// desktop's pointer settings kept in memory, so every window can be tried
// without the mouse.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/demo/SimulatedMouseWindow.h"
#include "app/shell/ProcessEntry.h"
#include "app/shell/Shell.h"
#include "bus/BusNames.h"
#include "platform/instance/InstanceLock.h"
#include "platform/pointer/MemoryPointerBackend.h"
#include "sim/SimHidBackend.h"
#include "sim/SimReceiver.h"

namespace vornex {
namespace {

constexpr char kUsage[] =
    "usage: vornex-demo [--hide] [--trace FILE] [Destroy | Hide]\n"
    "  --hide        start in the tray (as \"Hide\")\n"
    "  --trace FILE  write every report between the program and the simulated mouse\n";

// The entries of rest are views, not copies: the argument text must outlive this struct.
struct DemoOptions {
    bool hide = false;
    QString traceFile;
    std::vector<std::string_view> rest;
};

// Words without leading dashes are collected in order for ParseStartMode; an unknown option gives
// nullopt, which main answers with the usage text. A --trace in last place has no file to take, so
// it falls through to the "--" case and is refused as well.
std::optional<DemoOptions> ParseDemoOptions(std::span<const std::string_view> arguments) {
    DemoOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--hide") {
            options.hide = true;
        } else if (arguments[i] == "--trace" && i + 1 < arguments.size()) {
            // Moving the index on here consumes the file name, whatever it looks like: "--trace
            // --hide" writes to a file called --hide and does not hide the window.
            const std::string_view file = arguments[++i];
            options.traceFile = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
        } else if (arguments[i].starts_with("--")) {
            return std::nullopt;
        } else {
            options.rest.push_back(arguments[i]);
        }
    }
    return options;
}

// The demo has an instance of its own, apart from the real program's.
QString DemoInstanceFolder() {
    // An empty string stands for failure, whether the runtime folder is missing or the subfolder
    // cannot be made.
    Result<QString> runtime = InstanceFolder();
    if (!runtime) return {};
    const QString folder = runtime.Value() + QStringLiteral("/vornex-demo");
    if (!QDir().mkpath(folder)) return {};
    // mkpath also succeeds on a folder that already exists, so the owner-only mode is set again at
    // every start.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

}  // namespace
}  // namespace vornex

int main(int argc, char** argv) {
    using namespace vornex;
    // Counted as the user gave them: QApplication takes its own options out of argv.
    const std::vector<std::string_view> arguments = ArgumentsOf(argc, argv);
    QApplication app(argc, argv);
    const std::optional<DemoOptions> options = ParseDemoOptions(arguments);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    // Declared ahead of setup, whose trace callback refers to it; stays null without --trace, and
    // then no callback is installed.
    std::unique_ptr<QFile> trace;
    if (!options->traceFile.isEmpty()) {
        trace = std::make_unique<QFile>(options->traceFile);
        if (!trace->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            std::fprintf(stderr, "vornex-demo: cannot write %s\n", qPrintable(options->traceFile));
            return 1;
        }
    }

    // Takes config.ini's identity before it is plugged in.
    SimReceiver receiver(0, 0, 0x0123);
    // Empty until afterStartup fills it. It is declared after the receiver because the window
    // keeps a reference to it and has to go first.
    std::unique_ptr<SimulatedMouseWindow> mouseWindow;
    ProcessSetup setup;
    // --hide wins over the plain words: with "--hide Destroy" the mode is Hide and Destroy is not
    // looked at.
    setup.mode = options->hide ? StartMode::Hide : ParseStartMode(options->rest);
    setup.instanceFolder = DemoInstanceFolder();
    setup.busName = QString::fromLatin1(bus::kDemoServiceName);
    setup.makeBackends = [&] {
        CoreBackends backends{std::make_unique<SimHidBackend>(receiver),
                              std::make_unique<MemoryPointerBackend>(),
                              {}};
        if (trace) {
            backends.trace = [&trace](const std::string& line) {
                trace->write(line.data(), static_cast<qint64>(line.size()));
                trace->write("\n", 1);
                // Flushed line by line, so the file can be followed while the demo runs and keeps
                // its last reports if the process dies.
                trace->flush();
            };
        }
        return backends;
    };
    // The order matters: the window exists before the receiver is plugged in, so its button
    // follows the change, and the identity comes from the loaded configuration, which is there
    // only once the shell is up.
    setup.afterStartup = [&](Shell& shell) {
        mouseWindow = std::make_unique<SimulatedMouseWindow>(receiver);
        QObject::connect(mouseWindow.get(), &SimulatedMouseWindow::configWindowRequested,
                         mouseWindow.get(), [&shell] { shell.ShowConfigWindow(true, false); });
        QAction* item = shell.Tray().Menu().addAction(QStringLiteral("Simulated mouse"));
        // addAction has put the item at the end of the menu; inserting the same action again moves
        // it in front of Exit instead of adding a second entry.
        shell.Tray().Menu().insertAction(&shell.Tray().ExitAction(), item);
        QObject::connect(item, &QAction::triggered, mouseWindow.get(), [&mouseWindow] {
            mouseWindow->show();
            mouseWindow->raise();
        });
        mouseWindow->move(16, 16);
        mouseWindow->show();
        receiver.SetIdentity(shell.Core().Config().vid, shell.Core().Config().pid);
        receiver.Plug();
    };
    const int code = RunProcess(app, setup);
    // The window is destroyed while the application and the receiver it refers to still exist.
    mouseWindow.reset();
    return code;
}
