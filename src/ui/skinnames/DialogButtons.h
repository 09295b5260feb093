// The close and confirm names that the dialog skins share.
#pragma once

#include <array>
#include <string_view>

namespace vornex::skinnames::dialog {

inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kExit = "Exit";  // the title bar's close cross

// Every name the button and macro editor closes with OK, and with Cancel.
inline constexpr std::array<std::string_view, 3> kOkNames = {"OK", "BUTTON_OK", "Ok"};
inline constexpr std::array<std::string_view, 5> kCancelNames = {"Cancel", "BUTTON_CANCEL",
                                                                 "Cancle", "Exit", "BUTTON_EXIT"};
}  // namespace vornex::skinnames::dialog
