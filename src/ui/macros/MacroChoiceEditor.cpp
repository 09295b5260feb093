/*
 * Lets the user pick a library macro from a drop-down and a repeat mode for a button. Opening
 * loads the library, fills the menu and selects the macro named by the record. Each later choice
 * goes through the same selection step, which refreshes the name and the repeat toggles from the
 * working record. Confirming commits the events that the record then holds.
 */
#include "ui/macros/MacroChoiceEditor.h"

#include <array>

#include "core/AppCore.h"
#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"
#include "macros/SequenceEntry.h"
#include "profiles/ActionTemplates.h"
#include "skin/Skin.h"
#include "ui/macros/MacroChoices.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/SelectMacroDialog.h"

namespace vornex {

namespace select_dialog = skinnames::select_macro_dialog;

MacroChoiceEditor::MacroChoiceEditor(QWidget& mainForm, const WindowServices& services)
    : QDialog(&mainForm, Qt::Dialog | Qt::FramelessWindowHint),
      macros_(services.core.Macros()),
      choices_([this](const QAction& item) {
          // The menu item's data is used as the macro's index, so equal names still lead to
          // different macros.
          frame_.ShownSkin().SetButtonText(select_dialog::kMacro, item.text());
          Select(item.data().toInt());
      }),
      frame_(*this, services,
             {.commit = [this] { return Commit(); },
              .closing = [] {},
              .elementClicked = [this](SkinElement& button) { ElementClicked(button); }}) {}

int MacroChoiceEditor::Edit(ButtonAssignment& record) {
    return frame_.Edit(select_dialog::kFile, record, macros_.WorkingRecord(), [this] {
        (void)macros_.LoadMacroLibrary(false);  // an unusable file reads as an empty library
        choices_.SetChoices(MacroChoices(macros_));
        frame_.ShownSkin().MakeToggles(select_dialog::kRepeat, 0);
        frame_.ShownSkin().SetButtonRoles(std::array{select_dialog::kMacro},
                                          ElementRole::MenuButton);
        (void)macros_.LoadMacroLibrary(true);
        // False ends the setup before any selection, as there is no macro to choose.
        if (macros_.MacroList().empty()) return false;
        Select(MacroIndexToOpen(macros_));
        return true;
    });
}

void MacroChoiceEditor::ElementClicked(SkinElement& button) {
    if (button.Name == select_dialog::kMacro) {
        choices_.DropUnder(frame_.ShownSkin(), button);
    } else if (const int which = IndexOfName(button.Name, select_dialog::kRepeat); which >= 0) {
        // The toggle's position is added to ByCount: position 0 gives ByCount and position 2 gives
        // the mode two values later, so kRepeat must follow the enum's order.
        SetRepeatMode(macros_.WorkingRecord(),
                      static_cast<RepeatMode>(static_cast<int>(RepeatMode::ByCount) + which));
    }
}

// The macro's name on the drop-down and the button's repeat mode.
void MacroChoiceEditor::Select(int index) {
    // Comes before the record is read, so that the name and toggles belong to the new selection.
    macros_.SelectMacro(index);
    const ButtonAssignment& shown = macros_.WorkingRecord();
    Skin& skin = frame_.ShownSkin();
    skin.SetButtonText(select_dialog::kMacro, QString::fromStdU16String(MacroName(shown)));
    const std::uint8_t repeat[] = {shown.repeatByCount, shown.repeatUntilPressedAgain,
                                   shown.repeatUntilReleased};
    // The flags are matched to the kRepeat toggles by index, so both must keep the same order.
    for (std::size_t i = 0; i < std::size(repeat); ++i)
        skin.SetButtonChecked(select_dialog::kRepeat[i], repeat[i] != 0);
    skin.Flush(true);
}

// The macro's events as the library holds them; false without a macro.
bool MacroChoiceEditor::Commit() {
    ButtonAssignment& record = macros_.WorkingRecord();
    // A record of another category has no macro events to commit.
    if (CategoryOf(record.action) != static_cast<int>(ActionCategory::Macro)) return false;
    return macros_.CommitSequence(SequenceOfEventList(record.action.events));
}

}  // namespace vornex
