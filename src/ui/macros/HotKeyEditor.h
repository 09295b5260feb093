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
    ~HotKeyEditor() override;

    // kEditorOk and `record` replaced, or kEditorCancel and `record` unchanged.
    int Edit(ButtonAssignment& record);

    [[nodiscard]] TSkin* Skin() const { return &frame_.Skin(); }

  private:
    void ElementClicked(TSkinButton& button);
    void Refresh();
    bool Commit();

    MacroModel& macros_;
    KeyBox& keyBox_;  // a child of the dialog
    EditorFrame frame_;
};

}  // namespace vornex
