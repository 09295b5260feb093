#pragma once

#include <QImage>
#include <QRegion>
#include <QStringView>
#include <filesystem>
#include <optional>

#include "skin/SkinTypes.h"

namespace vornex {

// The window shape of a mask picture: every run of pixels that differ from
// `transparent` is part of the region. All-transparent gives an empty region.
QRegion BuildMaskRegion(const QImage& mask, SkinColor transparent);

// nullopt when the mask cannot be read: the window keeps its rectangular shape.
std::optional<QRegion> MaskRegionFromFile(const std::filesystem::path& maskFile,
                                          SkinColor transparent);

// Whether a shaped window of the platform `platformName` must also be a
// translucent surface: a Wayland compositor takes the mask for input only and
// shows the whole buffer, so the pixels outside the mask need alpha 0.
bool MaskNeedsTranslucentSurface(QStringView platformName);

}  // namespace vornex
