#include "ui/macros/MacroManagerDialog.h"

#include "macros/MacroModel.h"
#include "ui/skinnames/MacroManagerDialog.h"

namespace vornex {

MacroManagerDialog::MacroManagerDialog(QWidget& mainForm, const WindowServices& services)
    : QDialog(&mainForm, Qt::Dialog | Qt::FramelessWindowHint),
      manager_(*this, services, MacroManager::Place::Dialog),
      frame_(*this, services,
             {.commit = [this] { return manager_.Commit(true); },
              .closing = [this] { manager_.Close(); },
              .elementClicked = [this](TSkinButton& button) { manager_.HandleElement(button); }}) {}

MacroManagerDialog::~MacroManagerDialog() = default;

int MacroManagerDialog::Edit(ButtonAssignment& record) {
    if (!frame_.Open(skinnames::macro_manager_dialog::kFile)) return kEditorCancel;
    manager_.Open(frame_.Skin(), record);
    const int result = frame_.Run();
    if (result == kEditorOk) record = manager_.Macros().WorkingRecord();
    return result;
}

void MacroManagerDialog::reject() {
    frame_.Close(kEditorCancel);
}

}  // namespace vornex
