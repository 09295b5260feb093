#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vornex {

// The program's own one-byte key numbering, used by single keys and event lists.
using KeyIndex = std::uint8_t;

inline constexpr KeyIndex kKeyNone = 0;
inline constexpr KeyIndex kKeyA = 1;
inline constexpr KeyIndex kKeyC = 3;
inline constexpr KeyIndex kKeyD = 4;
inline constexpr KeyIndex kKeyF = 6;
inline constexpr KeyIndex kKeyN = 14;
inline constexpr KeyIndex kKeyO = 15;
inline constexpr KeyIndex kKeyP = 16;
inline constexpr KeyIndex kKeyR = 18;
inline constexpr KeyIndex kKeyS = 19;
inline constexpr KeyIndex kKeyV = 22;
inline constexpr KeyIndex kKeyX = 24;
inline constexpr KeyIndex kKeyY = 25;
inline constexpr KeyIndex kKeyZ = 26;
inline constexpr KeyIndex kKeyEnter = 50;
inline constexpr KeyIndex kKeySpacebar = 57;
inline constexpr KeyIndex kKeyF4 = 72;
inline constexpr KeyIndex kKeyNumpad0 = 93;
inline constexpr KeyIndex kKeyNumpad9 = 102;
inline constexpr KeyIndex kKeyNumpadEnter = 108;
inline constexpr KeyIndex kKeyWwwSearch = 113;
inline constexpr KeyIndex kKeyWwwHome = 115;
inline constexpr KeyIndex kKeyMail = 116;
inline constexpr KeyIndex kKeyMute = 117;
inline constexpr KeyIndex kKeyVolumeDown = 118;
inline constexpr KeyIndex kKeyVolumeUp = 119;
inline constexpr KeyIndex kKeyPlayPause = 120;
inline constexpr KeyIndex kKeyStop = 121;
inline constexpr KeyIndex kKeyPrevTrack = 122;
inline constexpr KeyIndex kKeyNextTrack = 123;
inline constexpr KeyIndex kKeyMediaSelect = 124;
inline constexpr KeyIndex kKeyMyComputer = 125;
inline constexpr KeyIndex kKeyLeftCtrl = 127;
inline constexpr KeyIndex kKeyLeftShift = 129;
inline constexpr KeyIndex kKeyLeftAlt = 131;
inline constexpr KeyIndex kKeyLeftWin = 133;
inline constexpr KeyIndex kKeyRightWin = 134;
// Ctrl, Shift, Alt and Win, left and right, are the indices kKeyLeftCtrl..kKeyRightWin.
[[nodiscard]] constexpr bool IsModifierKey(int index) {
    return index >= kKeyLeftCtrl && index <= kKeyRightWin;
}
inline constexpr KeyIndex kLastKeyboardKey = 134;
inline constexpr KeyIndex kMouseLeft = 135;
inline constexpr KeyIndex kMouseRight = 136;
inline constexpr KeyIndex kMouseMiddle = 137;
inline constexpr KeyIndex kMouseBackward = 138;
inline constexpr KeyIndex kMouseForward = 139;
// 140 and 141 have a device code but no key; 142 and above are invalid.
inline constexpr KeyIndex kLastKeyIndex = 141;
inline constexpr int kKeyIndexCount = kLastKeyIndex + 1;

inline constexpr unsigned kVirtualKeyCount = 256;
inline constexpr unsigned kVkTab = 9;
inline constexpr unsigned kVkReturn = 13;
inline constexpr unsigned kVkEscape = 27;

// One row of the virtual-key table: the key's display name and its index.
struct VirtualKeyRow {
    std::string_view name;
    KeyIndex index = kKeyNone;
};

// A desktop virtual key with the extended-key flag.
struct VirtualKey {
    unsigned vk = 0;
    bool extended = false;
    friend bool operator==(const VirtualKey&, const VirtualKey&) = default;
};

// Rows for virtual keys 0..255.
[[nodiscard]] const std::array<VirtualKeyRow, kVirtualKeyCount>& VirtualKeyTable();
// Device codes of indices 0..141.
[[nodiscard]] const std::array<std::uint8_t, kKeyIndexCount>& DeviceKeyCodeTable();

// The code the mouse receives for `index`; an index past the table counts as
// no key and gives 0.
[[nodiscard]] std::uint8_t DeviceKeyCode(int index);

// Display name of an index; empty for indices without a key name.
[[nodiscard]] std::string_view KeyName(int index);

// Name and index of a recorded key; keypad keys with Num Lock off arrive as
// the navigation keys without the extended flag and are told apart here.
[[nodiscard]] VirtualKeyRow KeyOfVirtualKey(unsigned vk, bool extended);

// The virtual key that names `index` again, or none (also for the mouse buttons).
[[nodiscard]] std::optional<VirtualKey> VirtualKeyOf(int index);

}  // namespace vornex
