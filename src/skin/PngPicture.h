#pragma once

#include <QImage>
#include <cstdint>
#include <string_view>

#include "skin/SkinPicture.h"

namespace vornex {

// Decodes a PNG of any colour type straight into Format_RGB888 (transparency is
// dropped, 16-bit channels cut to 8). A picture of more than `maxArea` pixels is
// refused from its header, and no chunk may ask for more memory than a skin
// picture's text needs: the file is outside input.
PictureStatus DecodePng(std::string_view bytes, std::int64_t maxArea, QImage& out);

}  // namespace vornex
