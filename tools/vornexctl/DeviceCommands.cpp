/*
 * Lists the HID devices and writes a profile into the mouse, on the real devices or a simulated
 * receiver. A download first offers the work to a running utility. Only when there is none does it
 * lock the data folder, build the core, load and select the profile, take the receiver and run an
 * event loop until the write has settled. Errors go to stderr and end in an exit code.
 */
#include "DeviceCommands.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "BusCommands.h"
#include "CommandLine.h"
#include "Folders.h"
#include "core/AppCore.h"
#include "core/SimulatedSetup.h"
#include "device/ReceiverIdentity.h"
#include "platform/instance/InstanceLock.h"

namespace vornex {
namespace {

int Usage(const char* problem, std::string_view usage) {
    return UsageError(problem, usage);
}

// Qt needs an application object for the event loop the waits run.
std::unique_ptr<QCoreApplication> MakeApplication() {
    // QCoreApplication keeps references to these, and the object outlives this function, so they
    // have to be static.
    static int argc = 1;
    static char name[] = "vornexctl";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

void PrintTraceLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Flushed per line, so the trace shows up at once even when stdout is a pipe.
    std::fflush(stdout);
}

// The core on the system's devices, or on the simulated receiver; nullptr
// (with the reason printed) when the settings files cannot be read.
class Session {
  public:
    // A failure leaves both pointers empty instead of throwing, so callers must test Core() before
    // using it. It needs the application object, because the folders are found from the
    // executable's path.
    Session(bool sim, bool trace) {
        const CoreTraceSink sink = trace ? CoreTraceSink(PrintTraceLine) : CoreTraceSink();
        const Result<ProgramFolders> folders = ToolDataFolders();
        if (!folders) {
            std::fprintf(stderr, "vornexctl: %s\n", folders.Reason().c_str());
            return;
        }
        try {
            if (sim) {
                sim_ = std::make_unique<SimulatedSetup>(folders.Value(), sink);
                // The simulated receiver is plugged in here, so the later rescan has a device to
                // find.
                sim_->Receiver().Plug();
            } else {
                real_ = std::make_unique<AppCore>(folders.Value(), SystemBackends(sink));
            }
        } catch (const StartupFailure& error) {
            std::fprintf(stderr, "vornexctl: %s\n", error.what());
        }
    }

    [[nodiscard]] AppCore* Core() { return sim_ ? &sim_->Core() : real_.get(); }

  private:
    std::unique_ptr<SimulatedSetup> sim_;
    std::unique_ptr<AppCore> real_;
};

// The last field is true only when the configuration reported no error for the receiver ids.
ReceiverIds IdsOf(const ConfigSettings& config) {
    return {config.vid, config.pid, config.receiverIdError.empty()};
}

void PrintDevice(const HidDevice& device, ReceiverIds ids) {
    const HidDeviceInfo& info = device.Info();
    const ReceiverCheck check = CheckReceiver(device, ids);
    std::printf("%s  %04X:%04X  usage %04X:%04X  in %u out %u  %s  %s", info.path.c_str(),
                info.attributes.vendorId, info.attributes.productId, info.caps.usagePage,
                info.caps.usage, info.caps.inputReportLength, info.caps.outputReportLength,
                info.product.c_str(), std::string(Describe(check)).c_str());
    // Most HID nodes belong to root; only the receiver's needs our rule.
    if (!info.accessible) {
        // Another vendor's device gets the plain note; a node with the receiver's ids also gets
        // the hint about the udev rule.
        std::printf(" (no permission to open it%s%s)",
                    check == ReceiverCheck::OtherVendorOrProduct ? "" : ": ",
                    check == ReceiverCheck::OtherVendorOrProduct ? "" : UdevRuleHint().c_str());
    }
    std::printf("\n");
}

struct DownloadOptions {
    bool sim = false;
    bool trace = false;
    int profile = -1;  // 0..4; -1 for the active one
    const char* importFile = nullptr;
};

// When the result is empty, `problem` has been set for the usage message. A repeated option
// overrides the earlier one.
std::optional<DownloadOptions> ParseDownloadOptions(std::span<char*> args, const char*& problem) {
    DownloadOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An option that needs a value but comes last matches no branch below and is reported as
        // incomplete.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--sim") {
            options.sim = true;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--profile" && hasValue) {
            const std::string_view text = args[++i];
            int n = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
            // The whole text must be a number in range: "5" is stored as index 4, while "5a" and
            // "0" are refused.
            if (error != std::errc() || end != text.data() + text.size() || n < 1 ||
                n > kProfileCount) {
                problem = "--profile takes a number from 1 to 5";
                return std::nullopt;
            }
            options.profile = n - 1;
        } else if (arg == "--import" && hasValue) {
            options.importFile = args[++i];
        } else {
            problem = "unknown or incomplete option";
            return std::nullopt;
        }
    }
    return options;
}

// The receiver is taken as at an arrival, but the download is the one of
// Apply, so the arrival's own download does not run.
bool TakeReceiver(AppCore& core) {
    core.Controller().Rescan();
    // On failure the loop below looks for receivers that are present but cannot be opened, and
    // prints a reason for each.
    if (core.Link().CheckOutReceiver()) return true;
    std::fprintf(stderr, "vornexctl: no receiver found\n");
    const ReceiverIds ids = IdsOf(core.Config());
    for (const HidDevicePtr& device : core.Controller().Devices()) {
        if (!IsReceiver(*device, ids)) continue;
        const std::string& reason = device->OpenFailure();
        // Accessible and without a recorded open failure: there is nothing to explain about this
        // device.
        if (device->Info().accessible && reason.empty()) continue;
        // The udev hint is added only when permissions are the cause, that is when the node is
        // inaccessible or opening it was refused.
        std::fprintf(
            stderr, "vornexctl: %s is the receiver but cannot be opened: %s%s%s\n",
            device->Info().path.c_str(), reason.empty() ? "" : reason.c_str(),
            reason.empty() ? "" : "; ",
            device->Info().accessible && !device->OpenRefused() ? "" : UdevRuleHint().c_str());
    }
    return false;
}

