#pragma once

#include <memory>

#include "platform/hid/HidBackend.h"

namespace vornex {

// The system's HID devices: hidapi (hidraw) for enumeration and I/O, libudev
// for hot-plug, report descriptors read from sysfs and parsed here.
class HidapiBackend : public HidBackend {
  public:
    HidapiBackend();
    ~HidapiBackend() override;
    HidapiBackend(const HidapiBackend&) = delete;
    HidapiBackend& operator=(const HidapiBackend&) = delete;

    std::vector<HidDeviceInfo> Scan() override;
    HidOpenResult Open(const HidDeviceInfo& info, HidInputSink sink) override;

  private:
    struct Monitor;
    std::unique_ptr<Monitor> monitor_;
};

}  // namespace vornex
