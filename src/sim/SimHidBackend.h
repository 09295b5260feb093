#pragma once

#include <QMetaObject>

#include "platform/hid/HidBackend.h"
#include "sim/SimReceiver.h"

namespace vornex {

// The HID layer with one simulated receiver as its only device. The receiver
// must outlive the backend.
class SimHidBackend : public HidBackend {
  public:
    explicit SimHidBackend(SimReceiver& receiver);
    ~SimHidBackend() override;
    SimHidBackend(const SimHidBackend&) = delete;
    SimHidBackend& operator=(const SimHidBackend&) = delete;

    std::vector<HidDeviceInfo> Scan() override;
    HidOpenResult Open(const HidDeviceInfo& info, HidInputSink sink) override;

  private:
    SimReceiver& receiver_;
    QMetaObject::Connection plugChanged_;
};

}  // namespace vornex
