#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/hid/HidBackend.h"
#include "platform/hid/HidTypes.h"

namespace vornex {

class HidController;

// One HID top-level collection as the controller lists it. The object
// outlives its removal, so holders can still compare and check it in.
class HidDevice {
  public:
    explicit HidDevice(HidDeviceInfo info) : info_(std::move(info)) {}

    [[nodiscard]] const HidDeviceInfo& Info() const { return info_; }
    [[nodiscard]] const HidAttributes& Attributes() const { return info_.attributes; }
    [[nodiscard]] const HidCaps& Caps() const { return info_.caps; }
    // Empty when the query failed, like a query that found nothing.
    [[nodiscard]] std::vector<std::uint8_t> ValueCapReportIds(HidReportType type) const;

    [[nodiscard]] bool PluggedIn() const { return pluggedIn_; }
    [[nodiscard]] bool CheckedOut() const { return connection_ != nullptr; }

    // Writes one output report: the bytes written, or the system's reason when
    // not checked out or refused.
    Result<std::size_t> WriteReport(std::span<const std::uint8_t> report);
    // The open device failed as an unplugged one does; its removal is on the way.
    [[nodiscard]] bool ConnectionLost() const { return connection_ && connection_->Lost(); }
    // Why the last check-out could not open the device; empty when it could.
    [[nodiscard]] const std::string& OpenFailure() const { return openFailure_; }
    // That failure was a refused access (not a device that went or changed).
    [[nodiscard]] bool OpenRefused() const { return openRefused_; }

  private:
    friend class HidController;

    HidDeviceInfo info_;
    bool pluggedIn_ = true;
    std::unique_ptr<HidConnection> connection_;
    std::string openFailure_;
    bool openRefused_ = false;
};

using HidDevicePtr = std::shared_ptr<HidDevice>;

}  // namespace vornex
