// The message box skins: the message is part of the picture; all share the
// element names of the skin message box.
#pragma once

#include <string_view>

namespace vornex::skinnames::message_box {

inline constexpr std::string_view kResetWarnFile = "skin_reset_warn.ini";
inline constexpr std::string_view kClickWarnFile = "skin_click_warn.ini";
inline constexpr std::string_view kMacroSetWarnFile = "skin_macro_set_warn.ini";
inline constexpr std::string_view kDeleteMacroWarnFile = "skin_delete_macro_warn.ini";
// Without a tray and without the mouse: the utility says that it runs.
inline constexpr std::string_view kRunningNoteFile = "skin_running_note.ini";

inline constexpr std::string_view kOk = "BUTTON_OK";
inline constexpr std::string_view kCancel = "BUTTON_CANCEL";
inline constexpr std::string_view kExit = "BUTTON_EXIT";  // the title bar's close cross

}  // namespace vornex::skinnames::message_box
