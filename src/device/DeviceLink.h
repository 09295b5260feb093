#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "device/BatteryGauge.h"
#include "device/CommandChannel.h"
#include "device/LinkContext.h"
#include "device/ProfileDownload.h"
#include "device/ReceiverIdentity.h"
#include "platform/hid/HidController.h"

namespace vornex {

// Where the link reaches the tray indicator and the configuration window;
// the application shell fills these in.
struct DeviceLinkCallbacks {
    std::function<void()> updateConnectionIndicator;
    std::function<void(bool show, bool reload)> showConfigWindow;
    // Closes the main window; without the exit mark this only hides it.
    std::function<void()> closeMainWindow;
    std::function<void(bool enabled)> setUiEnabled;
    // Ends the macro recorder's keyboard capture and forgets it was wanted.
    std::function<void()> keyboardCaptureOff;
    // The main window's battery display step.
    std::function<void()> batteryDisplay;
    // A settings file refused a write inside an event handler.
    std::function<void(const std::string& message)> settingsWriteFailed;
};

// The receiver's connection: takes the receiver when it arrives, downloads
// the selected profile, follows the mouse's events and lets go on removal.
// The controller and the services must outlive the link.
class DeviceLink {
  public:
    DeviceLink(HidController& controller, ReceiverIds ids, BatteryCalibration battery,
               DownloadServices services);
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    // Controller handlers.
    void HidCtrlArrival(const HidDevicePtr& device);
    bool HidCtrlEnumerate(const HidDevicePtr& device);
    void HidCtrlDeviceUnplug(const HidDevicePtr& device);
    void HidCtrlDeviceData(const HidDevicePtr& device, std::uint8_t reportId,
                           std::span<const std::uint8_t> data);

    // Offers every plugged-in device to the enumeration handler.
    void Enumerate();
    // Checks out the first receiver and resets the per-connection state; no
    // download. False when none could be taken.
    bool CheckOutReceiver();
    void DownloadProfile(bool makeActive) { downloader_.DownloadProfile(makeActive); }
    // At program end a deferred mode command still goes out.
    void SendDeferredModeCommand() { downloader_.TimerDeviceReportRate125Timer(); }

    [[nodiscard]] bool Connected() const { return context_.Connected(); }
    [[nodiscard]] const HidDevicePtr& ConnectedDevice() const { return context_.connected; }

    // Process-wide flags of the application shell.
    void SetStartupComplete(bool complete) { context_.startupComplete = complete; }
    void SetTerminating(bool terminating) { context_.terminating = terminating; }
    void SetShowOnConnect(bool show) { showOnConnect_ = show; }
    [[nodiscard]] bool ShowOnConnect() const { return showOnConnect_; }

    CommandChannel& Channel() { return channel_; }
    ProfileDownloader& Downloader() { return downloader_; }
    BatteryGauge& Battery() { return battery_; }

    DeviceLinkCallbacks callbacks;

  private:
    [[nodiscard]] bool Active() const { return context_.startupComplete && !context_.terminating; }
    void ApplyReportedDpiLevel(std::uint8_t level);

    HidController& controller_;
    ReceiverIds ids_;
    DownloadServices services_;
    LinkContext context_;
    bool showOnConnect_ = true;
    CommandChannel channel_;
    BatteryGauge battery_;
    ProfileDownloader downloader_;
};

}  // namespace vornex
