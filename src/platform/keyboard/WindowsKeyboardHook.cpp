#include <windows.h>

#include "platform/keyboard/KeyboardCapture.h"

namespace vornex {
namespace {

// The system calls the hook without a context: the one capture that holds it.
KeyboardCapture* hooked = nullptr;

}  // namespace

void KeyboardCapture::Install() {
    const HHOOK hook = SetWindowsHookExW(
        WH_KEYBOARD_LL, reinterpret_cast<HOOKPROC>(&KeyboardCapture::HookProcedure),
        GetModuleHandleW(nullptr), 0);
    // Without the hook no key events arrive; nothing is shown.
    if (!hook) return;
    if (hooked && hooked != this) hooked->Remove();
    hook_ = reinterpret_cast<std::intptr_t>(hook);
    hooked = this;
    installed_ = true;
}

void KeyboardCapture::Remove() {
    if (hook_) UnhookWindowsHookEx(reinterpret_cast<HHOOK>(hook_));
    hook_ = 0;
    if (hooked == this) hooked = nullptr;
    installed_ = false;
}

// On the UI thread, from its message loop; returns promptly, as the system
// drops a hook that takes too long.
std::intptr_t __stdcall KeyboardCapture::HookProcedure(int code, std::uintptr_t message,
                                                       std::intptr_t data) {
    const bool keyMessage = message == WM_KEYDOWN || message == WM_KEYUP ||
                            message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
    if (code == HC_ACTION && keyMessage && hooked && hooked->handlers_.key) {
        const auto& event = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        const auto flags = static_cast<std::uint8_t>(event.flags & (kKeyFlagExtended | kKeyFlagUp));
        if (hooked->handlers_.key(event.vkCode, flags)) return 1;
    }
    return CallNextHookEx(nullptr, code, static_cast<WPARAM>(message), static_cast<LPARAM>(data));
}

}  // namespace vornex
