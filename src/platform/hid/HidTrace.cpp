/*
 * Wraps a backend and the connections it opens so that reports in both directions also reach a
 * trace sink as lines of hex. Input is traced before it is passed on, output after the inner write
 * succeeded; results, loss and change notices pass through unchanged.
 */
#include "platform/hid/HidTrace.h"

namespace vornex {
namespace {

class TracingConnection : public HidConnection {
  public:
    TracingConnection(std::unique_ptr<HidConnection> inner, HidTraceSink trace)
        : inner_(std::move(inner)), trace_(std::move(trace)) {
        // onLost is read when the loss happens, because its owner sets it after this constructor
        // has run.
        inner_->onLost = [this] {
            // A copy: the handler closes this connection.
            const std::function<void()> lost = onLost;
            if (lost) lost();
        };
    }

    // Refused writes are not traced: nothing reached the device.
    Result<std::size_t> Write(std::span<const std::uint8_t> report) override {
        Result<std::size_t> written = inner_->Write(report);
        if (written) trace_(HidTraceLine("out", report));
        return written;
    }
    [[nodiscard]] bool Lost() const override { return inner_->Lost(); }

  private:
    std::unique_ptr<HidConnection> inner_;
    HidTraceSink trace_;
};

}  // namespace

std::string HidTraceLine(std::string_view direction, std::span<const std::uint8_t> report) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string line(direction);
    // Each byte takes three characters, a space and two digits: "in" with 0x05 and 0xA0 gives "in
    // 05 A0".
    line.reserve(direction.size() + 3 * report.size());
    for (std::uint8_t byte : report) {
        line += ' ';
        line += kDigits[byte >> 4];
        line += kDigits[byte & 0xF];
    }
    return line;
}

TracingHidBackend::TracingHidBackend(std::unique_ptr<HidBackend> inner, HidTraceSink sink)
    : inner_(std::move(inner)), trace_(std::move(sink)) {
    inner_->SetChangeHandler([this] { NotifyChange(); });
}

TracingHidBackend::~TracingHidBackend() {
    // The handler captures this object, so it is removed before the members go.
    inner_->SetChangeHandler(nullptr);
}

HidOpenResult TracingHidBackend::Open(const HidDeviceInfo& info, HidInputSink sink) {
    // The lambda owns copies of both sinks and does not refer to this backend.
    auto traced = [trace = trace_, sink = std::move(sink)](std::span<const std::uint8_t> report) {
        trace(HidTraceLine("in", report));
        sink(report);
    };
    HidOpenResult inner = inner_->Open(info, std::move(traced));
    if (!inner) return inner;
    return std::unique_ptr<HidConnection>(
        std::make_unique<TracingConnection>(std::move(inner).Value(), trace_));
}

}  // namespace vornex
