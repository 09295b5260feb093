/*
 * Translates between the raw bytes of a macro record and the modes and names the editor works
 * with, and builds the record a new macro starts from.
 */
#include "macros/MacroRecord.h"

#include <span>

#include "profiles/ActionTemplates.h"
#include "profiles/Utf16Field.h"

namespace vornex {

DelayMode DelayModeOf(const ButtonAssignment& record) {
    // The fixed bit counts only beside the on bit: flags 0x02 give Off, 0x03 Fixed and 0x05 On.
    if ((record.delayFlags & kDelayOn) == 0) return DelayMode::Off;
    return (record.delayFlags & kDelayFixed) != 0 ? DelayMode::Fixed : DelayMode::On;
}

RepeatMode RepeatModeOf(const ButtonAssignment& record) {
    if (record.repeatByCount != 0) return RepeatMode::ByCount;
    if (record.repeatUntilPressedAgain != 0) return RepeatMode::UntilPressedAgain;
    if (record.repeatUntilReleased != 0) return RepeatMode::UntilReleased;
    return RepeatMode::None;
}

void SetRepeatMode(ButtonAssignment& record, RepeatMode mode) {
    // All three bytes are written, so at most one is set; a leftover earlier byte would win in
    // RepeatModeOf.
    record.repeatByCount = mode == RepeatMode::ByCount ? 1 : 0;
    record.repeatUntilPressedAgain = mode == RepeatMode::UntilPressedAgain ? 1 : 0;
    record.repeatUntilReleased = mode == RepeatMode::UntilReleased ? 1 : 0;
}

ButtonAssignment StockMacroRecord() {
    ButtonAssignment record{};
    // The lookup result is used directly, so a template must exist under this name.
    record.action = *TemplateOfMenuItem("MacroManagement");
    record.repeatCount = 1;
    record.delayFlags = kDelayOn | kDelayNewRecordMark;
    record.fixedDelay.Set(20);
    SetRepeatMode(record, RepeatMode::ByCount);
    return record;
}

std::u16string MacroName(const ButtonAssignment& record) {
    // Unit 15 is left out even when a file holds something there.
    return ReadUtf16Field(record.name, kMacroNameMaxChars);
}

void SetMacroName(ButtonAssignment& record, std::u16string_view name) {
    WriteUtf16Field(record.name, name, kMacroNameMaxChars);
}

void TerminateMacroName(ButtonAssignment& record) {
    // Units are two bytes wide, so unit 15 is bytes 30 and 31, the last two of the 32-byte field.
    record.name[2 * kMacroNameMaxChars] = 0;
    record.name[2 * kMacroNameMaxChars + 1] = 0;
}

}  // namespace vornex
