/*
 * Copies, fills and overlays rectangles of three-byte pixels between pictures. The operations
 * share one pattern: intersect the wanted rows and columns with the pictures, leave or skip when
 * nothing remains, then work on raw scan lines. The raw access has no bounds checks of its own, so
 * the clipping must come first. Apart from the source of Blit, which is converted when needed,
 * pictures must already be Format_RGB888.
 */
#include "skin/PictureOps.h"

#include <algorithm>
#include <cstring>

namespace vornex {
namespace {

constexpr int kBytesPerPixel = 3;

struct Span {
    int begin;
    int end;
    [[nodiscard]] bool Empty() const { return end <= begin; }
};

// An interval outside 0..limit comes back with end <= begin instead of being corrected: Clip(12,
// 20, 10) gives {12, 10}, which Empty reports and a loop runs over zero times.
Span Clip(int begin, int end, int limit) {
    return {std::max(begin, 0), std::min(end, limit)};
}

// y and columns are target coordinates, already clipped to both pictures; subtracting origin finds
// the matching source pixel. With origin (100, 40), target pixel (103, 42) is read from source
// pixel (3, 2).
void CopyRow(const QImage& source, QPoint origin, QImage& target, int y, Span columns) {
    if (columns.Empty()) return;
    std::memcpy(
        target.scanLine(y) + kBytesPerPixel * columns.begin,
        source.constScanLine(y - origin.y()) + kBytesPerPixel * (columns.begin - origin.x()),
        static_cast<std::size_t>(kBytesPerPixel * (columns.end - columns.begin)));
}

}  // namespace

int ShearedRowStart(const SkinRect& rect, int shearX, int y) {
    return ShearedStart(rect.left, rect.bottom - y, shearX, rect.Height());
}

void CopyArea(const QImage& source, QImage& target, const SkinRect& rect, int shearX, int shearY) {
    CopyArea(source, QPoint(0, 0), target, rect, shearX, shearY);
}

void CopyArea(const QImage& source, QPoint sourceOrigin, QImage& target, const SkinRect& rect,
              int shearX, int shearY) {
    if (source.isNull() || target.isNull() || rect.IsEmpty()) return;
    const int left = sourceOrigin.x();
    const int top = sourceOrigin.y();
    // Only the rectangle moves by shearY. Pixels are still read and written at the same
    // coordinates, so the slanted area uncovers the source rather than shifting its contents.
    const SkinRect moved{rect.left, rect.top + shearY, rect.right, rect.bottom + shearY};
    const Span rows = Clip(std::max(moved.top, top), std::min(moved.bottom, top + source.height()),
                           target.height());
    for (int y = rows.begin; y < rows.end; ++y) {
        const int start = shearX == 0 ? moved.left : ShearedRowStart(moved, shearX, y);
        // Clipped anew for each row, because shear gives every row its own start and part of the
        // rows may leave a picture on one side.
        const Span columns =
            Clip(std::max(start, left), std::min(start + rect.Width(), left + source.width()),
                 target.width());
        CopyRow(source, sourceOrigin, target, y, columns);
    }
}

void Blit(const QImage& source, QPoint sourceTopLeft, QImage& target, const SkinRect& targetRect) {
    if (source.isNull() || target.isNull() || targetRect.IsEmpty()) return;
    // Added to a target coordinate, dx and dy give the source coordinate. Source column 30 going
    // to target column 100 makes dx -70, so target columns below 70 have no source pixel and -dx
    // is the lower limit.
    const int dx = sourceTopLeft.x() - targetRect.left;
    const int dy = sourceTopLeft.y() - targetRect.top;
    // Target coordinates that have a source pixel and lie in both pictures.
    const Span rows = Clip(std::max(targetRect.top, -dy),
                           std::min(targetRect.bottom, source.height() - dy), target.height());
    const Span columns = Clip(std::max(targetRect.left, -dx),
                              std::min(targetRect.right, source.width() - dx), target.width());
    if (rows.Empty() || columns.Empty()) return;
    // Converted only once clipping has left something to copy, since a conversion goes through the
    // whole picture.
    const QImage from = source.format() == QImage::Format_RGB888
                            ? source
                            : source.convertToFormat(QImage::Format_RGB888);
    for (int y = rows.begin; y < rows.end; ++y) {
        std::memcpy(target.scanLine(y) + kBytesPerPixel * columns.begin,
                    from.constScanLine(y + dy) + kBytesPerPixel * (columns.begin + dx),
                    static_cast<std::size_t>(kBytesPerPixel * (columns.end - columns.begin)));
    }
}

void FillNearWhite(QImage& target, const SkinRect& rect, SkinColor color) {
    // A null target has height 0, so its row span is empty and the function returns before
    // touching a scan line.
    const Span rows = Clip(rect.top, rect.bottom, target.height());
    const Span columns = Clip(rect.left, rect.right, target.width());
    if (rows.Empty() || columns.Empty()) return;
    const uchar fill[kBytesPerPixel] = {static_cast<uchar>(RedOf(color)),
                                        static_cast<uchar>(GreenOf(color)),
                                        static_cast<uchar>(BlueOf(color))};
    for (int y = rows.begin; y < rows.end; ++y) {
        uchar* pixel = target.scanLine(y) + kBytesPerPixel * columns.begin;
        for (int x = columns.begin; x < columns.end; ++x, pixel += kBytesPerPixel) {
            if (pixel[0] >= 230 && pixel[1] >= 230 && pixel[2] >= 230) {
                std::memcpy(pixel, fill, kBytesPerPixel);
            }
        }
    }
}

void DrawKeyed(QImage& target, const QImage& picture, const SkinRect& area, SkinColor key) {
    if (picture.isNull() || target.isNull() || area.IsEmpty()) return;
    // The picture is neither stretched nor repeated: an area 50 wide with a picture 20 wide
    // changes at most 20 columns.
    const Span rows =
        Clip(area.top, std::min(area.bottom, area.top + picture.height()), target.height());
    const Span columns =
        Clip(area.left, std::min(area.right, area.left + picture.width()), target.width());
    if (rows.Empty() || columns.Empty()) return;
    for (int y = rows.begin; y < rows.end; ++y) {
        // Columns cut off on the left are skipped in the picture too: with area.left at -5, target
        // column 0 takes picture column 5.
        const uchar* from =
            picture.constScanLine(y - area.top) + kBytesPerPixel * (columns.begin - area.left);
        uchar* to = target.scanLine(y) + kBytesPerPixel * columns.begin;
        for (int x = columns.begin; x < columns.end;
             ++x, from += kBytesPerPixel, to += kBytesPerPixel) {
            if (ColorOfRgb(from) != key) std::memcpy(to, from, kBytesPerPixel);
        }
    }
}

}  // namespace vornex
