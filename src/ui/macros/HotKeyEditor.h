#pragma once

#include <QDialog>

#include "profiles/ActionRecord.h"
#include "ui/macros/EditorFrame.h"
#include "ui/macros/KeyBox.h"

namespace vornex {

class MacroModel;

// Edits a button's hot key: modifiers and one key pressed together.
class HotKeyEditor : public QDialog {
  public:
    HotKeyEditor(QWidget& mainForm, const WindowServices& services);

    int Edit(ButtonAssignment& record);  // see EditorFrame::Edit

    [[nodiscard]] Skin* ShownSkin() const { return &frame_.ShownSkin(); }

  private:
    void ElementClicked(SkinElement& button);
    void Refresh();
    bool Commit();

    MacroModel& macros_;
    KeyBox& keyBox_;  // a child of the dialog
    EditorFrame frame_;
};

}  // namespace vornex
