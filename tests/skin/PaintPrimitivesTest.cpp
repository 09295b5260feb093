#include <gtest/gtest.h>

#include "SkinFixture.h"
#include "skin/HitTest.h"
#include "skin/MaskRegion.h"
#include "skin/PictureOps.h"
#include "skin/SkinText.h"

namespace vornex {
namespace {

using test::Solid;

// The columns of row y that hold `color`, as [first, last + 1); {-1, -1} when none.
std::pair<int, int> ColoredColumns(const QImage& image, int y, QColor color) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) != color) continue;
        if (first < 0) first = x;
        last = x + 1;
    }
    return {first, last};
}

TEST(CopyArea, ShearedRowsStartFurtherRightTowardsTheTop) {
    const QImage source = Solid(40, 30, Qt::red);
    QImage target = Solid(40, 30, Qt::white);
    // Rows 5..12 (moved down by 3), shear 8 over a height of 8: one column per row.
    CopyArea(source, target, {10, 2, 20, 10}, 8, 3);
    for (int y = 0; y < 30; ++y) {
        const auto columns = ColoredColumns(target, y, Qt::red);
        if (y < 5 || y >= 13) {
            EXPECT_EQ(columns.first, -1) << y;
            continue;
        }
        const int start = 10 + (13 - y);  // trunc((bottom - y) * 1 + 0.5 + left)
        EXPECT_EQ(columns, std::make_pair(start, start + 10)) << y;
    }
}

// Only the factor shear / height is rounded to single precision; the rest of
// trunc(distance * factor + 0.5 + left) is exact. 7 / 10 rounds down, so the row
// 5 above the bottom starts at 103 (3.4999999 + 0.5 + 100), not at 104.
TEST(CopyArea, ShearedRowStartRoundsOnlyTheFactor) {
    const QImage source = Solid(140, 10, Qt::red);
    QImage target = Solid(140, 10, Qt::white);
    CopyArea(source, target, {100, 0, 120, 10}, 7, 0);
    const int starts[10] = {107, 106, 106, 105, 104, 103, 103, 102, 101, 101};
    for (int y = 0; y < 10; ++y) {
        EXPECT_EQ(ColoredColumns(target, y, Qt::red), std::make_pair(starts[y], starts[y] + 20))
            << y;
    }
}

TEST(CopyArea, ClipsToBothPicturesAndSkipsMissingOnes) {
    QImage target = Solid(20, 10, Qt::white);
    CopyArea(Solid(20, 10, Qt::red), target, {-5, -5, 30, 30}, 40, 2);  // far outside
    CopyArea(Solid(4, 4, Qt::blue), target, {0, 0, 20, 10});            // smaller source
    CopyArea(QImage(), target, {0, 0, 20, 10});
    EXPECT_EQ(target.pixelColor(3, 3), QColor(Qt::blue));
    EXPECT_EQ(ColoredColumns(target, 3, Qt::blue), std::make_pair(0, 4));
    EXPECT_EQ(ColoredColumns(target, 4, Qt::blue).first, -1);
}

TEST(FillNearWhite, ColoursOnlyPixelsWithEveryChannelFrom230) {
    QImage target(4, 1, QImage::Format_RGB888);
    const QColor pixels[] = {{230, 230, 230}, {229, 255, 255}, {255, 255, 255}, {255, 255, 255}};
    for (int x = 0; x < 4; ++x)
        target.setPixelColor(x, 0, pixels[x]);
    FillNearWhite(target, {0, 0, 3, 5}, MakeSkinColor(1, 2, 3));
    EXPECT_EQ(target.pixelColor(0, 0), QColor(1, 2, 3));
    EXPECT_EQ(target.pixelColor(1, 0), QColor(229, 255, 255));
    EXPECT_EQ(target.pixelColor(2, 0), QColor(1, 2, 3));
    EXPECT_EQ(target.pixelColor(3, 0), QColor(255, 255, 255));  // right edge is exclusive
}

TEST(DrawKeyed, LeavesKeyPixelsAndEverythingOutsideThePicture) {
    QImage thumb = Solid(3, 3, Qt::red);
    thumb.setPixelColor(1, 1, Qt::green);
    QImage target = Solid(10, 10, Qt::white);
    DrawKeyed(target, thumb, {8, 8, 14, 14}, MakeSkinColor(0, 255, 0));  // clipped at 10
    DrawKeyed(target, thumb, {0, 0, 3, 3}, MakeSkinColor(0, 255, 0));
    EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(9, 8), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(9, 9), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(3, 3), QColor(Qt::white));
}

