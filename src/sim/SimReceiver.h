#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/hid/HidBackend.h"
#include "protocol/ReportProtocol.h"

namespace vornex {

// Faults a test or the demo can inject into the simulated receiver.
struct SimFaults {
    bool noEcho = false;
    int echoLimit = -1;        // echo only the first N commands; -1 echoes all
    bool refuseWrite = false;  // the system refuses every output report
    int removeAtCommand = -1;  // unplugged while command N (1-based) waits
    // The system cannot open the device, and says why.
    std::optional<HidOpenFailure> openFailure;
};

// What a button was last programmed to do.
struct SimButtonProgram {
    enum class Kind { Unset, None, SingleKey, Events };
    Kind kind = Kind::Unset;
    std::uint8_t keyCode = 0;          // SingleKey
    std::vector<std::uint8_t> stream;  // Events: the committed stream, header first
};

struct SimMode {
    std::uint8_t reportRate = 0;
    std::uint8_t mode = 0;
    std::uint8_t breathing = 0;
};

// The mouse behind the receiver: takes 7-byte output reports, keeps what it
// was told, echoes each command byte after a latency and sends events on
// demand. Every report in either direction is traced.
class SimReceiver : public QObject {
    Q_OBJECT

  public:
    static constexpr std::uint8_t kReportId = protocol::kReportId;
    static constexpr std::size_t kInputLength = protocol::kInputLength;

    SimReceiver(std::uint16_t vendorId, std::uint16_t productId, std::uint16_t version = 0x0100);

    // The receiver's own HID report descriptor.
    static std::span<const std::uint8_t> ReportDescriptor();

    [[nodiscard]] std::uint16_t VendorId() const { return vendorId_; }
    [[nodiscard]] std::uint16_t ProductId() const { return productId_; }
    [[nodiscard]] std::uint16_t Version() const { return version_; }
    // The identity the host sees from the next plug on.
    void SetIdentity(std::uint16_t vendorId, std::uint16_t productId) {
        vendorId_ = vendorId;
        productId_ = productId;
    }

    void SetEchoLatency(int milliseconds) { latencyMs_ = milliseconds; }
    SimFaults& Faults() { return faults_; }

    // Plugging: each plug is a new arrival for the host.
    void Plug();
    void Unplug();
    [[nodiscard]] bool PluggedIn() const { return pluggedIn_; }
    [[nodiscard]] int PlugGeneration() const { return generation_; }

    // The host side of an open connection.
    void Attach(HidInputSink sink) { sink_ = std::move(sink); }
    void Detach() { sink_ = nullptr; }
    // Bytes taken, or why they were refused.
    Result<std::size_t> Write(std::span<const std::uint8_t> report);

    // Unsolicited events.
    void SendRateRelease();
    void SendBattery(std::uint8_t reading);
    void SendDpiChanged(std::uint8_t level);
    // Any input report (report ID first), for odd reports.
    void SendInput(std::vector<std::uint8_t> report);

    // The firmware model.
    [[nodiscard]] const std::array<SimButtonProgram, 7>& Buttons() const { return buttons_; }
    [[nodiscard]] const std::array<std::array<std::uint8_t, 4>, 6>& DpiRecords() const {
        return dpi_;
    }
    [[nodiscard]] const SimMode& Mode() const { return mode_; }
    [[nodiscard]] int CommandCount() const { return commands_; }

    // The trace kept in memory: the last reports, never more than this many
    // (onTrace sees every one), so a receiver that runs for days stays small.
    static constexpr std::size_t kTraceWindow = 4096;

    // One line per report: "out 05 53 00 FF A5 B5 00" or "in 05 53 00 00 00 00".
    [[nodiscard]] std::vector<std::string> Trace() const { return {trace_.begin(), trace_.end()}; }
    void ClearTrace() { trace_.clear(); }
    std::function<void(const std::string& line)> onTrace;

  Q_SIGNALS:
    // The receiver was plugged in or unplugged.
    void plugChanged();

  private:
    void Apply(std::span<const std::uint8_t, 6> command);
    void Commit();
    void AddTrace(const char* direction, std::span<const std::uint8_t> report);
    void Echo(std::uint8_t commandByte);

    std::uint16_t vendorId_;
    std::uint16_t productId_;
    std::uint16_t version_;
    int latencyMs_ = 0;
    SimFaults faults_;
    bool pluggedIn_ = false;
    int generation_ = 0;
    HidInputSink sink_;
    int commands_ = 0;
    std::array<SimButtonProgram, 7> buttons_{};
    std::vector<std::uint8_t> pendingStream_;
    std::array<std::array<std::uint8_t, 4>, 6> dpi_{};
    SimMode mode_;
    std::deque<std::string> trace_;
};

}  // namespace vornex
