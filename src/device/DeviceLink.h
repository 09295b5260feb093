#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <set>
#include <span>
#include <string>

#include "device/BatteryGauge.h"
#include "device/CommandChannel.h"
#include "device/DownloadResult.h"
#include "device/LinkContext.h"
#include "device/ProfileDownload.h"
#include "device/ReceiverIdentity.h"
#include "platform/hid/HidController.h"

namespace vornex {

// The receiver's connection: takes the receiver when it arrives, carries the
// downloads' commands, follows the mouse's events and lets go on removal.
// It reports what happens as signals and never touches a window; what is
// downloaded and when is its owner's. The controller must outlive the link.
class DeviceLink : public QObject {
    Q_OBJECT

  public:
    DeviceLink(HidController& controller, ReceiverIds ids, BatteryCalibration battery);
    ~DeviceLink() override;
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    // Controller handlers, named after the controller's events.
    // A device appeared in a scan of the controller.
    void DeviceArrived(const HidDevicePtr& device);
    // Enumerate() offers a plugged-in device; false stops the enumeration.
    bool OfferDevice(const HidDevicePtr& device);
    // A device vanished from a scan of the controller.
    void DeviceUnplugged(const HidDevicePtr& device);
    // The reader of a checked-out device received an input report.
    void InputReportReceived(const HidDevicePtr& device, std::uint8_t reportId,
                             std::span<const std::uint8_t> data);

    // Offers every plugged-in device to the enumeration handler.
    void Enumerate();
    // Checks out the first receiver and resets the per-connection state; no
    // download. False when none could be taken.
    bool CheckOutReceiver();
    // Checks the receiver in without reporting a removal (program end).
    void Release();
    // At program end a deferred mode command still goes out.
    void SendDeferredModeCommand() { downloader_.WritePendingModeCommand(); }
    // The arrival's download ended: true for the first connection of the process.
    bool TakeFirstConnection();

    [[nodiscard]] bool Connected() const { return context_.Connected(); }
    [[nodiscard]] const HidDevicePtr& ConnectedDevice() const { return context_.connected; }

    // Process-wide flags of the application shell.
    void SetStartupComplete(bool complete) { context_.startupComplete = complete; }
    // A command still waiting for its echo ends with ProgramEnding.
    void SetTerminating(bool terminating);
    // True until the first connection of the process has been made.
    [[nodiscard]] bool FirstConnectionPending() const { return firstConnectionPending_; }

    CommandChannel& Channel() { return channel_; }
    ProfileDownloader& Downloader() { return downloader_; }
    BatteryGauge& Battery() { return battery_; }

  signals:
    // A receiver was taken and its reader has settled: it wants a profile.
    void arrived();
    // The connected receiver was unplugged and let go.
    void removed();
    // After every battery reading: the battery in percent, -1 while unknown.
    void batteryReading(int percent);
    // The mouse's own DPI button moved it to `level` (as reported, unchecked).
    void dpiLevelReported(int level);

  private:
    // Says, once per receiver, which one the system would not let us open and why.
    void LogRefusedReceivers();
    [[nodiscard]] bool Active() const { return context_.startupComplete && !context_.terminating; }

    HidController& controller_;
    ReceiverIds ids_;
    LinkContext context_;
    bool firstConnectionPending_ = true;
    // Receivers already logged as refused, so a rescan does not log again.
    std::set<std::string> refusedLogged_;
    CommandChannel channel_;
    BatteryGauge battery_;
    ProfileDownloader downloader_;
    // The reader of a freshly opened receiver needs this long to settle.
    QTimer readerSettle_;
};

}  // namespace vornex