TEST(Inside, FollowsEdgesAndShear) {
    struct Case {
        SkinRect rect;
        int shearX;
        int shearY;
        int x;
        int y;
        bool inside;
    } const cases[] = {
        {{10, 10, 30, 20}, 0, 0, 10, 10, true},
        {{10, 10, 30, 20}, 0, 0, 30, 20, true},  // both edges count
        {{10, 10, 30, 20}, 0, 0, 31, 20, false},
        {{10, 10, 30, 20}, 0, 0, 9, 15, false},
        {{10, 10, 10, 20}, 0, 0, 10, 15, false},  // zero width
        {{0, 0, 0, 0}, 0, 0, 0, 0, false},
        {{10, 0, 30, 16}, 8, 0, 18, 0, true},  // top row starts 8 to the right
        {{10, 0, 30, 16}, 8, 0, 17, 0, false},
        {{10, 0, 30, 16}, 8, 0, 38, 0, true},
        {{10, 0, 30, 16}, 8, 0, 10, 16, true},  // bottom row at the left edge
        {{10, 0, 30, 16}, 8, 0, 31, 16, false},
        {{10, 0, 30, 16}, -8, 0, 2, 0, true},
        {{10, 0, 30, 16}, 8, 0, 18, 17, false},   // below
        {{100, 0, 120, 10}, 7, 0, 103, 5, true},  // starts where the row is painted
        {{100, 0, 120, 10}, 7, 0, 102, 5, false},
        {{100, 0, 120, 10}, 7, 0, 124, 5, false},
        {{0, 10, 20, 20}, 0, 4, 0, 14, true},  // left column 4 lower
        {{0, 10, 20, 20}, 0, 4, 0, 13, false},
        {{0, 10, 20, 20}, 0, 4, 20, 10, true},
        {{0, 10, 20, 20}, 0, 4, 0, 24, true},
        // Coordinates and shears at the accepted limits, the pointer far from the
        // element: the scaled distance exceeds int and must still compare right.
        {{0, 1000000, 1, 1000001}, 1000000, -1000000, 10, 10, false},
        {{0, 1000000, 1, 1000001}, -1000000, 1000000, 10, 10, false},
        {{-1000000, -1000000, 1000000, 1000000}, 1000000, 1000000, 0, 999999, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Inside(c.rect, c.shearX, c.shearY, c.x, c.y), c.inside)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom
            << " shear " << c.shearX << "," << c.shearY << " at " << c.x << "," << c.y;
    }
}

TEST(Inside, ShearedStartsBeyondIntAreHeldOnTheirSide) {
    // 999991 rows times a shear of 1000000 per row: 10^12 to the right, or left.
    EXPECT_EQ(ShearedStart(0, 999991, 1000000, 1), 1 << 30);
    EXPECT_EQ(ShearedStart(0, 999991, -1000000, 1), -(1 << 30));
    EXPECT_EQ(ShearedStart(5, 0, 3, 0), 5) << "no length, no distance: the origin";
}

TEST(SkinFontSize, IsThePixelSizeOfA96DpiScreen) {
    const std::pair<int, int> cases[] = {{8, 11}, {9, 12}, {10, 13}, {12, 16}, {0, 0}};
    for (const auto& [points, pixels] : cases)
        EXPECT_EQ(PointsToPixels(points), pixels) << points;
    const QFont font = MakeSkinFont("DejaVu Sans", {10, FontStyle::Bold | FontStyle::Underline, 0});
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(font.bold() && font.underline());
    EXPECT_FALSE(font.italic() || font.strikeOut());
}

TEST(MaskRegion, CollectsOpaqueRunsRowByRow) {
    QImage mask = Solid(6, 4, Qt::white);
    mask.setPixelColor(5, 0, Qt::black);  // a run that reaches the right edge
    for (int y = 1; y < 3; ++y) {
        mask.setPixelColor(1, y, Qt::black);
        mask.setPixelColor(2, y, Qt::red);
        mask.setPixelColor(4, y, Qt::black);
    }
    QRegion expected;
    expected += QRect(5, 0, 1, 1);
    expected += QRect(1, 1, 2, 2);
    expected += QRect(4, 1, 1, 2);
    EXPECT_EQ(BuildMaskRegion(mask, kWhite), expected);
    EXPECT_TRUE(BuildMaskRegion(Solid(5, 5, Qt::white), kWhite).isEmpty());
    EXPECT_EQ(BuildMaskRegion(Solid(5, 3, Qt::black), kWhite), QRegion(0, 0, 5, 3));
    EXPECT_EQ(BuildMaskRegion(mask.convertToFormat(QImage::Format_RGB32), kWhite), expected);
}

}  // namespace
}  // namespace vornex
