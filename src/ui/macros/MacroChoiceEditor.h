#pragma once

#include <QDialog>

#include "profiles/ActionRecord.h"
#include "ui/macros/ChoiceMenu.h"
#include "ui/macros/EditorFrame.h"

namespace vornex {

class MacroModel;

// Gives a button one macro of the library and its repeat mode.
class MacroChoiceEditor : public QDialog {
  public:
    MacroChoiceEditor(QWidget& mainForm, const WindowServices& services);

    // With an empty library no window shows; otherwise as EditorFrame::Edit.
    int Edit(ButtonAssignment& record);

    [[nodiscard]] Skin* ShownSkin() const { return &frame_.ShownSkin(); }

  private:
    void ElementClicked(SkinElement& button);
    void Select(int index);
    bool Commit();

    MacroModel& macros_;
    ChoiceMenu choices_;
    EditorFrame frame_;
};

}  // namespace vornex
