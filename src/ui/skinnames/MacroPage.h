// Element names of the Macro page skin: the macro editor with its own save and
// revert buttons.
#pragma once

#include <string_view>

#include "ui/skinnames/DialogButtons.h"
#include "ui/skinnames/MacroEditor.h"

namespace vornex::skinnames::macro_page {

inline constexpr std::string_view kFile = "skin_macro_manager.ini";

using namespace macro_editor;
inline constexpr std::string_view kSave = dialog::kOk;
inline constexpr std::string_view kRevert = dialog::kCancel;

}  // namespace vornex::skinnames::macro_page
