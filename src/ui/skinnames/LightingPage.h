// Element names of the Lighting page skin ("Mode Settings").
#pragma once

#include <array>
#include <string_view>

#include "ui/skinnames/DpiLevels.h"
#include "ui/skinnames/NameTable.h"

namespace vornex::skinnames::lighting_page {

// Holds the page's skin file name and element names as compile-time constants, then joins the
// names the page needs into the flat table kRequired. Groups of like elements are arrays, so an
// index picks the element, while single names go through One because NameTable takes its count
// from array sizes.
inline constexpr std::string_view kFile = "skin_color_control.ini";

using skinnames::kDpiLevel;
// The size is fixed at six: with an entry missing this would still compile, and the last name
// would be empty both here and in kRequired.
inline constexpr std::array<std::string_view, 6> kDpiColor = {
    "DPIColor1", "DPIColor2", "DPIColor3", "DPIColor4", "DPIColor5", "DPIColor6"};

inline constexpr std::string_view kStandardColor = "Standard Color";
inline constexpr std::string_view kCustomColor = "Custom Color";
// The standard colour grid, "[row][column]" in table order, seven to a row.
inline constexpr std::array<std::string_view, 33> kGridCell = {
    "[0][0]", "[0][1]", "[0][2]", "[0][3]", "[0][4]", "[0][5]", "[0][6]", "[1][0]", "[1][1]",
    "[1][2]", "[1][3]", "[1][4]", "[1][5]", "[1][6]", "[2][0]", "[2][1]", "[2][2]", "[2][3]",
    "[2][4]", "[2][5]", "[2][6]", "[3][0]", "[3][1]", "[3][2]", "[3][3]", "[3][4]", "[3][5]",
    "[3][6]", "[4][0]", "[4][1]", "[4][2]", "[4][3]", "[4][4]"};
// Numbered from 1 while the array counts from 0, so kUserColor[0] is "UserDef1" and kUserColor[8]
// is "UserDef9".
inline constexpr std::array<std::string_view, 9> kUserColor = {"UserDef1", "UserDef2", "UserDef3",
                                                               "UserDef4", "UserDef5", "UserDef6",
                                                               "UserDef7", "UserDef8", "UserDef9"};

inline constexpr std::string_view kAppendToUser = "AppendToUser";
inline constexpr std::string_view kColorField = "color_select";
inline constexpr std::string_view kColorBar = "color_select_bar";
inline constexpr std::string_view kCurrentColor = "current color";
// Left out of kRequired, unlike the red, green and blue names after it.
inline constexpr std::string_view kRgbCaption = "rgb_edit";
inline constexpr std::string_view kRed = "red_edit";
inline constexpr std::string_view kGreen = "green_edit";
inline constexpr std::string_view kBlue = "blue_edit";

// What the page needs of its skin.
inline constexpr auto kRequired =
    NameTable(kDpiLevel, kDpiColor, One(kStandardColor), One(kCustomColor), kGridCell, kUserColor,
              One(kCurrentColor), One(kRed), One(kGreen), One(kBlue), One(kAppendToUser),
              One(kColorField), One(kColorBar));

}  // namespace vornex::skinnames::lighting_page
