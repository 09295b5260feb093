#pragma once

namespace vornex {

// What an assignment editor edits: one editor class each.
enum class EditorMode {
    HotKey = 0,        // modifiers and one key pressed together
    FireClick = 1,     // a mouse button clicked a number of times
    FireKey = 2,       // a keyboard key struck a number of times
    MacroManager = 3,  // list, record, edit, import and export macros
    MacroSelect = 4,   // pick a macro and its repeat mode
};

// What an editor's dialog ends with.
inline constexpr int kEditorOk = 1;
inline constexpr int kEditorCancel = 2;

}  // namespace vornex
