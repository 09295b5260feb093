#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/keyboard/NativeKeys.h"

class QKeyEvent;

namespace vornex {

// The virtual key and flags (kKeyFlagExtended, kKeyFlagUp) of one key event,
// from its native scan code; nothing for a key a US keyboard has no virtual
// key for.
struct CapturedKey {
    unsigned vk = 0;
    std::uint8_t flags = 0;
};
[[nodiscard]] std::optional<CapturedKey> CapturedKeyOf(const QKeyEvent& event);

// Keyboard capture for the whole application: an application-wide key event
// filter (on Windows the system's low-level keyboard hook, whose virtual keys
// and flags are the key table's own) that exists only while capture is on, which the program
// switches on and off and which follows the application's activation, so that keys typed into other
// programs are never seen. A key the handler takes reaches no widget. A held key is one press and
// one release: its repeats (on X11 and Wayland a release and a press each) never reach the handler,
// but are swallowed whenever keys are taken.
class KeyboardCapture : public QObject {
  public:
    struct Handlers {
        // Returns whether the key is consumed.
        std::function<bool(unsigned vk, std::uint8_t flags)> key;
        // Whether keys are consumed now, without acting on one: asked for repeats.
        std::function<bool()> takesKeys;
        // Capture was switched (on or off); the last-key memory starts afresh.
        std::function<void()> switched;
    };

    explicit KeyboardCapture(Handlers handlers);
    ~KeyboardCapture() override;
    KeyboardCapture(const KeyboardCapture&) = delete;
    KeyboardCapture& operator=(const KeyboardCapture&) = delete;

    // With `remember` the wanted state becomes `on`; the filter is installed or
    // removed accordingly.
    void SetKeyboardCapture(bool on, bool remember);

    [[nodiscard]] bool Installed() const { return installed_; }
    [[nodiscard]] bool Wanted() const { return wanted_; }

    // Activation: capture resumes as wanted; deactivation: capture stops.
    void ApplicationStateChanged(Qt::ApplicationState state);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The capture itself, one per system: the event filter, or on Windows
    // the low-level keyboard hook.
    void Install();
    void Remove();
#ifdef Q_OS_WIN
    static std::intptr_t __stdcall HookProcedure(int code, std::uintptr_t message,
                                                 std::intptr_t data);
    std::intptr_t hook_ = 0;
#endif

    Handlers handlers_;
    bool installed_ = false;
    bool wanted_ = false;
};

}  // namespace vornex
