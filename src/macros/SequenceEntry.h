#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "profiles/ActionRecord.h"
#include "profiles/KeyCodes.h"

namespace vornex {

// State pictures of a key-sequence row; picture 2 is never used.
enum class SequenceState : int {
    KeyPress = 0,
    KeyRelease = 1,
    MousePress = 3,
    MouseRelease = 4,
};

// One row of the key-sequence list: an event as the editor shows it.
struct SequenceEntry {
    std::string_view caption;  // key name, or "Left" .. "Forward" for the mouse buttons
    std::uint16_t dataWord = 0;
    SequenceState state = SequenceState::KeyPress;
    friend bool operator==(const SequenceEntry&, const SequenceEntry&) = default;
};

inline constexpr std::uint16_t kSequencePressBit = 0x0100;

// The event code in the low byte, bit 8 for a press.
[[nodiscard]] constexpr std::uint16_t SequenceDataWord(KeyIndex code, bool press) {
    return static_cast<std::uint16_t>(code | (press ? kSequencePressBit : 0));
}
[[nodiscard]] constexpr KeyIndex CodeOfDataWord(std::uint16_t word) {
    return static_cast<KeyIndex>(word & 0xFF);
}
[[nodiscard]] constexpr bool IsPressDataWord(std::uint16_t word) {
    return (word & kSequencePressBit) != 0;
}

// "Left", "Right", "Middle", "Backward", "Forward" for codes 135..139, else empty.
[[nodiscard]] std::string_view MouseButtonCaption(int code);

// The row of one event; nullopt for a code that is neither a named key nor a mouse button,
// which the list drops.
[[nodiscard]] std::optional<SequenceEntry> SequenceEntryOf(int code, bool press);

// The rows of a stored list in playback order; unnamed codes are left out.
[[nodiscard]] std::vector<SequenceEntry> SequenceOfEventList(const EventList& list);

}  // namespace vornex
