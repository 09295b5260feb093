// Element names of the macro manager dialog skin: the macro list beside the
// macro editor.
#pragma once

#include <string_view>

#include "ui/skinnames/DialogButtons.h"
#include "ui/skinnames/MacroEditor.h"

namespace vornex::skinnames::macro_manager_dialog {

inline constexpr std::string_view kFile = "skin_macro_manager_pop.ini";

using namespace dialog;
using namespace macro_editor;
inline constexpr std::string_view kMacroList = "BUTTON_List_MacroName";

}  // namespace vornex::skinnames::macro_manager_dialog
