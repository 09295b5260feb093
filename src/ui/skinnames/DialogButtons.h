// The close and confirm names that the dialog skins share.
#pragma once

#include <string_view>

namespace vornex::skinnames::dialog {

inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kExit = "Exit";  // the title bar's close cross

}  // namespace vornex::skinnames::dialog
