// Element names of the profile editor dialog skin.
#pragma once

#include <string_view>

#include "ui/skinnames/DialogButtons.h"

namespace vornex::skinnames::profile_dialog {

inline constexpr std::string_view kFile = "skin_profile.ini";

using namespace dialog;
inline constexpr std::string_view kProfileName = "Profile name";
inline constexpr std::string_view kGamePath = "Gaming path to executeable";
inline constexpr std::string_view kBrowse = "browser1";

}  // namespace vornex::skinnames::profile_dialog
