/*
 * Edits a mouse click repeated a number of times, with the button picked from a drop-down menu and
 * the stroke values held in boxes. Edit decodes the working record into `button_` and the boxes
 * once the frame has loaded the skin. Picking a button changes only `button_` and the caption; the
 * record is encoded from both when OK commits.
 */
#include "ui/macros/FireClickEditor.h"

#include <array>

#include "core/AppCore.h"
#include "macros/AssignmentEncoding.h"
#include "macros/MacroModel.h"
#include "skin/Skin.h"
#include "ui/macros/AssignmentCaption.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/FireDialogs.h"

namespace vornex {

namespace fire = skinnames::fire_dialog;

FireClickEditor::FireClickEditor(QWidget& mainForm, const WindowServices& services)
    : QDialog(&mainForm, Qt::Dialog | Qt::FramelessWindowHint),
      macros_(services.core.Macros()),
      texts_(services.texts),
      strokes_(*this),
      buttons_([this](const QAction& item) { ButtonChosen(item); }),
      frame_(
          *this, services,
          {.commit =
               [this] { return strokes_.Commit(macros_.WorkingRecord(), FireClickCode(button_)); },
           .closing = [] {},
           .elementClicked =
               [this](SkinElement& button) {
                   if (button.Name == fire::kWhat) buttons_.DropUnder(frame_.ShownSkin(), button);
               }}) {
    std::vector<QString> choices;
    // The menu is filled in the order of the fire-click choices, so an item's number can be used
    // directly as `button_`.
    for (int choice = 0; choice < 3; ++choice)
        choices.push_back(FireButtonText(texts_, choice));
    buttons_.SetChoices(choices);
}

int FireClickEditor::Edit(ButtonAssignment& record) {
    return frame_.Edit(fire::kClickFile, record, macros_.WorkingRecord(), [this] {
        strokes_.Place(frame_.ShownSkin());
        frame_.ShownSkin().SetButtonRoles(std::array{fire::kWhat}, ElementRole::MenuButton);
        // The record stores a code, the menu works with a choice 0..2: this converts one way and
        // FireClickCode in the commit action converts back.
        button_ = FireClickChoice(DecodeRepeatedStroke(macros_.WorkingRecord()).code);
        frame_.ShownSkin().SetButtonText(fire::kWhat, FireButtonText(texts_, button_));
        strokes_.Show(macros_.WorkingRecord());
        frame_.ShownSkin().Flush(true);
        return true;
    });
}

void FireClickEditor::ButtonChosen(const QAction& item) {
    // ChoiceMenu stored the item's position as its data: the second item gives 1, the choice
    // captioned "RB", and OK then commits FireClickCode(1).
    button_ = item.data().toInt();
    frame_.ShownSkin().SetButtonText(fire::kWhat, item.text());
    frame_.ShownSkin().Flush(true);
}

}  // namespace vornex
