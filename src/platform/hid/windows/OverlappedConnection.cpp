#include "platform/hid/windows/OverlappedConnection.h"

#include <vector>

#include "platform/windows/MessageWindow.h"

namespace vornex {

namespace {

// A report the receiver does not take within this long counts as refused.
constexpr DWORD kWriteTimeoutMs = 1000;
// How long a cancelled operation may take to end.
constexpr DWORD kCancelWaitMs = 500;

}  // namespace

// One overlapped read or write: its buffer must outlive it.
struct OverlappedConnection::Operation {
    OVERLAPPED overlapped{};
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::vector<std::uint8_t> buffer;

    explicit Operation(std::vector<std::uint8_t> bytes) : buffer(std::move(bytes)) {
        overlapped.hEvent = done;
    }
    ~Operation() {
        if (done) CloseHandle(done);
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    void Restart() {
        const HANDLE event = done;
        overlapped = OVERLAPPED{};
        overlapped.hEvent = event;
        ResetEvent(event);
    }
};

namespace {

using Operation = OverlappedConnection::Operation;

// Cancels an operation still in flight and waits a while for it to end.
// Some HID stacks (Wine's) do not end a cancelled read: such an operation is
// let go of, never freed, since the system may still write into it.
void Abandon(HANDLE device, std::unique_ptr<Operation>& operation) {
    CancelIoEx(device, &operation->overlapped);
    if (WaitForSingleObject(operation->done, kCancelWaitMs) != WAIT_OBJECT_0) {
        (void)operation.release();
    }
}

}  // namespace

OverlappedConnection::OverlappedConnection(HANDLE device, std::size_t inputLength,
                                           HidInputSink sink)
    : device_(device),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      read_(std::make_unique<Operation>(std::vector<std::uint8_t>(inputLength))),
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
    auto write =
        std::make_unique<Operation>(std::vector<std::uint8_t>(report.begin(), report.end()));
    const auto size = static_cast<DWORD>(write->buffer.size());
    if (!WriteFile(device_, write->buffer.data(), size, nullptr, &write->overlapped) &&
        GetLastError() != ERROR_IO_PENDING) {
        const DWORD error = GetLastError();
        ReportLoss();
        return Failure{SystemErrorText(error)};
    }
    if (WaitForSingleObject(write->done, kWriteTimeoutMs) != WAIT_OBJECT_0) {
        Abandon(device_, write);
        return Failure{"the receiver did not take the report in time"};
    }
    DWORD written = 0;
    if (!GetOverlappedResult(device_, &write->overlapped, &written, FALSE)) {
        const DWORD error = GetLastError();
        ReportLoss();
        return Failure{SystemErrorText(error)};
    }
    // A HID output report goes out whole or not at all; some HID stacks
    // count it without its report ID.
    return write->buffer.size();
}

void OverlappedConnection::ReadLoop() {
    while (!handoff_.Closed()) {
        read_->Restart();
        const auto size = static_cast<DWORD>(read_->buffer.size());
        if (!ReadFile(device_, read_->buffer.data(), size, nullptr, &read_->overlapped) &&
            GetLastError() != ERROR_IO_PENDING) {
            ReportLoss();
            return;
        }
        const HANDLE waits[] = {read_->done, stop_};
        if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) {
            Abandon(device_, read_);
            return;
        }
        DWORD count = 0;
        if (!GetOverlappedResult(device_, &read_->overlapped, &count, FALSE)) {
            if (!handoff_.Closed()) ReportLoss();
            return;
        }
        const auto begin = read_->buffer.begin();
        if (count > 0) handoff_.HandOver({begin, begin + count});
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
