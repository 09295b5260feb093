/*
 * Maps an editor mode to the dialog class that handles it, builds that dialog for a single call
 * and hands back its result.
 */
#include "ui/macros/AssignmentEditors.h"

#include "ui/macros/FireClickEditor.h"
#include "ui/macros/FireKeyEditor.h"
#include "ui/macros/HotKeyEditor.h"
#include "ui/macros/MacroChoiceEditor.h"
#include "ui/macros/MacroManagerDialog.h"

namespace vornex {
namespace {

// Works for an editor class that is constructed from the main form and the services and has an
// Edit taking the record. The editor lives on the stack, so it is gone when the call returns, even
// though the main form is its Qt parent.
template <typename Editor>
int RunEditor(QWidget& mainForm, const WindowServices& services, ButtonAssignment& record) {
    Editor editor(mainForm, services);
    return editor.Edit(record);
}

}  // namespace

int EditAssignment(EditorMode mode, QWidget& mainForm, const WindowServices& services,
                   ButtonAssignment& record) {
    switch (mode) {
        case EditorMode::HotKey:
            return RunEditor<HotKeyEditor>(mainForm, services, record);
        case EditorMode::FireClick:
            return RunEditor<FireClickEditor>(mainForm, services, record);
        case EditorMode::FireKey:
            return RunEditor<FireKeyEditor>(mainForm, services, record);
        case EditorMode::MacroManager:
            return RunEditor<MacroManagerDialog>(mainForm, services, record);
        case EditorMode::MacroSelect:
            return RunEditor<MacroChoiceEditor>(mainForm, services, record);
    }
    // Reached only when `mode` holds a value outside the enumerators, as each case above returns.
    return kEditorCancel;
}

}  // namespace vornex
