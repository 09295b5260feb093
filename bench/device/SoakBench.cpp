// The real tray program on the receiver emulated under umockdev, for a long
// run: 1,000 profile switches through the bus and 200 unplug-and-plug cycles.
// Prints its memory (resident and anonymous), open files and threads at the
// start and at the end; nothing it holds should grow with the run. The program
// starts itself under umockdev-wrapper. Arguments: [switches] [plug cycles].
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bus/BusNames.h"
#include "bus/PrivateBus.h"
#include "config/ReceiverIds.h"
#include "hidraw/ReceiverEmulator.h"
#include "support/ChildProcess.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::ChildProcess;
using test::PollUntil;
using test::ReceiverEmulator;
using test::TempFolder;

// One reading of a process from /proc, memory in kB. UsageOf leaves -1 in a field that the status
// text lacks, and 0 in `fds` when the descriptor folder cannot be opened.
struct Usage {
    long rssKb = 0;
    long anonKb = 0;
    long fds = 0;
    long threads = 0;
};

// Finds the name with its colon; stol then skips the blanks and stops at the unit, so `VmRSS:
// 5120 kB` gives 5120. The first match counts, so `name` must not also be the tail of an earlier
// field's name.
long StatusField(const std::string& status, const std::string& name) {
    const auto at = status.find(name + ":");
    if (at == std::string::npos) return -1;
    return std::stol(status.substr(at + name.size() + 1));
}

Usage UsageOf(pid_t pid) {
    const fs::path proc = "/proc/" + std::to_string(pid);
    std::ifstream in(proc / "status");
    std::stringstream text;
    text << in.rdbuf();
    Usage usage;
    usage.rssKb = StatusField(text.str(), "VmRSS");
    usage.anonKb = StatusField(text.str(), "RssAnon");
    usage.threads = StatusField(text.str(), "Threads");
    std::error_code error;
    // Opening and stepping both report through `error`, so a process that ends during the count
    // stops the loop instead of throwing.
    for (fs::directory_iterator it(proc / "fd", error), end; !error && it != end;
         it.increment(error))
        ++usage.fds;
    return usage;
}

void Print(const char* when, const Usage& usage) {
    std::printf("%-28s RSS %7ld kB  anonymous %7ld kB  fds %4ld  threads %3ld\n", when, usage.rssKb,
                usage.anonKb, usage.fds, usage.threads);
    // Output to a pipe or file is buffered in blocks; the flush shows each reading while the long
    // run goes on.
    std::fflush(stdout);
}

// The program's bus object, once it answers.
class Utility {
  public:
    explicit Utility(QDBusConnection bus) : bus_(std::move(bus)) {}

    // Blocks for up to 20 seconds. A failure or a timeout comes back as an error message, not as
    // an exception, so callers have to look at the reply.
    QDBusMessage Call(const char* interface, const char* method, const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(bus::kServiceName), QString::fromLatin1(bus::kObjectPath),
            QString::fromLatin1(interface), QString::fromLatin1(method));
        call.setArguments(arguments);
        return bus_.call(call, QDBus::Block, 20000);
    }
    bool Connected() {
        const QDBusMessage reply =
            Call("org.freedesktop.DBus.Properties", "Get",
                 {QString::fromLatin1(bus::kInterface), QStringLiteral("Connected")});
        // Get wraps the property in a variant, hence the double unwrapping. An error reply has no
        // argument or one of another type, and both read as not connected, which lets callers poll
        // before the service exists.
        return !reply.arguments().isEmpty() &&
               reply.arguments().front().value<QDBusVariant>().variant().toBool();
    }
    // Writes `index` as Apply does; waits out a download that is still running.
    bool Select(unsigned index) {
        QDBusMessage reply;
        // Only the busy error repeats the call. Any other answer ends the polling, errors
        // included, so the type of the last reply decides the result; a program still busy at the
        // limit gives false.
        PollUntil(
            [&] {
                reply = Call(bus::kInterface, "SelectProfile", {index});
                return reply.errorName() != QString::fromLatin1(bus::kErrorBusy);
            },
            20000);
        return reply.type() == QDBusMessage::ReplyMessage;
    }

  private:
    QDBusConnection bus_;
};

