#pragma once

#include <QDialog>

#include "profiles/ActionRecord.h"
#include "ui/macros/ChoiceMenu.h"
#include "ui/macros/EditorFrame.h"
#include "ui/macros/StrokeBoxes.h"

namespace vornex {

class InterfaceTexts;
class MacroModel;

// Edits a button's fire click: the left, right or middle button clicked a
// number of times.
class FireClickEditor : public QDialog {
  public:
    FireClickEditor(QWidget& mainForm, const WindowServices& services);

    int Edit(ButtonAssignment& record);  // see EditorFrame::Edit

    [[nodiscard]] Skin* ShownSkin() const { return &frame_.ShownSkin(); }

  private:
    void ButtonChosen(const QAction& item);

    MacroModel& macros_;
    const InterfaceTexts& texts_;
    int button_ = 0;  // the fire-click choice 0..2
    StrokeBoxes strokes_;
    ChoiceMenu buttons_;
    EditorFrame frame_;
};

}  // namespace vornex
