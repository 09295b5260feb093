#pragma once

#include <QImage>
#include <QRect>
#include <filesystem>
#include <string>
#include <string_view>

#include "skin/SkinTypes.h"

namespace vornex {

// Skins hold their pictures in the skin's units (1x) and may add "name@2x.ext"
// beside each for high-density screens. Geometry always stays in units; only
// the pixels behind it multiply.
inline constexpr int kSharpScale = 2;

// The scale of pictures a window of `devicePixelRatio` composes at: above 1 the
// 2x pictures (scaled down smoothly when shown at 1.5), else 1.
int PictureScaleFor(qreal devicePixelRatio);

// "name@2x.ext" at scale 2; the name itself at scale 1.
std::string ScaledPictureName(std::string_view name, int scale);

// `rect` in the pixels of a picture of `scale`.
SkinRect ScaledRect(const SkinRect& rect, int scale);
QRect ScaledRect(const QRect& rect, int scale);

// The pixels per unit of a picture: 1 for a plain one.
int ScaleOf(const QImage& picture);

// `unit` (a 1x picture) at `scale`: the "@2x" file of `unitName` in `folder` when it
// decodes at exactly `scale` times unit's size, else unit enlarged (smoothly, or
// pixel for pixel when `keyed`, so a key colour stays exact). Carries the scale as
// its device pixel ratio; null when unit is or the result would be larger than a
// screen.
QImage ScaledPicture(const std::filesystem::path& folder, std::string_view unitName,
                     const QImage& unit, int scale, bool keyed = false);

// The "@2x" file of `unitName` when it decodes at exactly `scale` times `unitSize`
// and is no larger than a screen, with the scale as its device pixel ratio; else null.
QImage LoadExactScaledPicture(const std::filesystem::path& folder, std::string_view unitName,
                              QSize unitSize, int scale);

}  // namespace vornex
