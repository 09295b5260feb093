/*
 * Checks that a picture cut down to a few kept areas still behaves like the whole one inside them.
 * Each result is compared with the plain CopyArea and Blit working on full pictures, over a target
 * of one colour, so that a pixel written in the wrong place shows as well as a missing one.
 */
#include <gtest/gtest.h>

#include "SkinFixture.h"
#include "skin/AreaPicture.h"
#include "skin/PictureOps.h"

namespace vornex {
namespace {

using test::Solid;

// Every pixel a colour of its own, so a pixel copied from the wrong place shows.
QImage Pattern(int width, int height) {
    // 3 and 5 share no factor with 256, so red alone tells the column and green alone the row in
    // pictures up to 256 pixels each way.
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, QColor(x * 3 % 256, y * 5 % 256, (x + y) % 256));
    }
    return picture;
}

// Copies from the kept areas equal copies from the whole picture, also sheared,
// moved and reaching past the picture's edge; rows outside every area are not
// written.
TEST(AreaPicture, CopiesWhatTheWholePictureWouldInsideTheKeptAreas) {
    struct Case {
        const char* name;
        SkinRect rect;
        int shearX;
        int shearY;
    };
    const Case cases[] = {
        {"plain", {10, 10, 30, 20}, 0, 0},
        {"sheared right and moved down", {40, 5, 60, 25}, 9, 3},
        {"sheared left", {40, 5, 60, 25}, -7, 0},
        {"past the edge", {70, 30, 90, 60}, 0, 0},
    };
    const QImage whole = Pattern(80, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AreaPicture kept{QImage(whole)};
        ASSERT_EQ(kept.Whole(), whole);
        // The area must hold every pixel the copy can land on: widened to the side of the shear,
        // moved down by shearY, with a spare column at both ends. For {40, 5, 60, 25} with shear
        // 9, 3 this gives {39, 8, 70, 28}.
        const SkinRect bounds{
            std::min(c.rect.left, c.rect.left + c.shearX) - 1, c.rect.top + c.shearY,
            std::max(c.rect.right, c.rect.right + c.shearX) + 1, c.rect.bottom + c.shearY};
        const SkinRect elsewhere{0, 45, 5, 50};
        const SkinRect areas[] = {bounds, elsewhere};
        kept.KeepOnly(areas);
        // KeepOnly gives up the whole picture, yet the object still counts as holding one.
        EXPECT_TRUE(kept.Whole().isNull());
        EXPECT_FALSE(kept.isNull());

        QImage expected = Solid(80, 50, Qt::white);
        CopyArea(whole, expected, c.rect, c.shearX, c.shearY);
        QImage painted = Solid(80, 50, Qt::white);
        kept.CopyTo(painted, c.rect, c.shearX, c.shearY);
        EXPECT_EQ(painted, expected);
    }
}

TEST(AreaPicture, BlitsIntoEveryKeptAreaItTouchesAndNowhereElse) {
    AreaPicture kept{Solid(60, 40, Qt::white)};
    const SkinRect areas[] = {{0, 0, 20, 20}, {10, 10, 40, 30}};  // overlapping
    kept.KeepOnly(areas);
    QImage source = Pattern(30, 30);
    // The destination lies wholly inside the second area, and its corner from 15 to 20 both ways
    // also lies in the first.
    kept.BlitFrom(source, QPoint(2, 3), {15, 15, 35, 25});
    QImage painted = Solid(60, 40, Qt::black);
    for (const SkinRect& area : areas)
        kept.CopyTo(painted, area);
    QImage expected = Solid(60, 40, Qt::black);
    for (const SkinRect& area : areas)
        CopyArea(Solid(60, 40, Qt::white), expected, area);
    Blit(source, QPoint(2, 3), expected, {15, 15, 35, 25});
    EXPECT_EQ(painted, expected);
}

// CopyTo must leave the red target alone, and neither KeepOnly nor BlitFrom may turn the null
// picture into a real one.
TEST(AreaPicture, ANullPictureCopiesAndKeepsNothing) {
    AreaPicture none;
    EXPECT_TRUE(none.isNull());
    const SkinRect areas[] = {{0, 0, 10, 10}};
    none.KeepOnly(areas);
    QImage target = Solid(10, 10, Qt::red);
    none.CopyTo(target, {0, 0, 10, 10});
    none.BlitFrom(Solid(10, 10, Qt::blue), QPoint(0, 0), {0, 0, 10, 10});
    EXPECT_EQ(target, Solid(10, 10, Qt::red));
    EXPECT_TRUE(none.isNull());
}

}  // namespace
}  // namespace vornex
