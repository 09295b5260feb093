#pragma once

#include <cstdint>
#include <span>

#include "macros/SequenceEntry.h"
#include "profiles/ActionRecord.h"
#include "profiles/KeyCodes.h"

namespace vornex {

// Hot-key flags kept in the first bytes of the name field instead of a name.
inline constexpr std::size_t kHotKeyNoModifiersOffset = 0;
inline constexpr std::size_t kHotKeyCtrlOffset = 1;
inline constexpr std::size_t kHotKeyShiftOffset = 2;
inline constexpr std::size_t kHotKeyAltOffset = 3;
inline constexpr std::size_t kHotKeyWinOffset = 4;

// The most strokes a fire key or fire click stores.
inline constexpr int kMaxFireStrokes = 20;

struct HotKeyChoice {
    bool noModifiers = false;  // "None": the modifier choices are ignored
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool win = false;
    KeyIndex key = kKeyNone;
    friend bool operator==(const HotKeyChoice&, const HotKeyChoice&) = default;
};

// Modifiers pressed Ctrl, Shift, Alt, Win; the key pressed and released; modifiers released
// in reverse. Writes the flag bytes (with "None" the modifier flags keep their old values).
// False, and nothing changed, with neither a key nor a modifier.
bool EncodeHotKey(ButtonAssignment& record, const HotKeyChoice& choice);
// The hot key as the dialog shows it again; the key is event m of the list (m modifiers).
[[nodiscard]] HotKeyChoice DecodeHotKey(const ButtonAssignment& record);

// A key (fire key) or mouse button (fire click) struck `strokes` times, at most 20; with 0 the
// single key byte holds it and the mouse repeats it while the button is held. False for no key.
bool EncodeRepeatedStroke(ButtonAssignment& record, KeyIndex code, int strokes);

// Fire click choices 0, 1, 2 are the left, right and middle button; others count as left.
[[nodiscard]] KeyIndex FireClickCode(int choice);
[[nodiscard]] int FireClickChoice(KeyIndex code);

// What a fire key or fire click record repeats, as the dialogs show it. With neither a single
// key nor events a fire key keeps its stored count and a fire click shows 0.
struct RepeatedStroke {
    KeyIndex code = kKeyNone;
    int strokes = 0;
    friend bool operator==(const RepeatedStroke&, const RepeatedStroke&) = default;
};
[[nodiscard]] RepeatedStroke DecodeRepeatedStroke(const ButtonAssignment& record);

// Rebuilds the whole event list from key-sequence rows. False, and nothing changed, for more
// than 40 rows.
bool EncodeSequence(ButtonAssignment& record, std::span<const SequenceEntry> rows);

}  // namespace vornex
