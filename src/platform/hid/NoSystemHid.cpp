// A platform without a HID backend of ours yet: it lists no device, so the
// utility runs and waits for a receiver it cannot see (the simulated one works).
#include "platform/hid/HidBackend.h"

namespace vornex {
namespace {

class NoSystemHid final : public HidBackend {
  public:
    std::vector<HidDeviceInfo> Scan() override { return {}; }
    HidOpenResult Open(const HidDeviceInfo& /*info*/, HidInputSink /*sink*/) override {
        return HidOpenFailure{HidOpenError::Failed,
                              "this build has no HID backend for this system"};
    }
};

}  // namespace

std::unique_ptr<HidBackend> MakeSystemHidBackend() {
    return std::make_unique<NoSystemHid>();
}

}  // namespace vornex
