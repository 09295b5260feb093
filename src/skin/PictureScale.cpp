/*
 * Supplies pictures and rectangles at the pixel scale of a screen. ScaledPicture prefers a sharper
 * file of exactly the right size and falls back to enlarging the 1x picture, so a missing or
 * unsuitable file never causes an error. A null result after that means there was no 1x picture or
 * the enlarged one would exceed the area limit.
 */
#include "skin/PictureScale.h"

#include "skin/SkinPicture.h"

namespace vornex {

int PictureScaleFor(qreal devicePixelRatio) {
    return devicePixelRatio > 1.0 ? kSharpScale : 1;
}

std::string ScaledPictureName(std::string_view name, int scale) {
    if (scale == 1) return std::string(name);
    const std::string suffix = "@" + std::to_string(scale) + "x";
    const std::string_view extension = PictureExtension(name);
    const std::string_view stem = name.substr(0, name.size() - extension.size());
    return std::string(stem) + suffix + std::string(extension);
}

SkinRect ScaledRect(const SkinRect& rect, int scale) {
    return {rect.left * scale, rect.top * scale, rect.right * scale, rect.bottom * scale};
}

QRect ScaledRect(const QRect& rect, int scale) {
    return {rect.topLeft() * scale, rect.size() * scale};
}

int ScaleOf(const QImage& picture) {
    // A ratio below one half would round to 0; the lower limit keeps the scale usable as a factor.
    return std::max(1, qRound(picture.devicePixelRatio()));
}

QImage LoadExactScaledPicture(const std::filesystem::path& folder, std::string_view unitName,
                              QSize unitSize, int scale) {
    if (scale == 1 || unitSize.isEmpty()) return {};
    const std::optional<std::filesystem::path> path =
        SkinFilePath(folder, ScaledPictureName(unitName, scale));
    if (!path) return {};
    // Its area is worked out in 64 bits below, because two sides of 50,000 already overflow an int
    // product.
    const QSize expected = unitSize * scale;
    // A picture larger than a screen helps no screen.
    if (std::int64_t{expected.width()} * expected.height() > kMaxPictureArea) return {};
    // Anything larger than the exact size is refused from its header.
    PictureLoad load = LoadSkinPicture(*path, std::int64_t{expected.width()} * expected.height());
    // The area limit alone lets other shapes through: 200 x 50 has as many pixels as the expected
    // 100 x 100.
    if (load.status != PictureStatus::Loaded || load.image.size() != expected) return {};
    load.image.setDevicePixelRatio(scale);
    return std::move(load.image);
}

QImage ScaledPicture(const std::filesystem::path& folder, std::string_view unitName,
                     const QImage& unit, int scale, bool keyed) {
    if (unit.isNull() || scale == 1) return unit;
    QImage sharp = LoadExactScaledPicture(folder, unitName, unit.size(), scale);
    if (!sharp.isNull()) return sharp;
    const QSize size = unit.size() * scale;
    if (std::int64_t{size.width()} * size.height() > kMaxPictureArea) return {};
    // Smooth scaling would blend the key colour with its neighbours, and the blended pixels would
    // no longer compare equal to it. The conversion restores the three-byte layout in case scaling
    // chose another format.
    QImage enlarged = unit.scaled(size, Qt::IgnoreAspectRatio,
                                  keyed ? Qt::FastTransformation : Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB888);
    enlarged.setDevicePixelRatio(scale);
    return enlarged;
}

}  // namespace vornex
