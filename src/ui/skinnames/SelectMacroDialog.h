// Element names of the select macro dialog skin.
#pragma once

#include <array>
#include <string_view>

#include "ui/skinnames/DialogButtons.h"

namespace vornex::skinnames::select_macro_dialog {

inline constexpr std::string_view kFile = "skin_select_macro.ini";

using namespace dialog;
inline constexpr std::string_view kMacro = "Macro";
// Set number of times, until pressed again, until released.
inline constexpr std::array<std::string_view, 3> kRepeat = {"repeat1", "repeat2", "repeat3"};

}  // namespace vornex::skinnames::select_macro_dialog
