#pragma once

#include <QSize>
#include <vector>

#include "Thumbs.h"

namespace vornex::skingen {

// Sizes of the model pictures; the "MouseImage", "WebImage" and "HintImage"
// elements of every skin have exactly these sizes, since the engine copies the
// element's rectangle from the picture's top-left corner.
inline constexpr QSize kMousePictureSize{240, 280};
inline constexpr QSize kWebPictureSize{280, 72};
inline constexpr QSize kHintPictureSize{280, 64};

// "P21_Mouse.jpg", "P21_Web.jpg" and "P21_Hint.jpg" (the 1x names at any scale).
std::vector<NamedImage> PaintModelPictures(int scale = 1);

}  // namespace vornex::skingen
