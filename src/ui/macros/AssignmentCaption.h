#pragma once

#include <QString>
#include <string_view>

#include "profiles/ActionRecord.h"
#include "ui/macros/EditorMode.h"

namespace vornex {

class InterfaceTexts;

// The name a key is shown by: the key of its virtual key again, so that
// keypad keys keep their own names. Empty for no key and the mouse buttons.
[[nodiscard]] QString KeyDisplayName(int index);

// A text of the interface tables.
[[nodiscard]] QString InterfaceText(const InterfaceTexts& texts, int index);

// "LB", "RB" or "MB" for a fire-click choice 0..2, in the interface language.
[[nodiscard]] QString FireButtonText(const InterfaceTexts& texts, int choice);

// The label of a button whose function a dialog completed: the hot key as
// "Ctrl+Shift+A", the fire click as "RB Click", the fire key's key, or the
// macro's name (as if its unit 15 were cleared; the record stays as it is).
[[nodiscard]] QString AssignmentCaption(EditorMode mode, const ButtonAssignment& record,
                                        const InterfaceTexts& texts);

}  // namespace vornex
