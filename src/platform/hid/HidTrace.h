#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/hid/HidBackend.h"

namespace vornex {

// One report as a trace line: the direction ("out" host to device, "in"
// device to host), then every byte, report ID first, in upper-case hex:
// "out 05 53 00 FF A5 B5 00".
std::string HidTraceLine(std::string_view direction, std::span<const std::uint8_t> report);

using HidTraceSink = std::function<void(const std::string& line)>;

// Passes everything through to another backend and traces every report
// written to or received from an opened device.
class TracingHidBackend : public HidBackend {
  public:
    TracingHidBackend(std::unique_ptr<HidBackend> inner, HidTraceSink sink);
    ~TracingHidBackend() override;
    TracingHidBackend(const TracingHidBackend&) = delete;
    TracingHidBackend& operator=(const TracingHidBackend&) = delete;

    std::vector<HidDeviceInfo> Scan() override { return inner_->Scan(); }
    HidOpenResult Open(const HidDeviceInfo& info, HidInputSink sink) override;

  private:
    std::unique_ptr<HidBackend> inner_;
    HidTraceSink trace_;
};

}  // namespace vornex
