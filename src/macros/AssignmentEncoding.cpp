/*
 * Translates between what the assignment dialogs offer (hot key, repeated stroke, key sequence)
 * and the press and release events stored in a button's record. The encoders check their input
 * before writing, so a false result leaves the record as it was. The decoders recover the choice
 * from the layout the encoders produce, so a change to the order of events or flags has to be made
 * on both sides.
 */
#include "macros/AssignmentEncoding.h"

#include <algorithm>
#include <array>
#include <vector>

#include "profiles/ActionTemplates.h"

namespace vornex {
namespace {

// Ties a modifier's flag byte in the record to its key code and to its member in HotKeyChoice, so
// encoding and decoding can loop over the same table.
struct Modifier {
    std::size_t flagOffset;
    KeyIndex key;
    bool HotKeyChoice::*chosen;
};

// Press order; released in reverse.
constexpr std::array<Modifier, 4> kModifiers = {{
    {kHotKeyCtrlOffset, kKeyLeftCtrl, &HotKeyChoice::ctrl},
    {kHotKeyShiftOffset, kKeyLeftShift, &HotKeyChoice::shift},
    {kHotKeyAltOffset, kKeyLeftAlt, &HotKeyChoice::alt},
    {kHotKeyWinOffset, kKeyLeftWin, &HotKeyChoice::win},
}};

// Replaces the list with press and release pairs, two events per stroke.
void FillStrokes(EventList& list, KeyIndex code, int strokes) {
    ClearEvents(list);
    for (int i = 0; i < strokes; ++i) {
        AppendEvent(list, code, true);
        AppendEvent(list, code, false);
    }
}

}  // namespace

bool EncodeHotKey(ButtonAssignment& record, const HotKeyChoice& choice) {
    std::vector<KeyIndex> modifiers;
    if (!choice.noModifiers) {
        for (const Modifier& m : kModifiers) {
            if (choice.*m.chosen) modifiers.push_back(m.key);
        }
    }
    // Must stay ahead of the first write to the record, since a refused choice may not change
    // anything.
    if (choice.key == kKeyNone && modifiers.empty()) return false;

    record.name[kHotKeyNoModifiersOffset] = choice.noModifiers ? 1 : 0;
    if (!choice.noModifiers) {
        for (const Modifier& m : kModifiers)
            record.name[m.flagOffset] = choice.*m.chosen ? 1 : 0;
    }
    // Ctrl+Shift with a key gives six events: Ctrl down, Shift down, key down, key up, Shift up,
    // Ctrl up. All four modifiers with a key need ten.
    EventList& list = record.action.events;
    ClearEvents(list);
    for (KeyIndex key : modifiers)
        AppendEvent(list, key, true);
    if (choice.key != kKeyNone) {
        AppendEvent(list, choice.key, true);
        AppendEvent(list, choice.key, false);
    }
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        AppendEvent(list, *it, false);
    return true;
}

HotKeyChoice DecodeHotKey(const ButtonAssignment& record) {
    HotKeyChoice choice;
    choice.noModifiers = record.name[kHotKeyNoModifiersOffset] != 0;
    int modifierCount = 0;
    for (const Modifier& m : kModifiers) {
        choice.*m.chosen = record.name[m.flagOffset] != 0;
        if (choice.*m.chosen) ++modifierCount;
    }
    // With "None" the modifier flags may still hold old values although no modifier events were
    // stored, so they must not shift the position of the key.
    if (choice.noModifiers) modifierCount = 0;
    const EventList& list = record.action.events;
    // With m modifiers and a key the list has 2m + 2 events and the key is at index m: for two
    // modifiers, 6 events and index 2. Two modifiers alone give 4 events, which equals 2m. An
    // empty list fails the first test and leaves the key at none.
    const int n = EventCount(list);
    // With only modifiers (n = 2m) there is no key.
    if (n > modifierCount && n != 2 * modifierCount) {
        choice.key = list.codes[static_cast<std::size_t>(modifierCount)];
    }
    return choice;
}

bool EncodeRepeatedStroke(ButtonAssignment& record, KeyIndex code, int strokes) {
    if (code == kKeyNone) return false;
    // The upper limit of 20 strokes makes 40 events, which is all the list can hold. A negative
    // count becomes 0 and so selects the single key.
    strokes = std::clamp(strokes, 0, kMaxFireStrokes);
    record.repeatCount = static_cast<std::uint8_t>(strokes);
    if (strokes == 0) {
        // The mouse ignores the list while the single key is set, so it is left alone.
        record.action.singleKey = code;
        return true;
    }
    // The single key takes precedence over the list, so it has to be cleared for the strokes to
    // count.
    record.action.singleKey = kKeyNone;
    FillStrokes(record.action.events, code, strokes);
    return true;
}

KeyIndex FireClickCode(int choice) {
    switch (choice) {
        case 1:
            return kMouseRight;
        case 2:
            return kMouseMiddle;
        default:
            return kMouseLeft;
    }
}

// Inverse of FireClickCode for its three buttons; any other code, none included, shows as left.
int FireClickChoice(KeyIndex code) {
    if (code == kMouseRight) return 1;
    if (code == kMouseMiddle) return 2;
    return 0;
}

RepeatedStroke DecodeRepeatedStroke(const ButtonAssignment& record) {
    // Checked first because encoding 0 strokes leaves old events in the list, which must not be
    // read as the current choice.
    if (record.action.singleKey != kKeyNone) return {record.action.singleKey, 0};
    const EventList& list = record.action.events;
    // The first event is the press of the repeated code. The count comes from the stored byte, not
    // from the number of events.
    if (EventCount(list) > 0) return {list.codes[0], record.repeatCount};
    // A fire click with nothing chosen yet starts at 0 strokes; a fire key shows the count the
    // record holds.
    const bool fireClick = CategoryOf(record.action) == static_cast<int>(ActionCategory::FireClick);
    return {kKeyNone, fireClick ? 0 : record.repeatCount};
}

// Rows are stored in the order given, and presses and releases are not checked for pairing. No
// rows is valid and leaves an empty list.
bool EncodeSequence(ButtonAssignment& record, std::span<const SequenceEntry> rows) {
    // Checked before the list is reset, so too many rows leave the old sequence in place.
    if (rows.size() > static_cast<std::size_t>(EventList::kMaxEvents)) return false;
    EventList& list = record.action.events;
    list = EventList{};  // record offsets 44..91, the button slot included
    for (const SequenceEntry& row : rows) {
        AppendEvent(list, CodeOfDataWord(row.dataWord), IsPressDataWord(row.dataWord));
    }
    return true;
}

}  // namespace vornex
