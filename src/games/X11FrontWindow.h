#pragma once

#include <QSocketNotifier>
#include <cstdint>
#include <memory>

#include "games/FrontWindowSource.h"

struct xcb_connection_t;

namespace vornex {

// The front window of an X11 desktop (XWayland's too): the root window's
// _NET_ACTIVE_WINDOW, followed by its property change events on the
// connection's socket, and that window's _NET_WM_PID. No polling.
class X11FrontWindow final : public FrontWindowSource {
  public:
    // `display` as for xcb_connect; empty: $DISPLAY.
    explicit X11FrontWindow(const QByteArray& display = {});
    ~X11FrontWindow() override;

    [[nodiscard]] bool Available() const override { return connection_ != nullptr; }
    [[nodiscard]] QString UnavailableReason() const override { return reason_; }
    [[nodiscard]] ProcessId FrontProcess() const override { return front_; }

  private:
    bool Connect(const QByteArray& display);
    void OnReadable();
    // Drains the events read so far; true when the active window changed.
    bool TakeActiveWindowChange();
    // Reads the active window's process; emits frontChanged when it differs.
    void ReadFront();
    void Disconnect(const QString& reason);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint32_t activeAtom_ = 0;
    std::uint32_t pidAtom_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    ProcessId front_ = 0;
    QString reason_;
};

}  // namespace vornex
