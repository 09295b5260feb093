#pragma once

#include "games/FrontWindowSource.h"

namespace vornex {

// The front window on Windows: the system's foreground events, heard through
// a window-event hook on the UI thread's message loop (no polling), and the
// process of the window they name. Our own windows are never a game.
class WindowsFrontWindow final : public FrontWindowSource {
  public:
    WindowsFrontWindow();
    ~WindowsFrontWindow() override;
    WindowsFrontWindow(const WindowsFrontWindow&) = delete;
    WindowsFrontWindow& operator=(const WindowsFrontWindow&) = delete;

    [[nodiscard]] bool Available() const override { return hook_ != nullptr; }
    [[nodiscard]] QString UnavailableReason() const override { return reason_; }
    [[nodiscard]] ProcessId FrontProcess() const override { return front_; }

  private:
    // The hook's callback, with the window now in front.
    void ForegroundChanged(void* window);

    void* hook_ = nullptr;
    ProcessId front_ = 0;
    QString reason_;
};

}  // namespace vornex
