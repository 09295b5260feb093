// The macro editor's element names, shared by the Macro page and the macro
// manager dialog.
#pragma once

#include <array>
#include <string_view>

#include "ui/skinnames/NameTable.h"

namespace vornex::skinnames::macro_editor {

inline constexpr std::string_view kName = "Edit_Macro_Name";
inline constexpr std::string_view kSelect = "Macro_Select";
inline constexpr std::string_view kNew = "BUTTON_New";
inline constexpr std::string_view kDelete = "BUTTON_Delete";
inline constexpr std::string_view kKeySequence = "BUTTON_List_key_sequence";
inline constexpr std::string_view kDelayOnOff = "BUTTON_Delay_ON_OFF";
inline constexpr std::string_view kDelayRecorded = "BUTTON_Delay_ON";
inline constexpr std::string_view kDelayNone = "BUTTON_Delay_OFF";
inline constexpr std::string_view kDelayFixed = "BUTTON_Delay_ON_FIXED";
inline constexpr std::string_view kFixedDelay = "Edit_Fixed_Delay";
inline constexpr std::string_view kLoopOnOff = "BUTTON_LoopTimes_ON_OFF";
inline constexpr std::string_view kTimes = "Edit_Times";
inline constexpr std::string_view kLoopTimes = "BUTTON_LoopTimes";
inline constexpr std::string_view kLoopUntilPress = "BUTTON_LoopTimes_Until_Press";
inline constexpr std::string_view kLoopUntilRelease = "BUTTON_LoopTimes_Until_Release";
inline constexpr std::string_view kRecord = "BUTTON_Start_Record";
inline constexpr std::string_view kImport = "ImPort";
inline constexpr std::string_view kExport = "Export";

inline constexpr std::array<std::string_view, 3> kDelayGroup = {kDelayRecorded, kDelayNone,
                                                                kDelayFixed};
inline constexpr std::array<std::string_view, 3> kRepeatGroup = {kLoopTimes, kLoopUntilPress,
                                                                 kLoopUntilRelease};
// The key-sequence rows' state pictures: five 16-pixel squares side by side
// (key press, key release, unused, mouse press, mouse release).
inline constexpr std::string_view kStatePicturesFile = "macro_state.bmp";

// What the editor needs of a skin; the macro list stays hidden on the Macro page.
inline constexpr auto kRequired =
    NameTable(One(kNew), One(kDelete), One(kRecord), One(kDelayOnOff), One(kLoopOnOff), One(kTimes),
              One(kKeySequence), One(kSelect), One(kFixedDelay), One(kName), One(kImport),
              One(kExport), One(kDelayRecorded), One(kDelayNone), One(kDelayFixed), One(kLoopTimes),
              One(kLoopUntilPress), One(kLoopUntilRelease));
}  // namespace vornex::skinnames::macro_editor
