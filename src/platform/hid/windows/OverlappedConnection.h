#pragma once

#include <windows.h>

#include <atomic>
#include <memory>
#include <thread>

#include "platform/hid/HidBackend.h"
#include "platform/hid/InputHandoff.h"

namespace vornex {

// One opened HID interface. Its reader thread keeps one overlapped read in
// flight and hands each report to the UI thread, waiting there until it is
// handled; a failed read or write is the removal, as on an unplugged device.
class OverlappedConnection : public HidConnection {
  public:
    // `device` is opened for overlapped I/O; `inputLength` counts the report ID.
    OverlappedConnection(HANDLE device, std::size_t inputLength, HidInputSink sink);
    ~OverlappedConnection() override;
    OverlappedConnection(const OverlappedConnection&) = delete;
    OverlappedConnection& operator=(const OverlappedConnection&) = delete;

    Result<std::size_t> Write(std::span<const std::uint8_t> report) override;
    [[nodiscard]] bool Lost() const override { return lossReported_; }

    struct Operation;

  private:
    void ReadLoop();
    // Either thread; the controller hears of it once, on the UI thread.
    void ReportLoss();

    HANDLE device_;
    HANDLE stop_;
    // The reader's; null once a read that would not end was let go of.
    std::unique_ptr<Operation> read_;
    InputHandoff handoff_;
    std::atomic<bool> lossReported_ = false;
    std::thread reader_;
};

}  // namespace vornex
