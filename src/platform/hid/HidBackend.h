#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/hid/HidTypes.h"
#include "platform/result/Result.h"

namespace vornex {

// One input report, report ID first, always delivered on the UI thread.
using HidInputSink = std::function<void(std::span<const std::uint8_t> report)>;

// An opened device. Closing it (destruction) stops its input reports.
class HidConnection {
  public:
    virtual ~HidConnection() = default;
    // Bytes written, or why the system refused the report in its own words.
    virtual Result<std::size_t> Write(std::span<const std::uint8_t> report) = 0;
    // True from the moment a read or write failed as on an unplugged device,
    // before onLost has run on the UI thread.
    [[nodiscard]] virtual bool Lost() const { return false; }

    // Set by the controller. Runs on the UI thread once a read or write on
    // the device failed in the way of an unplugged one, whether or not the
    // system's removal event ever comes.
    std::function<void()> onLost;
};

// Why a device could not be opened: only a refused access is a matter of
// permissions (the udev rule); anything else is the device's own state.
enum class HidOpenError { AccessRefused, Failed };
using HidOpenFailure = KindedFailure<HidOpenError>;
using HidOpenResult = Result<std::unique_ptr<HidConnection>, HidOpenFailure>;

// Where devices come from: the system's HID devices or a simulated receiver.
class HidBackend {
  public:
    virtual ~HidBackend() = default;
    virtual std::vector<HidDeviceInfo> Scan() = 0;
    // The system's reason when the device cannot be opened (gone, or no permission).
    virtual HidOpenResult Open(const HidDeviceInfo& info, HidInputSink sink) = 0;

    // Called on the UI thread whenever devices may have come or gone.
    void SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

  protected:
    void NotifyChange() const {
        if (onChange_) onChange_();
    }

  private:
    std::function<void()> onChange_;
};

// The system's HID devices on this platform.
std::unique_ptr<HidBackend> MakeSystemHidBackend();

}  // namespace vornex
