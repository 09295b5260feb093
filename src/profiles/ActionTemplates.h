#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "profiles/ActionRecord.h"

namespace vornex {

// Low four bits of ActionRecord::category.
enum class ActionCategory : std::uint8_t {
    MouseButton = 0,
    HotKey = 2,
    FireKey = 3,
    Multimedia = 4,
    EditingHotKey = 5,
    WindowCommand = 6,
    Macro = 7,
    DpiOrDisable = 8,
    FireClick = 9,
};

// The category nibble; the high four bits are not interpreted.
[[nodiscard]] constexpr int CategoryOf(const ActionRecord& record) {
    return record.category & 0x0F;
}

// Hot key, fire key, macro and fire click are completed by a dialog and shown
// by their assignment caption; every other category shows its action name.
[[nodiscard]] bool IsCompletedByDialog(int category);

// Action codes that index the interface texts.
inline constexpr std::uint8_t kActionLeftClick = 13;

// One built-in record of the assignment menu.
struct ActionTemplate {
    std::string_view menuItem;  // name of the menu element
    ActionRecord record;
};

// The 45 built-in records in menu order. "MacroManagement" and "MacroSelect"
// share the first one.
[[nodiscard]] std::span<const ActionTemplate> ActionTemplates();
// nullptr for an unknown menu item.
[[nodiscard]] const ActionRecord* TemplateOfMenuItem(std::string_view menuItem);

// The record a button gets by default (button 0..6), button slot still 0.
[[nodiscard]] const ActionRecord& DefaultButtonTemplate(int button);

// How a record travels to the mouse.
enum class SendForm {
    SingleKey,      // one key: the single key's device code
    BuiltIn,        // no key and no events: the button's own function
    EventTransfer,  // the event list, see EventTransferBytes
};
[[nodiscard]] SendForm SendFormOf(const ActionRecord& record);

}  // namespace vornex
