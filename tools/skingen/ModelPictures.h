#pragma once

#include <QSize>
#include <vector>

#include "Thumbs.h"
#include "Words.h"

namespace vornex::skingen {

// Sizes of the model pictures; the "MouseImage", "WebImage" and "HintImage"
// elements of every skin have exactly these sizes, since the engine copies the
// element's rectangle from the picture's top-left corner.
inline constexpr QSize kMousePictureSize{240, 280};
inline constexpr QSize kWebPictureSize{280, 72};
inline constexpr QSize kHintPictureSize{280, 64};

// "P21_Mouse.png", "P21_Web.png" and "P21_Hint.png" (the 1x names at any scale),
// which the program takes before the ".jpg" pictures of those names.
std::vector<NamedImage> PaintModelPictures(int scale = 1, const Words& w = Words());

}  // namespace vornex::skingen
