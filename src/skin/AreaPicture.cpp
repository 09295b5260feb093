/*
 * Holds a picture as tiles, at first one tile with the whole picture and later one per kept area.
 * Callers give rectangles in skin units, which are scaled to pixels here, and each tile's origin
 * ties its pixels to their place in the whole picture.
 */
#include "skin/AreaPicture.h"

#include "skin/PictureOps.h"
#include "skin/PictureScale.h"

namespace vornex {

AreaPicture::AreaPicture(QImage whole) {
    if (whole.isNull()) return;
    scale_ = ScaleOf(whole);
    tiles_.push_back({QPoint(0, 0), std::move(whole)});
    whole_ = true;
}

const QImage& AreaPicture::Whole() const {
    static const QImage kNone;
    return whole_ ? tiles_.front().pixels : kNone;
}

void AreaPicture::KeepOnly(std::span<const SkinRect> areas) {
    if (!whole_) return;
    const QImage whole = std::move(tiles_.front().pixels);
    tiles_.clear();
    whole_ = false;
    for (const SkinRect& area : areas) {
        // Clipped to the picture; an area wholly outside leaves no tile, and with no tiles left
        // the picture counts as null.
        const QRect kept =
            ScaledRect(QRect(area.left, area.top, area.Width(), area.Height()), scale_) &
            whole.rect();
        if (kept.isEmpty()) continue;
        tiles_.push_back({kept.topLeft(), whole.copy(kept)});
    }
}

void AreaPicture::CopyTo(QImage& target, const SkinRect& rect, int shearX, int shearY) const {
    for (const Tile& tile : tiles_)
        CopyArea(tile.pixels, tile.origin, target, ScaledRect(rect, scale_), shearX * scale_,
                 shearY * scale_);
}

void AreaPicture::BlitFrom(const QImage& source, QPoint sourceTopLeft, const SkinRect& unitRect) {
    const SkinRect targetRect = ScaledRect(unitRect, scale_);
    for (Tile& tile : tiles_) {
        // At scale 2 a left edge at unit 15 is pixel 30, which is 10 in a tile whose origin is at
        // 20.
        const int x = tile.origin.x();
        const int y = tile.origin.y();
        // Blit maps by offsets from the rectangle's corner, so only the rectangle moves.
        Blit(
            source, sourceTopLeft * scale_, tile.pixels,
            {targetRect.left - x, targetRect.top - y, targetRect.right - x, targetRect.bottom - y});
    }
}

}  // namespace vornex
