// The model pictures painted into the main skin and into the Macro, lighting
// and Help pages.
#pragma once

#include <array>
#include <string_view>

namespace vornex::skinnames {

// Element, and the picture of the skins folder copied into its area: our skins
// draw it as PNG; a skins folder without one has the JPEG.
struct ModelPicture {
    std::string_view element;
    std::string_view png;
    std::string_view jpeg;
};

inline constexpr std::array<ModelPicture, 3> kModelPictures = {{
    {"MouseImage", "P21_Mouse.png", "P21_Mouse.jpg"},
    {"WebImage", "P21_Web.png", "P21_Web.jpg"},
    {"HintImage", "P21_Hint.png", "P21_Hint.jpg"},
}};

}  // namespace vornex::skinnames