// Runs the event loop until the download and a deferred 125 Hz command
// ended, so the result covers both.
DownloadResult Download(AppCore& core) {
    core.StartDeviceLink();
    QEventLoop loop;
    QTimer& deferred = core.Link().Downloader().DeferredRateTimer();
    // Ends the loop only when the core is not busy, the downloader is idle and no deferred rate
    // command is pending. A pending one is not waited for once the mouse is disconnected.
    const auto endWhenSettled = [&] {
        if (!core.Busy() && core.Link().Downloader().Idle() &&
            (!deferred.isActive() || !core.Connected()))
            loop.quit();
    };
    QObject::connect(&core.Downloads(), &DownloadQueue::settled, &loop, endWhenSettled);
    // Losing the connection can be what makes the state settled, so it triggers the check as well.
    QObject::connect(&core, &AppCore::connectionChanged, &loop, endWhenSettled);
    // The check is posted to the loop rather than called directly: quit() before exec() has no
    // effect, so a callback that ran at once would leave the loop waiting.
    core.ApplyEdits([&](const DownloadResult&) { QTimer::singleShot(0, &loop, endWhenSettled); });
    loop.exec();
    return core.Link().Downloader().LastResult();
}

// Saving the files and writing the mouse can fail independently. Both problems are printed, and
// either one makes the exit code a failure.
int ReportDownload(const DownloadResult& result) {
    if (!result.profilesSaved) {
        std::fprintf(stderr, "vornexctl: the profile files could not be saved: %s\n",
                     result.saveError.c_str());
    }
    if (result.failed) {
        std::fprintf(stderr, "vornexctl: the mouse did not take the profile: %s\n",
                     Describe(*result.failed).c_str());
    }
    return result.Succeeded() && result.profilesSaved ? kExitOk : kExitFailed;
}

// The exit code of a download the running utility made or refused; nothing
// when no utility runs.
std::optional<int> ThroughRunningUtility(const DownloadOptions& options) {
    // The bus call passes only a profile index, so an import or a trace cannot be handed over;
    // with a utility running they are refused rather than done beside it.
    if (options.importFile || options.trace) {
        if (!UtilityRunning()) return std::nullopt;
        std::fprintf(stderr,
                     "vornexctl: the running utility writes the mouse; --import and --trace "
                     "need it ended first\n");
        return kExitFailed;
    }
    return DownloadThroughUtility(options.profile);
}

}  // namespace

// Only rescans and prints; it never checks out the receiver, so it takes no lock and does not ask
// for a running utility.
int RunDevicesCommand(std::span<char*> args) {
    if (!args.empty()) return Usage("devices takes no arguments", kDevicesUsage);
    const auto app = MakeApplication();
    Session session(false, false);
    AppCore* core = session.Core();
    if (!core) return kExitFailed;
    core->Controller().Rescan();
    const auto& devices = core->Controller().Devices();
    if (!core->Config().receiverIdError.empty())
        std::printf("%s\n", core->Config().receiverIdError.c_str());
    if (devices.empty()) std::printf("no HID devices\n");
    for (const HidDevicePtr& device : devices)
        PrintDevice(*device, IdsOf(core->Config()));
    return kExitOk;
}

int RunDownloadCommand(std::span<char*> args) {
    const char* problem = nullptr;
    const std::optional<DownloadOptions> options = ParseDownloadOptions(args, problem);
    if (!options) return Usage(problem, kDownloadUsage);

    const auto app = MakeApplication();
    if (!options->sim) {
        // Two writers on one receiver interleave their commands: while the
        // utility runs, it writes.
        const std::optional<int> code = ThroughRunningUtility(*options);
        if (code) return *code;
    }
    // Declared before the session so that it is destroyed after it: the folder stays locked while
    // the core exists.
    std::unique_ptr<InstanceLock> dataLock;
    if (!TakeDataFolder(dataLock)) return kExitFailed;
    Session session(options->sim, options->trace);
    AppCore* core = session.Core();
    if (!core) return kExitFailed;
    if (const Status loaded = core->LoadProfiles(); !loaded) {
        std::fprintf(stderr, "vornexctl: %s\n", loaded.Reason().c_str());
        return kExitFailed;
    }
    ProfileModel& profiles = core->Profiles();
    // The selection comes before the import, because the import replaces the selected profile.
    // Without --profile the index is -1 and the active profile is selected.
    profiles.Select(options->profile >= 0 ? options->profile : profiles.ActiveIndex());
    if (options->importFile) {
        const RecordFileStatus imported = profiles.ImportIntoSelected(options->importFile);
        if (!imported) {
            std::fprintf(stderr, "vornexctl: cannot import %s: %s\n", options->importFile,
                         imported.Reason().c_str());
            return kExitFailed;
        }
    }
    // The receiver is taken last, so a profile or import file that cannot be read ends the command
    // before the device is touched.
    if (!TakeReceiver(*core)) return kExitFailed;
    return ReportDownload(Download(*core));
}

}  // namespace vornex
