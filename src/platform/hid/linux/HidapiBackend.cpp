#include "platform/hid/linux/HidapiBackend.h"

#include <hidapi/hidapi.h>
#include <libudev.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QString>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/file/AtomicFile.h"
#include "platform/hid/InputHandoff.h"
#include "platform/hid/ReportDescriptor.h"

namespace vornex {
namespace {

constexpr int kReadTimeoutMs = 100;
constexpr std::size_t kMaxReportSize = 64;

// "/dev/hidraw3" -> its descriptor in sysfs.
std::optional<std::vector<TopLevelCollection>> ReadCollections(const std::string& devicePath) {
    const std::string node = std::filesystem::path(devicePath).filename().string();
    const auto bytes = ReadWholeFile(std::filesystem::path("/sys/class/hidraw") / node / "device" /
                                     "report_descriptor");
    if (!bytes) return std::nullopt;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    return ParseReportDescriptor({data, bytes->size()});
}

std::string Utf8(const wchar_t* text) {
    return text ? QString::fromWCharArray(text).toStdString() : std::string();
}

std::string ProductName(const hid_device_info* entry) {
    return Utf8(entry->product_string);
}

// How an unplugged hidraw node answers: reads fail with EIO, writes with
// ENODEV, poll() with a hang-up, which hidapi reports with errno untouched.
bool MeansUnplugged(int error) {
    return error == 0 || error == EIO || error == ENODEV;
}

// hidapi's own words for the last failure of `device` (nullptr: of an open).
std::string ErrorText(hid_device* device, const char* fallback) {
    std::string text = Utf8(hid_error(device));
    return text.empty() ? fallback : text;
}

// The library's own text may name no error at all ("Success") when the node
// went or changed under it: the system's error of the open, or else of a
// fresh look at the node, is the reason.
HidOpenFailure OpenFailureOf(const std::string& path, int openError) {
    int error = openError;
    if (error == 0 && ::access(path.c_str(), R_OK | W_OK) != 0) error = errno;
    if (error == 0) {
        return {HidOpenError::Failed, "the device changed while it was being opened"};
    }
    const bool refused = error == EACCES || error == EPERM;
    return {refused ? HidOpenError::AccessRefused : HidOpenError::Failed, std::strerror(error)};
}

std::vector<HidDeviceInfo> InfosOf(const hid_device_info* entry) {
    HidDeviceInfo base;
    base.path = entry->path;
    base.product = ProductName(entry);
    base.attributes = {entry->vendor_id, entry->product_id, entry->release_number};
    base.accessible = ::access(entry->path, R_OK | W_OK) == 0;
    const auto collections = ReadCollections(base.path);
    if (!collections || collections->empty()) {
        base.key = base.path + "#0";
        base.inputValueReportIds.reset();
        base.outputValueReportIds.reset();
        return {base};
    }
    std::vector<HidDeviceInfo> infos;
    for (std::size_t i = 0; i < collections->size(); ++i) {
        HidDeviceInfo info = base;
        info.key = base.path + "#" + std::to_string(i);
        ApplyCollection((*collections)[i], info);
        infos.push_back(std::move(info));
    }
    return infos;
}

// Reads on a thread of its own; each report waits there until the UI thread
// has handled it.
class HidapiConnection : public HidConnection {
  public:
    HidapiConnection(hid_device* device, HidInputSink sink)
        : device_(device), handoff_(std::move(sink)) {
        reader_ = std::thread([this] { ReadLoop(); });
    }

    ~HidapiConnection() override {
        handoff_.Close();
        reader_.join();
        hid_close(device_);
    }

    Result<std::size_t> Write(std::span<const std::uint8_t> report) override {
        errno = 0;
        const int written = hid_write(device_, report.data(), report.size());
        if (written >= 0) return static_cast<std::size_t>(written);
        if (errno != 0 && MeansUnplugged(errno)) ReportLoss();
        return Failure{ErrorText(device_, "the system refused the report")};
    }
    [[nodiscard]] bool Lost() const override { return lossReported_; }

  private:
    void ReadLoop() {
        std::uint8_t buffer[kMaxReportSize];
        while (!handoff_.Closed()) {
            errno = 0;
            const int count = hid_read_timeout(device_, buffer, sizeof buffer, kReadTimeoutMs);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                // Without udev's events (some containers) this is the only
                // sign of the removal.
                if (MeansUnplugged(errno)) ReportLoss();
                return;
            }
            if (count > 0) handoff_.HandOver(std::vector<std::uint8_t>(buffer, buffer + count));
        }
    }

    // Either thread; the controller hears of it once, on the UI thread.
    void ReportLoss() {
        if (lossReported_.exchange(true)) return;
        handoff_.Post([this] {
            // A copy: the handler closes this connection.
            const std::function<void()> lost = onLost;
            if (lost) lost();
        });
    }

    hid_device* device_;
    InputHandoff handoff_;
    std::atomic<bool> lossReported_ = false;
    std::thread reader_;
};

}  // namespace

struct HidapiBackend::Monitor {
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;

    ~Monitor() {
        notifier.reset();
        if (monitor) udev_monitor_unref(monitor);
        if (context) udev_unref(context);
    }
};

HidapiBackend::HidapiBackend() : monitor_(std::make_unique<Monitor>()) {
    hid_init();
    // Without a udev monitor (some containers) devices are still found by
    // scans; only hot-plug is missing.
    monitor_->context = udev_new();
    if (!monitor_->context) return;
    monitor_->monitor = udev_monitor_new_from_netlink(monitor_->context, "udev");
    if (!monitor_->monitor) return;
    udev_monitor_filter_add_match_subsystem_devtype(monitor_->monitor, "hidraw", nullptr);
    if (udev_monitor_enable_receiving(monitor_->monitor) < 0) return;
    monitor_->notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(monitor_->monitor),
                                                           QSocketNotifier::Read);
    QObject::connect(monitor_->notifier.get(), &QSocketNotifier::activated, [this] {
        while (udev_device* device = udev_monitor_receive_device(monitor_->monitor)) {
            udev_device_unref(device);
        }
        NotifyChange();
    });
}

HidapiBackend::~HidapiBackend() {
    monitor_.reset();
    hid_exit();
}

std::vector<HidDeviceInfo> HidapiBackend::Scan() {
    std::vector<HidDeviceInfo> infos;
    std::set<std::string> seen;
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* entry = list; entry; entry = entry->next) {
        if (!entry->path || !seen.insert(entry->path).second) continue;
        for (HidDeviceInfo& info : InfosOf(entry))
            infos.push_back(std::move(info));
    }
    hid_free_enumeration(list);
    return infos;
}

HidOpenResult HidapiBackend::Open(const HidDeviceInfo& info, HidInputSink sink) {
    errno = 0;
    hid_device* device = hid_open_path(info.path.c_str());
    if (!device) return OpenFailureOf(info.path, errno);
    return std::unique_ptr<HidConnection>(
        std::make_unique<HidapiConnection>(device, std::move(sink)));
}

std::unique_ptr<HidBackend> MakeSystemHidBackend() {
    return std::make_unique<HidapiBackend>();
}

}  // namespace vornex
