#pragma once

#include <QDialog>

#include "profiles/ActionRecord.h"
#include "ui/macros/EditorFrame.h"
#include "ui/macros/MacroManager.h"

namespace vornex {

// The macro manager as a dialog, opened from a button's menu: OK gives the
// button the macro shown and saves the library.
class MacroManagerDialog : public QDialog {
  public:
    MacroManagerDialog(QWidget& mainForm, const WindowServices& services);
    ~MacroManagerDialog() override;

    // kEditorOk and `record` replaced, or kEditorCancel and `record` unchanged.
    int Edit(ButtonAssignment& record);

    [[nodiscard]] MacroManager& Manager() { return manager_; }

  private:
    MacroManager manager_;
    EditorFrame frame_;
};

}  // namespace vornex
