#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/hid/HidBackend.h"
#include "platform/hid/HidDevice.h"

namespace vornex {

// The list of HID devices with arrival and removal events, check-out and
// input reports. Every event is a signal raised on the UI thread; the
// listeners are connected directly, so each runs before the scan goes on.
class HidController : public QObject {
    Q_OBJECT

  public:
    // Scans once when the event loop first runs, then on every change the
    // backend reports.
    explicit HidController(std::unique_ptr<HidBackend> backend, QObject* parent = nullptr);
    ~HidController() override;
    HidController(const HidController&) = delete;
    HidController& operator=(const HidController&) = delete;

    // Devices found since the last scan arrive, vanished ones are unplugged.
    void Rescan();
    // Plugged-in devices in list order until the handler returns false.
    void Enumerate(const std::function<bool(const HidDevicePtr&)>& onEnumerate);
    // The first device not checked out that passes `predicate` and opens;
    // nullptr when there is none.
    HidDevicePtr CheckOutByCallback(const std::function<bool(const HidDevice&)>& predicate);
    void CheckIn(HidDevicePtr& device);

    // How long the reader of a freshly opened device needs to settle.
    [[nodiscard]] static constexpr int DevThreadSleepTime() { return 100; }
    [[nodiscard]] const std::vector<HidDevicePtr>& Devices() const { return devices_; }

  signals:
    // A plugged-in device appeared in a scan.
    void deviceArrived(const vornex::HidDevicePtr& device);
    // A device vanished from a scan or its node failed.
    void deviceUnplugged(const vornex::HidDevicePtr& device);
    // The reader of a checked-out device received an input report.
    void inputReportReceived(const vornex::HidDevicePtr& device, std::uint8_t reportId,
                             std::span<const std::uint8_t> data);

  private:
    void Deliver(const std::weak_ptr<HidDevice>& device, std::span<const std::uint8_t> report);
    // The device's node failed as an unplugged one does: a removal.
    void Lose(std::weak_ptr<HidDevice> device);

    std::unique_ptr<HidBackend> backend_;
    std::vector<HidDevicePtr> devices_;
    // Keys of devices lost through their node while a scan still lists them.
    std::set<std::string> lostKeys_;
};

}  // namespace vornex
