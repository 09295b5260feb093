/*
 * Turns a picture into a window shape: each row is cut into runs of pixels that differ from the
 * key colour, and neighbouring rows with equal runs become one band of rectangles. Loading from a
 * file reports an unreadable mask as nullopt, which callers must keep apart from the empty region
 * of an all-transparent one.
 */
#include "skin/MaskRegion.h"

#include <vector>

#include "skin/SkinPicture.h"

namespace vornex {
namespace {

struct Run {
    int begin;
    int end;
    friend bool operator==(const Run&, const Run&) = default;
};

void CollectRuns(const QImage& mask, int y, SkinColor transparent, std::vector<Run>& runs) {
    runs.clear();
    const uchar* pixel = mask.constScanLine(y);
    const int width = mask.width();
    // -1 means no run is open. Opaque pixels 2, 3 and 4 in a row of 8 give {2, 5}, as end is
    // exclusive.
    int start = -1;
    for (int x = 0; x < width; ++x, pixel += 3) {
        const bool opaque = ColorOfRgb(pixel) != transparent;
        if (opaque && start < 0) start = x;
        if (!opaque && start >= 0) {
            runs.push_back({start, x});
            start = -1;
        }
    }
    // A run that touches the right edge meets no transparent pixel that would close it.
    if (start >= 0) runs.push_back({start, width});
}

}  // namespace

QRegion BuildMaskRegion(const QImage& picture, SkinColor transparent) {
    const QImage mask = picture.format() == QImage::Format_RGB888
                            ? picture
                            : picture.convertToFormat(QImage::Format_RGB888);
    // Rows with the same runs are merged into one band, which keeps the
    // rectangles y-x banded as QRegion::setRects requires.
    std::vector<QRect> rects;
    std::vector<Run> band;
    std::vector<Run> row;
    int bandTop = 0;
    auto closeBand = [&](int bandBottom) {
        for (const Run& run : band) {
            rects.emplace_back(run.begin, bandTop, run.end - run.begin, bandBottom - bandTop);
        }
    };
    for (int y = 0; y < mask.height(); ++y) {
        CollectRuns(mask, y, transparent, row);
        // band starts out empty, so transparent rows at the top match it, and closing an empty
        // band adds no rectangle.
        if (row == band) continue;
        closeBand(y);
        band.swap(row);
        bandTop = y;
    }
    // No differing row follows the last band, so the picture's height ends it.
    closeBand(mask.height());
    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

std::optional<QRegion> MaskRegionFromFile(const std::filesystem::path& maskFile,
                                          SkinColor transparent) {
    const PictureLoad mask = LoadSkinPicture(maskFile);
    if (mask.status != PictureStatus::Loaded) return std::nullopt;
    return BuildMaskRegion(mask.image, transparent);
}

bool MaskNeedsTranslucentSurface(QStringView platformName) {
    return platformName.startsWith(u"wayland");
}

}  // namespace vornex
