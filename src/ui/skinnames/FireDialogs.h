// Element names of the fire click and fire key dialog skins, which share one layout.
#pragma once

#include <string_view>

#include "ui/skinnames/DialogButtons.h"

namespace vornex::skinnames::fire_dialog {

inline constexpr std::string_view kClickFile = "skin_fire_click.ini";
inline constexpr std::string_view kKeyFile = "skin_fire_button.ini";

using namespace dialog;
inline constexpr std::string_view kWhat = "btn";  // the button to click, or the key
inline constexpr std::string_view kSpeed = "speed";
inline constexpr std::string_view kTimes = "times";

}  // namespace vornex::skinnames::fire_dialog
