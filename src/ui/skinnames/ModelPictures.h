// The model pictures painted into the main skin and into the Macro, lighting
// and Help pages.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace vornex::skinnames {

// Element, and the picture of the skins folder copied into its area.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kModelPictures = {{
    {"MouseImage", "P21_Mouse.jpg"},
    {"WebImage", "P21_Web.jpg"},
    {"HintImage", "P21_Hint.jpg"},
}};

}  // namespace vornex::skinnames
