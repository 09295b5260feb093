#pragma once

#include <QImage>
#include <optional>
#include <string_view>

namespace vornex {

// Decodes the kind of bitmap skins are made of (uncompressed, 24 bits per
// pixel, a 40-byte or later info header, every row present) straight into a
// Format_RGB888 image. Nothing for any other bitmap: the general reader decides
// those. Skins are read at every start, and this is several times faster than
// the general reader followed by a format conversion.
std::optional<QImage> DecodePlainBitmap(std::string_view bytes);

}  // namespace vornex
