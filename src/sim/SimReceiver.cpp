/*
 * Simulates the receiver and the mouse behind it, driven by Qt timers. A written report is traced,
 * counted and applied to the stored settings at once, and its echo comes back later from the event
 * loop through the attached sink. Events sent on demand take the same way in as echoes. An event
 * stream is gathered from chunks and reaches its button only on the commit command. Injected
 * faults can refuse a write, hold back echoes or unplug the receiver.
 */
#include "sim/SimReceiver.h"

#include <QTimer>

#include "platform/hid/HidTrace.h"
#include "protocol/ReportProtocol.h"

namespace vornex {
namespace {

// The counts leave out the report ID: 5 input and 6 output bytes match kInputLength of 6 and
// kOutputLength of 7.
constexpr std::uint8_t kDescriptor[] = {
    0x06, 0xF2, 0xF1,  // usage page 0xF1F2
    0x0A, 0xF2, 0xF1,  // usage 0xF1F2
    0xA1, 0x01,        // collection (application)
    0x85, 0x05,        //   report ID 5
    0x15, 0x00,        //   logical minimum 0
    0x26, 0xFF, 0x00,  //   logical maximum 255
    0x75, 0x08,        //   report size 8
    0x95, 0x05,        //   report count 5
    0x09, 0x01,        //   usage 1
    0x81, 0x02,        //   input (data, variable, absolute)
    0x95, 0x06,        //   report count 6
    0x09, 0x02,        //   usage 2
    0x91, 0x02,        //   output (data, variable, absolute)
    0xC0,              // end collection
};

using protocol::kOutputLength;
using protocol::kSingleKeyMark;
using protocol::kStreamHeader;
namespace command = protocol::command;
namespace event = protocol::event;

}  // namespace

SimReceiver::SimReceiver(std::uint16_t vendorId, std::uint16_t productId, std::uint16_t version)
    : vendorId_(vendorId), productId_(productId), version_(version) {}

std::span<const std::uint8_t> SimReceiver::ReportDescriptor() {
    return kDescriptor;
}

// The generation rises before the signal, so a listener that scans at once sees the new arrival.
// Stored settings and the command count carry over from the previous plug.
void SimReceiver::Plug() {
    if (pluggedIn_) return;
    pluggedIn_ = true;
    ++generation_;
    Q_EMIT plugChanged();
}

void SimReceiver::Unplug() {
    if (!pluggedIn_) return;
    pluggedIn_ = false;
    // Dropped before the signal, so after a new plug no input arrives until a connection attaches
    // again.
    sink_ = nullptr;
    Q_EMIT plugChanged();
}

Result<std::size_t> SimReceiver::Write(std::span<const std::uint8_t> report) {
    if (!pluggedIn_) return Failure{"the simulated receiver is unplugged"};
    if (faults_.refuseWrite) return Failure{"the simulated receiver refused the report"};
    AddTrace("out", report);
    // A report of another length or ID is traced and taken as if sent, but it is not counted,
    // applied or echoed.
    if (report.size() != kOutputLength || report[0] != kReportId) return report.size();
    const int number = ++commands_;
    Apply(report.subspan<1, 6>());
    if (number == faults_.removeAtCommand) {
        // Unplugging waits for the event loop, so this write still returns its byte count first;
        // the command has been applied but gets no echo.
        QTimer::singleShot(0, this, [this] { Unplug(); });
    } else if (!faults_.noEcho && (faults_.echoLimit < 0 || number <= faults_.echoLimit)) {
        Echo(report[1]);
    }
    return report.size();
}

void SimReceiver::Echo(std::uint8_t commandByte) {
    // Even with a latency of 0 the echo comes from the event loop, after Write has returned. If
    // the receiver is unplugged by then, SendInput drops it.
    QTimer::singleShot(latencyMs_, Qt::PreciseTimer, this, [this, commandByte] {
        SendInput({kReportId, commandByte, 0, 0, 0, 0});
    });
}

void SimReceiver::SendRateRelease() {
    SendInput({kReportId, event::kRateRelease, 0, 0, 0, 0});
}
void SimReceiver::SendBattery(std::uint8_t reading) {
    SendInput({kReportId, event::kBattery, reading, 0, 0, 0});
}
void SimReceiver::SendDpiChanged(std::uint8_t level) {
    SendInput({kReportId, event::kDpiChanged, level, 0, 0, 0});
}

void SimReceiver::SendInput(std::vector<std::uint8_t> report) {
    if (!pluggedIn_ || !sink_) return;
    AddTrace("in", report);
    // The handler may close the connection; keep the sink alive for the call.
    const HidInputSink sink = sink_;
    sink(report);
}

void SimReceiver::Apply(std::span<const std::uint8_t, 6> c) {
    switch (c[0]) {
        case command::kMode:
            mode_ = {c[1], c[2], c[3]};
            break;
        case command::kDpiLevel:
            // An index past the last record changes nothing, yet the command is still echoed.
            if (c[1] < dpi_.size()) dpi_[c[1]] = {c[2], c[3], c[4], c[5]};
            break;
        case command::kButton:
            if (c[1] < buttons_.size()) {
                SimButtonProgram& button = buttons_[c[1]];
                const bool single = c[2] == kSingleKeyMark[0] && c[3] == kSingleKeyMark[1];
                // Replaces the whole program, so a stream committed earlier for this button is
                // gone.
                button = {single ? SimButtonProgram::Kind::SingleKey : SimButtonProgram::Kind::None,
                          single ? c[4] : std::uint8_t{0},
                          {}};
            }
            break;
        case command::kEventChunk:
            // c[1] is the chunk's byte offset: a chunk at offset 8 needs 12 bytes. Growing fills
            // with zeros, so chunks may come in any order and a gap reads as zero.
            if (pendingStream_.size() < c[1] + protocol::kChunkBytes)
                pendingStream_.resize(c[1] + protocol::kChunkBytes);
            std::copy(c.begin() + 2, c.end(), pendingStream_.begin() + c[1]);
            break;
        case command::kCommit:
            Commit();
            break;
        default:
            break;
    }
}

// The stream's header names the button and the event count; the chunks'
// zero filling beyond the last event is dropped.
void SimReceiver::Commit() {
    std::vector<std::uint8_t> stream = std::move(pendingStream_);
    pendingStream_.clear();
    if (stream.size() < kStreamHeader || stream[0] >= buttons_.size()) return;
    // One byte per event follows the header: 3 events make 11 bytes, so the twelfth byte of the
    // third chunk goes. A count beyond what arrived keeps just the bytes received.
    const std::size_t length = std::min(stream.size(), kStreamHeader + stream[1]);
    stream.resize(length);
    // Read before the stream is moved into the button's program.
    const std::size_t button = stream[0];
    buttons_[button] = {SimButtonProgram::Kind::Events, 0, std::move(stream)};
}

void SimReceiver::AddTrace(const char* direction, std::span<const std::uint8_t> report) {
    if (trace_.size() == kTraceWindow) trace_.pop_front();
    trace_.push_back(HidTraceLine(direction, report));
    // A copy: a listener that sends a report extends the trace under its feet.
    if (onTrace) onTrace(std::string(trace_.back()));
}

}  // namespace vornex
