#pragma once

#include <QImage>
#include <QPoint>
#include <span>
#include <vector>

#include "skin/SkinTypes.h"

namespace vornex {

// One look of a skin (normal, over, down or disabled): the whole picture as
// read, or after KeepOnly just the pixels inside the elements' areas, which are
// all that painting reads. Coordinates are always the whole picture's, in the
// skin's units: a picture with a device pixel ratio of 2 holds 2 x 2 pixels per
// unit, and so must the pictures it copies to and from.
class AreaPicture {
  public:
    AreaPicture() = default;
    explicit AreaPicture(QImage whole);

    [[nodiscard]] bool isNull() const { return tiles_.empty(); }
    // The whole picture; null once only areas are kept.
    [[nodiscard]] const QImage& Whole() const;
    // Frees every pixel outside `areas` (overlapping areas keep a copy each).
    void KeepOnly(std::span<const SkinRect> areas);

    // CopyArea from this picture, for the pixels it keeps.
    void CopyTo(QImage& target, const SkinRect& rect, int shearX = 0, int shearY = 0) const;
    // Blit into this picture, for the pixels it keeps; `source` is at its scale.
    void BlitFrom(const QImage& source, QPoint sourceTopLeft, const SkinRect& targetRect);

  private:
    struct Tile {
        QPoint origin;  // of `pixels` in the whole picture
        QImage pixels;
    };
    std::vector<Tile> tiles_;
    bool whole_ = false;  // one tile, the whole picture
    int scale_ = 1;       // pixels per unit
};

}  // namespace vornex
