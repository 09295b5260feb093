#pragma once

#include <QTimer>
#include <functional>

namespace vornex {

// A single-shot wait the switching policy restarts on every front-window
// change; the tests fire it by hand.
class SettleTimer {
  public:
    virtual ~SettleTimer() = default;
    // Replaces a running wait.
    virtual void Start(int milliseconds, std::function<void()> elapsed) = 0;
    virtual void Stop() = 0;
};

class QtSettleTimer final : public SettleTimer {
  public:
    QtSettleTimer() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (elapsed_) elapsed_();
        });
    }
    void Start(int milliseconds, std::function<void()> elapsed) override {
        elapsed_ = std::move(elapsed);
        timer_.start(milliseconds);
    }
    void Stop() override { timer_.stop(); }

  private:
    QTimer timer_;
    std::function<void()> elapsed_;
};

}  // namespace vornex
