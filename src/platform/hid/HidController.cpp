#include "platform/hid/HidController.h"

#include <QTimer>
#include <algorithm>

namespace vornex {

HidController::HidController(std::unique_ptr<HidBackend> backend, QObject* parent)
    : QObject(parent), backend_(std::move(backend)) {
    backend_->SetChangeHandler([this] { Rescan(); });
    QTimer::singleShot(0, this, [this] { Rescan(); });
}

HidController::~HidController() {
    backend_->SetChangeHandler(nullptr);
    for (HidDevicePtr& device : devices_)
        device->connection_.reset();
}

void HidController::Rescan() {
    std::vector<HidDeviceInfo> found = backend_->Scan();
    std::erase_if(lostKeys_, [&](const std::string& key) {
        return std::none_of(found.begin(), found.end(),
                            [&](const HidDeviceInfo& i) { return i.key == key; });
    });
    std::erase_if(found, [&](const HidDeviceInfo& i) { return lostKeys_.contains(i.key); });
    // The list is brought up to date before any handler runs, so a handler
    // that waits for the mouse (and so rescans inside) sees a consistent list.
    std::vector<HidDevicePtr> gone;
    std::erase_if(devices_, [&](const HidDevicePtr& device) {
        const bool present = std::any_of(found.begin(), found.end(), [&](const HidDeviceInfo& i) {
            return i.key == device->info_.key;
        });
        if (!present) {
            device->pluggedIn_ = false;
            gone.push_back(device);
        }
        return !present;
    });
    std::vector<HidDevicePtr> arrived;
    for (HidDeviceInfo& info : found) {
        const auto known = std::find_if(devices_.begin(), devices_.end(),
                                        [&](const auto& d) { return d->info_.key == info.key; });
        if (known != devices_.end()) {
            // A device that could not be opened is offered again: its node may
            // be ready, or its access granted, by the change that led here.
            if (!(*known)->CheckedOut() && !(*known)->openFailure_.empty()) {
                (*known)->info_ = std::move(info);
                arrived.push_back(*known);
            }
            continue;
        }
        arrived.push_back(std::make_shared<HidDevice>(std::move(info)));
        devices_.push_back(arrived.back());
    }
    for (const HidDevicePtr& device : gone) {
        emit deviceUnplugged(device);
    }
    for (const HidDevicePtr& device : arrived) {
        if (device->pluggedIn_) emit deviceArrived(device);
    }
}

void HidController::Enumerate(const std::function<bool(const HidDevicePtr&)>& onEnumerate) {
    const std::vector<HidDevicePtr> snapshot = devices_;
    for (const HidDevicePtr& device : snapshot) {
        if (device->pluggedIn_ && !onEnumerate(device)) break;
    }
}

HidDevicePtr HidController::CheckOutByCallback(
    const std::function<bool(const HidDevice&)>& predicate) {
    const std::vector<HidDevicePtr> snapshot = devices_;
    for (const HidDevicePtr& device : snapshot) {
        if (device->CheckedOut() || !device->pluggedIn_ || !predicate(*device)) continue;
        std::weak_ptr<HidDevice> weak = device;
        HidOpenResult opened = backend_->Open(
            device->info_, [this, weak](std::span<const std::uint8_t> r) { Deliver(weak, r); });
        device->openFailure_ = opened.Reason();
        device->openRefused_ = !opened && opened.Error().kind == HidOpenError::AccessRefused;
        if (!opened) continue;
        device->connection_ = std::move(opened).Value();
        device->connection_->onLost = [this, weak] { Lose(weak); };
        return device;
    }
    return nullptr;
}

void HidController::CheckIn(HidDevicePtr& device) {
    if (device) device->connection_.reset();
    device.reset();
}

void HidController::Lose(std::weak_ptr<HidDevice> weak) {
    const HidDevicePtr lost = weak.lock();
    if (!lost || !lost->pluggedIn_) return;
    // Every collection of the node went with it. A scan that still lists
    // the node (its removal event is late or never comes) does not bring it
    // back; one that misses it ends that.
    std::vector<HidDevicePtr> gone;
    std::erase_if(devices_, [&](const HidDevicePtr& device) {
        if (device->info_.path != lost->info_.path) return false;
        device->pluggedIn_ = false;
        lostKeys_.insert(device->info_.key);
        gone.push_back(device);
        return true;
    });
    for (const HidDevicePtr& device : gone) {
        emit deviceUnplugged(device);
    }
}

void HidController::Deliver(const std::weak_ptr<HidDevice>& weak,
                            std::span<const std::uint8_t> report) {
    const HidDevicePtr device = weak.lock();
    if (!device || !device->CheckedOut() || report.empty()) return;
    emit inputReportReceived(device, report.front(), report.subspan(1));
}

}  // namespace vornex
