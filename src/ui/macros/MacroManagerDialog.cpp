/*
 * Hosts the macro manager in a frameless dialog whose frame calls back into it to commit with a
 * library save, to close and to handle element clicks.
 */
#include "ui/macros/MacroManagerDialog.h"

#include "languages/InterfaceTexts.h"
#include "macros/MacroModel.h"
#include "ui/macros/AssignmentCaption.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/MacroManagerDialog.h"

namespace vornex {

MacroManagerDialog::MacroManagerDialog(QWidget& mainForm, const WindowServices& services)
    : QDialog(&mainForm, Qt::Dialog | Qt::FramelessWindowHint),
      manager_(*this, services, MacroManager::Place::Dialog),
      frame_(*this, services,
             {.commit = [this] { return manager_.Commit(true); },
              .closing = [this] { manager_.Close(); },
              .elementClicked = [this](SkinElement& button) { manager_.HandleElement(button); }}) {
    // Named as the menu item that opens it.
    setWindowTitle(InterfaceText(services.texts, MenuCaptionIndex("MacroManagement")));
}

int MacroManagerDialog::Edit(ButtonAssignment& record) {
    // This is a reference to the model's own working record, not a copy, so the frame and the
    // manager are both given the same object.
    ButtonAssignment& working = manager_.Macros().WorkingRecord();
    return frame_.Edit(skinnames::macro_manager_dialog::kFile, record, working, [this, &working] {
        manager_.Open(frame_.ShownSkin(), working);
        return true;
    });
}

}  // namespace vornex
