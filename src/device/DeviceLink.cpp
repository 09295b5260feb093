#include "device/DeviceLink.h"

#include <QtGlobal>
#include <chrono>
#include <thread>

namespace vornex {

DeviceLink::DeviceLink(HidController& controller, ReceiverIds ids, BatteryCalibration battery,
                       DownloadServices services)
    : controller_(controller),
      ids_(ids),
      services_(services),
      channel_(context_),
      battery_(battery),
      downloader_(channel_, services) {
    controller_.onArrival = [this](const HidDevicePtr& d) { HidCtrlArrival(d); };
    controller_.onDeviceUnplug = [this](const HidDevicePtr& d) { HidCtrlDeviceUnplug(d); };
    controller_.onDeviceData = [this](const HidDevicePtr& d, std::uint8_t id,
                                      std::span<const std::uint8_t> data) {
        HidCtrlDeviceData(d, id, data);
    };
    battery_.onBatteryDisplay = [this] {
        if (events.batteryReading) events.batteryReading();
    };
    channel_.onRateRelease = [this] { downloader_.RateRelease(); };
    channel_.onBatteryReading = [this](std::uint8_t reading) { battery_.BatteryReading(reading); };
    // The mouse's own DPI button: the store remembers the level and takes it
    // into the active profile unless a profile operation is under way.
    channel_.onDpiLevelChanged = [this](std::uint8_t level) {
        services_.store.ApplyReportedDpiLevel(level);
    };
}

DeviceLink::~DeviceLink() {
    controller_.onArrival = nullptr;
    controller_.onDeviceUnplug = nullptr;
    controller_.onDeviceData = nullptr;
    Release();
}

void DeviceLink::Release() {
    if (context_.connected) controller_.CheckIn(context_.connected);
}

void DeviceLink::HidCtrlArrival(const HidDevicePtr& device) {
    if (!Active() || Connected()) return;
    if (!IsReceiver(*device, ids_)) return;
    if (!CheckOutReceiver()) return;
    // The reader of a freshly opened receiver needs this long to settle.
    std::this_thread::sleep_for(std::chrono::milliseconds(HidController::DevThreadSleepTime()));
    DownloadProfile(false);
    const bool first = firstConnectionPending_;
    firstConnectionPending_ = false;
    // A removal inside the download was reported already.
    if (Connected() && events.connected) events.connected(first);
}

DownloadResult DeviceLink::DownloadProfile(bool makeActive) {
    if (events.busyChanged) events.busyChanged(true);
    const DownloadResult result = downloader_.DownloadProfile(makeActive);
    if (events.busyChanged) events.busyChanged(false);
    if (events.downloadFinished) events.downloadFinished(result);
    return result;
}

bool DeviceLink::CheckOutReceiver() {
    if (context_.connected) controller_.CheckIn(context_.connected);
    context_.connected =
        controller_.CheckOutByCallback([this](const HidDevice& d) { return IsReceiver(d, ids_); });
    if (!context_.connected) {
        LogRefusedReceivers();
        return false;
    }
    downloader_.ResetConnectionState();
    battery_.ResetForConnection();
    return true;
}

void DeviceLink::LogRefusedReceivers() {
    for (const HidDevicePtr& device : controller_.Devices()) {
        const std::string& reason = device->OpenFailure();
        if (reason.empty() || !IsReceiver(*device, ids_)) continue;
        if (!refusedLogged_.insert(device->Info().key).second) continue;
        qWarning(
            "The receiver %s cannot be opened: %s. Access to it is granted by the udev rule "
            "70-vornex-receiver.rules (vornexctl devices says where it is).",
            device->Info().path.c_str(), reason.c_str());
    }
}

bool DeviceLink::HidCtrlEnumerate(const HidDevicePtr& device) {
    if (!Active()) return false;
    if (!IsReceiver(*device, ids_)) return true;
    HidCtrlArrival(device);
    return !Connected();
}

void DeviceLink::Enumerate() {
    controller_.Enumerate([this](const HidDevicePtr& d) { return HidCtrlEnumerate(d); });
}

void DeviceLink::HidCtrlDeviceUnplug(const HidDevicePtr& device) {
    if (!Active() || !device || device != context_.connected) return;
    controller_.CheckIn(context_.connected);
    downloader_.DropDeferredModeCommand();
    battery_.TimerBatteryFull().stop();
    if (events.removed) events.removed();
    Enumerate();
}

void DeviceLink::HidCtrlDeviceData(const HidDevicePtr& device, std::uint8_t reportId,
                                   std::span<const std::uint8_t> data) {
    if (!Active() || device != context_.connected || !Connected()) return;
    if (reportId != kReceiverReportId || data.size() != CommandChannel::kEventLength) return;
    std::array<std::uint8_t, CommandChannel::kEventLength> copy{};
    std::copy(data.begin(), data.end(), copy.begin());
    channel_.HandleDeviceEvent(copy);
}

}  // namespace vornex
