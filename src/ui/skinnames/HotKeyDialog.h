// Element names of the hot key dialog skin.
#pragma once

#include <string_view>

#include "ui/skinnames/DialogButtons.h"

namespace vornex::skinnames::hot_key_dialog {

// Names the skin file and its elements; the using directive lets callers reach the shared dialog
// names through this namespace too.
inline constexpr std::string_view kFile = "skin_shortcut.ini";

using namespace dialog;
inline constexpr std::string_view kCtrl = "Ctrl";
inline constexpr std::string_view kShift = "Shift";
inline constexpr std::string_view kAlt = "Alt";
// Unlike the other modifiers, this name ends in a plus sign.
inline constexpr std::string_view kWin = "Win+";
inline constexpr std::string_view kNone = "None";
inline constexpr std::string_view kKey = "Single Key";

}  // namespace vornex::skinnames::hot_key_dialog
