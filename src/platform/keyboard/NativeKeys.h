#pragma once

#include <cstdint>
#include <optional>

namespace vornex {

// Flag bits of a key event as the recorder reads them.
inline constexpr std::uint8_t kKeyFlagExtended = 0x01;
inline constexpr std::uint8_t kKeyFlagUp = 0x80;

// A desktop virtual-key code with its extended-key flag, as a US keyboard
// reports it on Windows.
struct NativeVirtualKey {
    unsigned vk = 0;
    bool extended = false;
    friend bool operator==(const NativeVirtualKey&, const NativeVirtualKey&) = default;
};

// The virtual key of a Linux input key code (X11 and Wayland native scan codes
// are these plus 8). Keypad digits and the keypad's decimal point give the
// keypad keys with Num Lock on and the navigation keys (not extended) with Num
// Lock off. Nothing for a code without a virtual key.
[[nodiscard]] std::optional<NativeVirtualKey> VirtualKeyOfInputCode(unsigned inputCode,
                                                                    bool numLock);

// X11 and Wayland report input key codes shifted by 8.
inline constexpr unsigned kXkbKeycodeOffset = 8;

}  // namespace vornex
