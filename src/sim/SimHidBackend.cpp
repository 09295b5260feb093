/*
 * Presents the simulated receiver as a HID device that is listed only while plugged in. A plug
 * change is passed on as a change notice, and opening hands the input sink to the receiver. Output
 * then goes through the connection, while input goes from the receiver straight to the sink.
 */
#include "sim/SimHidBackend.h"

#include "platform/hid/ReportDescriptor.h"

namespace vornex {
namespace {

constexpr const char* kSimPath = "sim:receiver";

class SimConnection : public HidConnection {
  public:
    explicit SimConnection(SimReceiver& receiver) : receiver_(receiver) {}
    // Closing drops the sink, so later input reports are discarded.
    ~SimConnection() override { receiver_.Detach(); }
    Result<std::size_t> Write(std::span<const std::uint8_t> report) override {
        return receiver_.Write(report);
    }

  private:
    SimReceiver& receiver_;
};

}  // namespace

SimHidBackend::SimHidBackend(SimReceiver& receiver)
    : receiver_(receiver),
      plugChanged_(
          QObject::connect(&receiver, &SimReceiver::plugChanged, [this] { NotifyChange(); })) {}

// The lambda captures `this` and has no context object, so the connection must be cut here: the
// receiver lives on.
SimHidBackend::~SimHidBackend() {
    QObject::disconnect(plugChanged_);
}

std::vector<HidDeviceInfo> SimHidBackend::Scan() {
    if (!receiver_.PluggedIn()) return {};
    const auto collections = ParseReportDescriptor(SimReceiver::ReportDescriptor());
    HidDeviceInfo info;
    info.path = kSimPath;
    // The generation makes the key differ after each plug while the path stays the same: the first
    // plug gives "sim:receiver/1#0".
    info.key = std::string(kSimPath) + "/" + std::to_string(receiver_.PlugGeneration()) + "#0";
    info.product = "Simulated receiver";
    info.attributes = {receiver_.VendorId(), receiver_.ProductId(), receiver_.Version()};
    ApplyCollection(collections->front(), info);
    return {info};
}

HidOpenResult SimHidBackend::Open(const HidDeviceInfo& info, HidInputSink sink) {
    if (info.path != kSimPath)
        return HidOpenFailure{HidOpenError::Failed, "no such simulated device"};
    if (!receiver_.PluggedIn()) {
        return HidOpenFailure{HidOpenError::Failed, "the simulated receiver is unplugged"};
    }
    if (receiver_.Faults().openFailure) return *receiver_.Faults().openFailure;
    receiver_.Attach(std::move(sink));
    return std::unique_ptr<HidConnection>(std::make_unique<SimConnection>(receiver_));
}

}  // namespace vornex
