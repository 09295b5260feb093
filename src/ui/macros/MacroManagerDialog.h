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

    int Edit(ButtonAssignment& record);  // see EditorFrame::Edit

    [[nodiscard]] MacroManager& Manager() { return manager_; }

  private:
    MacroManager manager_;
    EditorFrame frame_;
};

}  // namespace vornex
