#pragma once

#include <QImage>

#include "skin/SkinTypes.h"

namespace vornex {

// Row operations on 24-bit pictures (QImage::Format_RGB888). Every operation is
// clipped to the pictures involved, so skin rectangles may reach anywhere.

// Copies `rect` from `source` to the same place in `target`. With shear the
// rectangle first moves down by shearY rows; then row y starts at column
// trunc((bottom - y) * (shearX / height) + 0.5 + left), so the top row sits
// shearX pixels right of the bottom one. A null source copies nothing.
void CopyArea(const QImage& source, QImage& target, const SkinRect& rect, int shearX = 0,
              int shearY = 0);
// The same from a part of a larger picture: `source` has its top-left at
// `sourceOrigin` of the target; target pixels outside it stay as they are.
void CopyArea(const QImage& source, QPoint sourceOrigin, QImage& target, const SkinRect& rect,
              int shearX, int shearY);

// Copies the pixels of `source` from `sourceTopLeft` on into `targetRect` of `target`.
void Blit(const QImage& source, QPoint sourceTopLeft, QImage& target, const SkinRect& targetRect);

// First column of row y of a sheared rectangle, in single precision as painted.
int ShearedRowStart(const SkinRect& rect, int shearX, int y);

// Every pixel of `rect` whose red, green and blue are all >= 230 becomes `color`.
void FillNearWhite(QImage& target, const SkinRect& rect, SkinColor color);

// Draws `picture` with its top-left at `area`'s top-left, over `area` only;
// pixels equal to `key` stay transparent.
void DrawKeyed(QImage& target, const QImage& picture, const SkinRect& area, SkinColor key);

}  // namespace vornex
