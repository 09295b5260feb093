/*
 * Builds the fixed table of assignment records at compile time and answers lookups into it. Make
 * packs strokes into a record, and Chord and AltSpaceThen feed it common key sequences. Lookups by
 * menu name or button number hand out pointers and references into that constant table, so they
 * stay valid for the whole run. SendFormOf judges a record by its single key first and its event
 * count second.
 */
#include "profiles/ActionTemplates.h"

#include <array>
#include <initializer_list>

#include "profiles/KeyCodes.h"

namespace vornex {

namespace {

struct Stroke {
    KeyIndex key;
    bool press;
};

constexpr Stroke Down(KeyIndex key) {
    return {key, true};
}
constexpr Stroke Up(KeyIndex key) {
    return {key, false};
}

// Strokes fill codes from index 0, and the count follows from how many there were. Copy's four
// strokes give codes 127, 3, 3, 127, press bits 0 and 1 (mask byte 0x03) and count 4.
constexpr ActionRecord Make(ActionCategory category, std::uint8_t code, KeyIndex singleKey,
                            std::initializer_list<Stroke> strokes = {}) {
    ActionRecord record{};
    record.category = static_cast<std::uint8_t>(category);
    record.actionCode = code;
    record.singleKey = singleKey;
    int n = 0;
    for (const Stroke& stroke : strokes) {
        record.events.codes[static_cast<std::size_t>(n)] = stroke.key;
        if (stroke.press) {
            // Stroke n owns bit n % 8 of byte n / 8, so stroke 9 would set bit 1 of byte 1. A
            // release leaves its bit clear.
            record.events.pressMask[static_cast<std::size_t>(n / 8)] |=
                static_cast<std::uint8_t>(1u << (n % 8));
        }
        ++n;
    }
    record.events.count = static_cast<std::uint8_t>(n);
    // The check byte depends on the number of strokes alone, so it must be renewed whenever the
    // count changes.
    record.events.checkByte = EventCheckByte(n);
    return record;
}

// A key pressed and released while a modifier is held.
constexpr ActionRecord Chord(ActionCategory category, std::uint8_t code, KeyIndex modifier,
                             KeyIndex key) {
    return Make(category, code, kKeyNone, {Down(modifier), Down(key), Up(key), Up(modifier)});
}

// Alt+Space opens the window's system menu; both keys are let go first so that the letter arrives
// as a plain menu key. Max gives press bits 0, 1 and 4, mask byte 0x13.
constexpr ActionRecord AltSpaceThen(std::uint8_t code, KeyIndex key) {
    return Make(ActionCategory::WindowCommand, code, kKeyNone,
                {Down(kKeyLeftAlt), Down(kKeySpacebar), Up(kKeySpacebar), Up(kKeyLeftAlt),
                 Down(key), Up(key)});
}

using C = ActionCategory;

// The macro entry must stay first, because TemplateOfMenuItem returns front() for the second macro
// item. KeyDisable carries one release of key 0, so its event list is not empty like those of the
// DPI entries.
constexpr std::array<ActionTemplate, 45> kTemplates = {{
    {"MacroManagement", Make(C::Macro, 7, kKeyNone)},
    {"KeyboardRepeat", Make(C::FireKey, 17, kKeyNone)},
    {"MouseBtnRepeat", Make(C::FireClick, 18, kKeyNone)},
    {"HotKey", Make(C::HotKey, 19, kKeyNone)},
    {"MouseBtnLeft", Make(C::MouseButton, kActionLeftClick, kMouseLeft)},
    {"MouseBtnRight", Make(C::MouseButton, 14, kMouseRight)},
    {"MouseBtnMid", Make(C::MouseButton, 15, kMouseMiddle)},
    {"MouseBtn4B", Make(C::MouseButton, 20, kMouseBackward)},
    {"MouseBtn5F", Make(C::MouseButton, 21, kMouseForward)},
    {"MouseBtnLDBClick",
     Make(C::MouseButton, 16, kKeyNone,
          {Down(kMouseLeft), Up(kMouseLeft), Down(kMouseLeft), Up(kMouseLeft)})},
    {"FireKey", Make(C::MouseButton, 4, kKeyNone,
                     {Down(kMouseLeft), Up(kMouseLeft), Down(kMouseLeft), Up(kMouseLeft),
                      Down(kMouseLeft), Up(kMouseLeft)})},
    {"MediaCenter", Make(C::Multimedia, 22, kKeyMediaSelect)},
    {"PreviousTrack", Make(C::Multimedia, 23, kKeyPrevTrack)},
    {"NextTrack", Make(C::Multimedia, 24, kKeyNextTrack)},
    {"PlayPause", Make(C::Multimedia, 25, kKeyPlayPause)},
    {"Stop", Make(C::Multimedia, 26, kKeyStop)},
    {"Mute", Make(C::Multimedia, 27, kKeyMute)},
    {"VolInc", Make(C::Multimedia, 28, kKeyVolumeUp)},
    {"VolDec", Make(C::Multimedia, 29, kKeyVolumeDown)},
    {"Copy", Chord(C::EditingHotKey, 36, kKeyLeftCtrl, kKeyC)},
    {"Cut", Chord(C::EditingHotKey, 37, kKeyLeftCtrl, kKeyX)},
    {"New", Chord(C::EditingHotKey, 38, kKeyLeftCtrl, kKeyN)},
    {"Open", Chord(C::EditingHotKey, 39, kKeyLeftCtrl, kKeyO)},
    {"Paste", Chord(C::EditingHotKey, 40, kKeyLeftCtrl, kKeyV)},
    {"Print", Chord(C::EditingHotKey, 41, kKeyLeftCtrl, kKeyP)},
    {"Repeat", Chord(C::EditingHotKey, 42, kKeyLeftCtrl, kKeyY)},
    {"Save", Chord(C::EditingHotKey, 43, kKeyLeftCtrl, kKeyS)},
    {"SelectAll", Chord(C::EditingHotKey, 44, kKeyLeftCtrl, kKeyA)},
    {"Cancel", Chord(C::EditingHotKey, 45, kKeyLeftCtrl, kKeyZ)},
    {"MyComputer", Make(C::WindowCommand, 46, kKeyMyComputer)},
    {"ACHome", Make(C::WindowCommand, 47, kKeyWwwHome)},
    {"CloseWindow", Chord(C::WindowCommand, 48, kKeyLeftAlt, kKeyF4)},
    {"Search", Chord(C::WindowCommand, 49, kKeyLeftCtrl, kKeyF)},
    {"Max", AltSpaceThen(50, kKeyX)},
    {"Min", AltSpaceThen(51, kKeyN)},
    {"Desktop", Chord(C::WindowCommand, 52, kKeyLeftWin, kKeyD)},
    {"Execute", Chord(C::WindowCommand, 53, kKeyLeftWin, kKeyR)},
    {"WindowGUI", Make(C::WindowCommand, 57, kKeyLeftWin)},
    {"WindowMail", Make(C::WindowCommand, 58, kKeyMail)},
    {"WindowWebSearch", Make(C::WindowCommand, 59, kKeyWwwSearch)},
    {"WindowFiles", Chord(C::WindowCommand, 60, kKeyLeftAlt, kKeyF)},
    {"DpiInc", Make(C::DpiOrDisable, 31, kKeyNone)},
    {"DpiDec", Make(C::DpiOrDisable, 32, kKeyNone)},
    {"DpiCycle", Make(C::DpiOrDisable, 30, kKeyNone)},
    {"KeyDisable", Make(C::DpiOrDisable, 56, kKeyNone, {Up(kKeyNone)})},
}};

// The menu offers the macro template under two items.
constexpr std::string_view kMacroSelectItem = "MacroSelect";

// Btn1..Btn7 out of the box.
constexpr std::array<std::string_view, 7> kDefaultButtonItems = {
    "MouseBtnLeft", "MouseBtnRight", "MouseBtnMid", "MouseBtn4B", "MouseBtn5F", "DpiDec", "DpiInc",
};

}  // namespace

// Expects the nibble from CategoryOf, not the whole category byte: 0x17 matches no case, though
// its nibble 7 is Macro.
bool IsCompletedByDialog(int category) {
    switch (static_cast<ActionCategory>(category)) {
        case ActionCategory::HotKey:
        case ActionCategory::FireKey:
        case ActionCategory::Macro:
        case ActionCategory::FireClick:
            return true;
        default:
            return false;
    }
}

std::span<const ActionTemplate> ActionTemplates() {
    return kTemplates;
}

// The match is exact, including upper and lower case. The alias is tested separately because no
// table row carries its name.
const ActionRecord* TemplateOfMenuItem(std::string_view menuItem) {
    if (menuItem == kMacroSelectItem) return &kTemplates.front().record;
    for (const ActionTemplate& entry : kTemplates) {
        if (entry.menuItem == menuItem) return &entry.record;
    }
    return nullptr;
}

// A number outside 0..6 falls back to slot 0, so button 7 gets the left click.
const ActionRecord& DefaultButtonTemplate(int button) {
    const std::size_t slot = button >= 0 && button < static_cast<int>(kDefaultButtonItems.size())
                                 ? static_cast<std::size_t>(button)
                                 : 0;
    // The pointer is used unchecked, so each name in kDefaultButtonItems must also be a menuItem
    // in kTemplates.
    return *TemplateOfMenuItem(kDefaultButtonItems[slot]);
}

// The single key wins even when events exist too. Mute (key 117) gives SingleKey, DpiInc gives
// BuiltIn and Copy gives EventTransfer.
SendForm SendFormOf(const ActionRecord& record) {
    if (record.singleKey != kKeyNone) return SendForm::SingleKey;
    if (EventCount(record.events) == 0) return SendForm::BuiltIn;
    return SendForm::EventTransfer;
}

}  // namespace vornex
