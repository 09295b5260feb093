/*
 * Carries termination signals from the handler into the event loop through a non-blocking pipe.
 * The handler writes the signal number as one byte, the notifier wakes Drain, and Drain emits it.
 * The pipe exists before the handlers are installed, and the handlers go before it closes.
 */
#include "app/shell/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace vornex {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};

// The async-signal-safe handler can reach nothing but this descriptor.
volatile std::sig_atomic_t gWriteEnd = -1;

void OnSignal(int signalNumber) {
    const auto byte = static_cast<unsigned char>(signalNumber);
    const int fd = gWriteEnd;
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe2 failed");
    readEnd_ = fds[0];
    writeEnd_ = fds[1];
    gWriteEnd = writeEnd_;
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Drain(); });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    for (const int signalNumber : kSignals)
        std::signal(signalNumber, SIG_DFL);
    gWriteEnd = -1;
    notifier_.reset();
    ::close(readEnd_);
    ::close(writeEnd_);
}

void TerminationSignals::Drain() {
    unsigned char byte = 0;
    int last = 0;
    // Signals that arrive before the loop runs collapse into one emit with the newest: SIGINT then
    // SIGTERM leave bytes 2 and 15, so 15 is emitted. The drained pipe makes read return -1
    // instead of blocking.
    while (::read(readEnd_, &byte, 1) == 1)
        last = byte;
    if (last == 0) return;
    requested_ = true;
    emit terminationRequested(last);
}

}  // namespace vornex
