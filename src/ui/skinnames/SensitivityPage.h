// Element names of the Sensitivity page skin.
#pragma once

#include <array>
#include <string_view>

#include "ui/skinnames/DpiLevels.h"
#include "ui/skinnames/NameTable.h"

namespace vornex::skinnames::sensitivity_page {

// Holds the page's skin file name and element names, and gathers in kRequired those the page
// needs. The DPI names are arrays that go into that table whole, one group after another and not
// level by level. The other names are single constants, which have to be wrapped in One to join
// it.
inline constexpr std::string_view kFile = "skin_sensitivity.ini";

using skinnames::kDpiLevel;
inline constexpr std::array<std::string_view, 6> kDpiEnabled = {
    "DPICheck1", "DPICheck2", "DPICheck3", "DPICheck4", "DPICheck5", "DPICheck6"};
// Runs parallel to kDpiEnabled: index 2 gives "DPICheck3" there and "DPI3" here, so both arrays
// must keep the same order and length.
inline constexpr std::array<std::string_view, 6> kDpiSlider = {"DPI1", "DPI2", "DPI3",
                                                               "DPI4", "DPI5", "DPI6"};

// Report rates.
inline constexpr std::string_view kRate125 = "125Hz";
// Each rate is a constant of its own, so a further rate becomes a required name only when it is
// also added to kRequired.
inline constexpr std::string_view kRate250 = "250Hz";
inline constexpr std::string_view kRate500 = "500Hz";
inline constexpr std::string_view kRate1000 = "1000Hz";

inline constexpr std::string_view kEnhancePrecision = "Enhance pointer precision";
inline constexpr std::string_view kPointerSpeedSlider = "Slider Pointer Speed";
inline constexpr std::string_view kPointerSpeedSpin = "Spin Pointer Speed";
inline constexpr std::string_view kDoubleClickSlider = "Slider Double Click Speed";
inline constexpr std::string_view kDoubleClickSpin = "Spin Double Click Speed";
inline constexpr std::string_view kScrollSlider = "Scroll speed";
inline constexpr std::string_view kScrollSpin = "Spin scroll speed";
// kRequired lists kScrollPage before this name, so positions in that table do not follow the order
// of declaration.
inline constexpr std::string_view kScrollLines = "Radio scrollspeed_ON_OFF";
inline constexpr std::string_view kScrollPage = "Radio one page";
// Optional: where the page says why settings the desktop lacks are greyed.
inline constexpr std::string_view kPointerNote = "Pointer note";

// What the page needs of its skin.
inline constexpr auto kRequired =
    NameTable(kDpiEnabled, kDpiLevel, kDpiSlider, One(kRate125), One(kRate250), One(kRate500),
              One(kRate1000), One(kEnhancePrecision), One(kPointerSpeedSlider),
              One(kPointerSpeedSpin), One(kDoubleClickSlider), One(kDoubleClickSpin),
              One(kScrollSlider), One(kScrollSpin), One(kScrollPage), One(kScrollLines));

}  // namespace vornex::skinnames::sensitivity_page
