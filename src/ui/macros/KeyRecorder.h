#pragma once

#include <cstdint>
#include <functional>

#include "platform/keyboard/KeyboardCapture.h"
#include "profiles/KeyCodes.h"

namespace vornex {

class AppCore;

// Key strokes typed while an editor wants them, as keys of the key table: a
// held key counts once, and a key taken reaches no control. Writing a profile
// into the mouse ends the capture.
class KeyRecorder {
  public:
    struct Hooks {
        std::function<bool()> wanted;  // whether keys typed now are the editor's
        std::function<void(const VirtualKeyRow& key, bool press)> typed;
        // Keys left to the window (neither recorded nor taken), by virtual
        // key; none when empty.
        std::function<bool(unsigned vk)> passes = {};
    };

    KeyRecorder(AppCore& core, Hooks hooks);

    void SetCapture(bool on) { capture_.SetKeyboardCapture(on, true); }
    [[nodiscard]] KeyboardCapture& Capture() { return capture_; }

  private:
    bool KeyTyped(unsigned vk, std::uint8_t flags);

    Hooks hooks_;
    CapturedKey lastKey_;
    KeyboardCapture capture_;
};

}  // namespace vornex
