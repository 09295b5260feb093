#include "DeviceCommands.h"

#include <QCoreApplication>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "app/settings/Settings.h"
#include "device/DeviceLink.h"
#include "device/ReceiverIdentity.h"
#include "platform/hid/HidController.h"
#include "platform/hid/HidTrace.h"
#include "platform/pointer/MemoryPointerBackend.h"
#include "profiles/ProfileFiles.h"
#include "profiles/ProfileStore.h"
#include "sim/SimHidBackend.h"
#include "sim/SimReceiver.h"

namespace vornex {
namespace {

constexpr const char* kUdevRuleHint =
    "the udev rule 70-vornex-receiver.rules (from the build's packaging folder) grants it: copy "
    "it into /etc/udev/rules.d and plug the receiver in again";

int Usage(const char* problem, std::string_view usage) {
    return UsageError(problem, usage);
}

// Qt needs an application object for the event loop the waits run.
std::unique_ptr<QCoreApplication> MakeApplication() {
    static int argc = 1;
    static char name[] = "vornexctl";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

std::filesystem::path ProgramFolder() {
    return QCoreApplication::applicationDirPath().toStdString();
}

std::optional<ConfigSettings> ReadConfig(const SettingsFiles& settings) {
    try {
        return settings.ReadConfig();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vornexctl: %s\n", error.what());
        return std::nullopt;
    }
}

void PrintDevice(const HidDeviceInfo& info, ReceiverIds ids) {
    const HidDevice device(info);
    const ReceiverCheck check = CheckReceiver(device, ids);
    std::printf("%s  %04X:%04X  usage %04X:%04X  in %u out %u  %s  %s", info.path.c_str(),
                info.attributes.vendorId, info.attributes.productId, info.caps.usagePage,
                info.caps.usage, info.caps.inputReportLength, info.caps.outputReportLength,
                info.product.c_str(), std::string(Describe(check)).c_str());
    // Most HID nodes belong to root; only the receiver's needs our rule.
    if (!info.accessible) {
        std::printf(" (no permission to open it%s%s)",
                    check == ReceiverCheck::OtherVendorOrProduct ? "" : ": ",
                    check == ReceiverCheck::OtherVendorOrProduct ? "" : kUdevRuleHint);
    }
    std::printf("\n");
}

struct DownloadOptions {
    bool sim = false;
    bool trace = false;
    int profile = -1;  // 0..4; -1 for the active one
    const char* importFile = nullptr;
};

std::optional<DownloadOptions> ParseDownloadOptions(std::span<char*> args, const char*& problem) {
    DownloadOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--sim") {
            options.sim = true;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--profile" && hasValue) {
            const std::string_view text = args[++i];
            int n = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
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
class DownloadSession {
  public:
    DownloadSession(const DownloadOptions& options, const ConfigSettings& config,
                    const std::filesystem::path& folder)
        : settings_(folder),
          files_(folder),
          receiver_(config.vid, config.pid),
          pointer_(MakePointer(options.sim)),
          controller_(MakeBackend(options)),
          link_(controller_, {config.vid, config.pid},
                {config.thresholds.low, config.thresholds.high, config.batteryValidMin,
                 config.batteryValidMax},
                {store_, files_, settings_, *pointer_}),
          ids_{config.vid, config.pid} {
        if (options.sim) receiver_.Plug();
        store_.SetActiveIndex(config.currentProfile);
    }

    ProfileStore& Store() { return store_; }
    const ProfileFiles& Files() const { return files_; }
    const SettingsFiles& Settings() const { return settings_; }

    bool TakeReceiver() {
        controller_.Rescan();
        if (link_.CheckOutReceiver()) return true;
        std::fprintf(stderr, "vornexctl: no receiver found\n");
        for (const HidDevicePtr& device : controller_.Devices()) {
            if (!device->Info().accessible && IsReceiver(*device, ids_)) {
                std::fprintf(stderr, "vornexctl: %s is the receiver but cannot be opened: %s\n",
                             device->Info().path.c_str(), kUdevRuleHint);
            }
        }
        return false;
    }

    bool Download() {
        link_.SetStartupComplete(true);
        link_.DownloadProfile(true);
        QTimer& deferred = link_.Downloader().TimerDeviceReportRate125();
        while (deferred.isActive() && link_.Connected()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return link_.Downloader().LastDownloadSucceeded();
    }

  private:
    std::unique_ptr<PointerBackend> MakePointer(bool sim) {
        if (sim) return std::make_unique<MemoryPointerBackend>();
        return MakeDesktopPointerBackend();
    }

    std::unique_ptr<HidBackend> MakeBackend(const DownloadOptions& options) {
        std::unique_ptr<HidBackend> backend;
        if (options.sim) {
            backend = std::make_unique<SimHidBackend>(receiver_);
        } else {
            backend = MakeSystemHidBackend();
        }
        if (!options.trace) return backend;
        return std::make_unique<TracingHidBackend>(std::move(backend), [](const std::string& l) {
            std::printf("%s\n", l.c_str());
            std::fflush(stdout);
        });
    }

    SettingsFiles settings_;
    ProfileFiles files_;
    ProfileStore store_;
    SimReceiver receiver_;
    std::unique_ptr<PointerBackend> pointer_;
    HidController controller_;
    DeviceLink link_;
    ReceiverIds ids_;
};

}  // namespace

int RunDevicesCommand(std::span<char*> args) {
    if (!args.empty()) return Usage("devices takes no arguments", kDevicesUsage);
    const auto app = MakeApplication();
    const std::optional<ConfigSettings> config = ReadConfig(SettingsFiles(ProgramFolder()));
    if (!config) return kExitFailed;
    const std::unique_ptr<HidBackend> backend = MakeSystemHidBackend();
    const std::vector<HidDeviceInfo> infos = backend->Scan();
    if (infos.empty()) std::printf("no HID devices\n");
    for (const HidDeviceInfo& info : infos)
        PrintDevice(info, {config->vid, config->pid});
    return kExitOk;
}

int RunDownloadCommand(std::span<char*> args) {
    const char* problem = nullptr;
    const std::optional<DownloadOptions> options = ParseDownloadOptions(args, problem);
    if (!options) return Usage(problem, kDownloadUsage);

    const auto app = MakeApplication();
    const std::filesystem::path folder = ProgramFolder();
    const std::optional<ConfigSettings> config = ReadConfig(SettingsFiles(folder));
    if (!config) return kExitFailed;

    DownloadSession session(*options, *config, folder);
    ProfileStore& store = session.Store();
    int currentDpi = -1;
    try {
        currentDpi = session.Settings().ReadCurrentDpi();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vornexctl: %s\n", error.what());
        return kExitFailed;
    }
    store.SetCurrentDpiLevel(currentDpi);
    session.Files().LoadRecords(store, -1, currentDpi);
    store.Select(options->profile >= 0 ? options->profile : store.ActiveIndex());
    if (options->importFile) {
        const RecordFileStatus status = ImportIntoSelected(store, options->importFile);
        if (status != RecordFileStatus::Valid) {
            std::fprintf(stderr, "vornexctl: cannot import %s: %s\n", options->importFile,
                         std::string(Describe(status)).c_str());
            return kExitFailed;
        }
    }
    if (!session.TakeReceiver()) return kExitFailed;
    if (!session.Download()) {
        std::fprintf(stderr, "vornexctl: the mouse did not take the profile\n");
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace vornex