// Returns 0 only when each counted step succeeded; the growth is printed but does not affect the
// result. Locals are destroyed in reverse order, so the child object goes before the folders, the
// bus and the emulator it was started with.
int Soak(int switches, int plugCycles) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    test::PrivateBus privateBus;
    TempFolder program;
    TempFolder runtime;
    TempFolder logs;
    // Replacing the mode with 0700 meets the XDG rule that a runtime folder is open to its owner
    // alone.
    fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
    for (const char* file :
         {"vornex", "config-set.ini", "Icon.ico", "IconLow.ico", "IconUnplug.ico"})
        fs::copy_file(test::ProgramFolder() / file, program / file);
    fs::create_directory_symlink(test::ProgramFolder() / "skins", program / "skins");
    ChildProcess vornex(program / "vornex", {"Hide"},
                        {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime.path().string(),
                         "GSETTINGS_BACKEND=memory",
                         "DBUS_SESSION_BUS_ADDRESS=" + privateBus.Address().toStdString()},
                        logs / "vornex.log");
    Utility utility(privateBus.Connect(QStringLiteral("soak")));
    if (!PollUntil([&] { return utility.Connected(); }, 60000)) {
        std::fprintf(stderr, "the program did not take the receiver:\n%s\n",
                     vornex.Output().c_str());
        return 1;
    }
    (void)utility.Select(0);  // the arrival's download has ended
    // The baseline comes after the first download, so what start-up and that download allocate
    // does not count as growth.
    const Usage start = UsageOf(vornex.Pid());
    Print("start", start);

    const auto began = std::chrono::steady_clock::now();
    int failed = 0;
    for (int i = 0; i < switches; ++i) {
        // Goes round the indexes 0 to 4, so i = 7 selects 2. Select waits while the download
        // before it still runs.
        if (!utility.Select(static_cast<unsigned>(i % 5))) ++failed;
    }
    Print(("after " + std::to_string(switches) + " switches").c_str(), UsageOf(vornex.Pid()));
    for (int i = 1; i <= plugCycles; ++i) {
        emulator.Unplug();
        // The loss must be seen before the receiver returns; otherwise the next wait could be met
        // by the old connection.
        if (!PollUntil([&] { return !utility.Connected(); }, 10000)) ++failed;
        emulator.Plug();
        if (!PollUntil([&] { return utility.Connected(); }, 10000)) ++failed;
        // A program that has ended also reads as not connected, so the unplug wait alone would not
        // notice it.
        if (!vornex.Running()) {
            std::fprintf(stderr, "the program ended after %d plug cycles:\n%s\n", i,
                         vornex.Output().c_str());
            return 1;
        }
        // With 200 cycles this prints at 25, 50 and so on up to 175; the reading after the loop
        // covers the last one.
        if (i % 25 == 0 && i < plugCycles) {
            Print(("  " + std::to_string(i) + " plug cycles").c_str(), UsageOf(vornex.Pid()));
        }
    }
    (void)utility.Select(0);  // the last arrival's download has ended
    // Profile 0 is selected again, as it was for the baseline, so the two readings compare like
    // with like.
    const Usage end = UsageOf(vornex.Pid());
    Print(("after " + std::to_string(plugCycles) + " plug cycles").c_str(), end);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf(
        "growth: RSS %+ld kB, anonymous %+ld kB, fds %+ld, threads %+ld; "
        "%d failed steps, %.0f s\n",
        end.rssKb - start.rssKb, end.anonKb - start.anonKb, end.fds - start.fds,
        end.threads - start.threads, failed, seconds);
    vornex.Signal(SIGTERM);
    (void)vornex.WaitForExit(10000);
    return failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vornex

int main(int argc, char** argv) {
    // A returned value is the exit code, and nothing below runs in that case.
    if (const auto skip = vornex::test::ReceiverEmulator::RestartUnderUmockdev(argv)) return *skip;
    QCoreApplication app(argc, argv);
    // atoi turns text that is no number into 0, which skips that phase: `0 50` runs only the plug
    // cycles.
    const int switches = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int plugCycles = argc > 2 ? std::atoi(argv[2]) : 200;
    return vornex::Soak(switches, plugCycles);
}
