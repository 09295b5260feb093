#pragma once

#include <memory>

#include "platform/hid/HidBackend.h"

namespace vornex {

class MessageWindow;

// The system's HID devices: SetupAPI lists the HID interfaces, hid.dll gives
// their attributes and capabilities, reads and writes are overlapped file
// I/O, and a hidden window hears of arrivals and removals.
class WindowsHidBackend : public HidBackend {
  public:
    WindowsHidBackend();
    ~WindowsHidBackend() override;
    WindowsHidBackend(const WindowsHidBackend&) = delete;
    WindowsHidBackend& operator=(const WindowsHidBackend&) = delete;

    std::vector<HidDeviceInfo> Scan() override;
    HidOpenResult Open(const HidDeviceInfo& info, HidInputSink sink) override;

  private:
    std::unique_ptr<MessageWindow> window_;
    void* notification_ = nullptr;
};

}  // namespace vornex
