#include "platform/hid/windows/OverlappedConnection.h"

#include <vector>

#include "platform/windows/MessageWindow.h"

namespace vornex {
namespace {

// A report the receiver does not take within this long counts as refused.
constexpr DWORD kWriteTimeoutMs = 1000;

// An event that closes with the object.
class Event {
  public:
    Event() : handle_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Event() {
        if (handle_) CloseHandle(handle_);
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    [[nodiscard]] HANDLE Get() const { return handle_; }

  private:
    HANDLE handle_;
};

// Ends an operation that is still in flight, so its buffer may go.
void Abandon(HANDLE device, OVERLAPPED& operation) {
    DWORD count = 0;
    CancelIoEx(device, &operation);
    GetOverlappedResult(device, &operation, &count, TRUE);
}

}  // namespace

OverlappedConnection::OverlappedConnection(HANDLE device, std::size_t inputLength,
                                           HidInputSink sink)
    : device_(device),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      inputLength_(inputLength),
      handoff_(std::move(sink)) {
    reader_ = std::thread([this] { ReadLoop(); });
}

OverlappedConnection::~OverlappedConnection() {
    handoff_.Close();
    SetEvent(stop_);
    reader_.join();
    CloseHandle(stop_);
    CloseHandle(device_);
}

Result<std::size_t> OverlappedConnection::Write(std::span<const std::uint8_t> report) {
    Event done;
    OVERLAPPED operation{};
    operation.hEvent = done.Get();
    std::vector<std::uint8_t> buffer(report.begin(), report.end());
    DWORD written = 0;
    if (!WriteFile(device_, buffer.data(), static_cast<DWORD>(buffer.size()), nullptr,
                   &operation) &&
        GetLastError() != ERROR_IO_PENDING) {
        const DWORD error = GetLastError();
        ReportLoss();
        return Failure{SystemErrorText(error)};
    }
    if (WaitForSingleObject(done.Get(), kWriteTimeoutMs) != WAIT_OBJECT_0) {
        Abandon(device_, operation);
        return Failure{"the receiver did not take the report in time"};
    }
    if (!GetOverlappedResult(device_, &operation, &written, FALSE)) {
        const DWORD error = GetLastError();
        ReportLoss();
        return Failure{SystemErrorText(error)};
    }
    // A HID output report goes out whole or not at all; some HID stacks
    // count it without its report ID.
    return buffer.size();
}

void OverlappedConnection::ReadLoop() {
    Event done;
    std::vector<std::uint8_t> buffer(inputLength_);
    while (!handoff_.Closed()) {
        OVERLAPPED operation{};
        operation.hEvent = done.Get();
        ResetEvent(done.Get());
        DWORD count = 0;
        if (!ReadFile(device_, buffer.data(), static_cast<DWORD>(buffer.size()), nullptr,
                      &operation) &&
            GetLastError() != ERROR_IO_PENDING) {
            ReportLoss();
            return;
        }
        const HANDLE waits[] = {done.Get(), stop_};
        if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) {
            Abandon(device_, operation);
            return;
        }
        if (!GetOverlappedResult(device_, &operation, &count, FALSE)) {
            if (!handoff_.Closed()) ReportLoss();
            return;
        }
        if (count > 0) handoff_.HandOver({buffer.begin(), buffer.begin() + count});
    }
}

void OverlappedConnection::ReportLoss() {
    if (lossReported_.exchange(true)) return;
    handoff_.Post([this] {
        // A copy: the handler closes this connection.
        const std::function<void()> lost = onLost;
        if (lost) lost();
    });
}

}  // namespace vornex
