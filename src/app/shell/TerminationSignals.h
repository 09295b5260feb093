#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace vornex {

// Turns SIGTERM, SIGINT and SIGHUP (logout, kill, Ctrl+C) into a Qt signal on
// the UI thread, so that they end the program through the same path as Exit.
// The handler only writes one byte into a pipe; everything else runs in the
// event loop. On Windows the console's Ctrl+C, Ctrl+Break and close come the
// same way (the system's session end reaches Qt's event loop itself). One
// instance per process; the previous handlers come back when it is destroyed.
class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether a signal came, also before anyone was connected.
    [[nodiscard]] bool Requested() const { return requested_; }

  signals:
    void terminationRequested(int signalNumber);

  private:
#if defined(_WIN32)
    // Called on the UI thread for each console event.
    Q_INVOKABLE void Deliver(int event);
#else
    void Drain();

    int readEnd_ = -1;
    int writeEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
#endif
    bool requested_ = false;
};

}  // namespace vornex
