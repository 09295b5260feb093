#pragma once

#include <QDialog>

#include "profiles/ActionRecord.h"
#include "ui/macros/EditorFrame.h"
#include "ui/macros/KeyBox.h"
#include "ui/macros/StrokeBoxes.h"

namespace vornex {

class MacroModel;

// Edits a button's fire key: a keyboard key struck a number of times.
class FireKeyEditor : public QDialog {
  public:
    FireKeyEditor(QWidget& mainForm, const WindowServices& services);

    int Edit(ButtonAssignment& record);  // see EditorFrame::Edit

    [[nodiscard]] Skin* ShownSkin() const { return &frame_.ShownSkin(); }

  private:
    MacroModel& macros_;
    KeyBox& keyBox_;  // a child of the dialog
    StrokeBoxes strokes_;
    EditorFrame frame_;
};

}  // namespace vornex
