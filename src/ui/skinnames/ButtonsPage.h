// Element names of the Buttons page skin.
#pragma once

#include <array>
#include <string_view>

#include "ui/skinnames/NameTable.h"

namespace vornex::skinnames::buttons_page {

inline constexpr std::string_view kFile = "skin_main_control.ini";

// A row per mouse button in the list, and a callout per button on the drawing.
inline constexpr std::array<std::string_view, 7> kButton = {"Btn1", "Btn2", "Btn3", "Btn4",
                                                            "Btn5", "Btn6", "Btn7"};
inline constexpr std::array<std::string_view, 7> kCallout = {
    "BtnExt1", "BtnExt2", "BtnExt3", "BtnExt4", "BtnExt5", "BtnExt6", "BtnExt7"};

// What the page needs of its skin.
inline constexpr auto kRequired = NameTable(kButton, kCallout);

}  // namespace vornex::skinnames::buttons_page
