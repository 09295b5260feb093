#pragma once

#include "profiles/ActionRecord.h"
#include "ui/macros/EditorMode.h"

class QWidget;

namespace vornex {

struct WindowServices;

// Runs the editor of `mode` over the main form as a modal dialog on `record`:
// kEditorOk and `record` replaced, or kEditorCancel and `record` unchanged.
int EditAssignment(EditorMode mode, QWidget& mainForm, const WindowServices& services,
                   ButtonAssignment& record);

}  // namespace vornex
