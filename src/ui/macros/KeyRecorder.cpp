#include "ui/macros/KeyRecorder.h"

#include "core/AppCore.h"

namespace vornex {

KeyRecorder::KeyRecorder(AppCore& core, Hooks hooks)
    : hooks_(std::move(hooks)),
      capture_({.key = [this](unsigned vk, std::uint8_t flags) { return KeyTyped(vk, flags); },
                .takesKeys = [this] { return hooks_.wanted(); },
                .switched = [this] { lastKey_ = {}; }}) {
    QObject::connect(&core, &AppCore::busyChanged, &capture_, [this](bool busy) {
        if (busy) SetCapture(false);
    });
}

bool KeyRecorder::KeyTyped(unsigned vk, std::uint8_t flags) {
    if (hooks_.passes && hooks_.passes(vk)) return false;
    // A key typed while wanted never reaches a control, the last one included.
    const bool taken = hooks_.wanted();
    flags &= kKeyFlagExtended | kKeyFlagUp;
    if (vk == lastKey_.vk && flags == lastKey_.flags) return taken;
    lastKey_ = {vk, flags};  // a press whose release was lost counts once
    const VirtualKeyRow key = KeyOfVirtualKey(vk, (flags & kKeyFlagExtended) != 0);
    if (key.index != kKeyNone) hooks_.typed(key, (flags & kKeyFlagUp) == 0);
    return taken;
}

}  // namespace vornex
