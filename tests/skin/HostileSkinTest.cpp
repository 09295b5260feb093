// Skins are outside input: whatever their numbers, nothing is drawn or read
// outside the pictures and nothing crashes.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <vector>

#include "SkinFixture.h"
#include "skin/SkinView.h"
#include "support/SkinProbe.h"

namespace vornex {
namespace {

using test::kDownColor;
using test::SkinFixture;
using test::Solid;
using test::WritePicture;

TEST(HostileSkin, ElementsAndThumbsOutsideThePicturesAreClipped) {
    SkinFixture fixture({"Neg,-50,-50,60,60,-40,-30", "Huge,-1000000,-1000000,1000000,1000000",
                         "Far,999999,999999,1000000,1000000,1000000,1000000",
                         "Shear,150,80,100,100,1000000,-1000000", "Slider,180,0,100,30",
                         "VSlider,190,60,30,200", "Spin,170,90,60,30", "Tiny,0,0,1,1,-1,1"});
    // Thumbs larger than the skin, and a disabled thumb smaller than the enabled one.
    WritePicture(fixture.folder, "scroll_arrow_up.bmp", Solid(40, 30, Qt::black));
    WritePicture(fixture.folder, "scroll_arrow_up_dis.bmp", Solid(3, 3, Qt::black));
    WritePicture(fixture.folder, "scroll_arrow_left.bmp", Solid(30, 250, Qt::black));
    auto skin = fixture.Create();
    ASSERT_TRUE(skin);
    skin->InitSlider("Slider", {.minimum = 0, .maximum = 100, .position = 100});
    skin->InitSlider(
        "VSlider",
        {.minimum = -5, .maximum = 5, .position = 0, .reversed = true, .thumb = SliderThumb::None});
    skin->InitSpin("Spin", {.minimum = 0, .maximum = 3, .value = 1});
    skin->MakeSwatch("Huge");
    skin->SetButtonColor("Huge", 0x00FF00);
    for (const auto& button : skin->Buttons()) {
        skin->SetTextFont(button->Name, "Some text",
                          {.Size = 30, .Color = 0, .Style = FontStyle::Bold},
                          {.align = TextAlign::Right, .wrap = true, .fitHotArea = true});
        skin->SetButtonChecked(button->Name, true);
    }
    skin->SetButtonEnabled("Slider", false);
    skin->LinkButton("Tiny", "Far", PartnerDisplay::Shown);
    skin->PaintAll();
    for (int x = -20; x < 260; x += 7) {
        for (int y = -20; y < 140; y += 9)
            skin->Pointer().Track(x, y, (x + y) % 3 == 0, true);
    }
    skin->Pointer().Track(1000000, 1000000, true, true);
    skin->Pointer().Track(-1000000, 1000000, false, true);
    skin->ResetPointer();
    // Every change reached the view, whatever the elements' extent.
    EXPECT_EQ(test::SkinProbe::Shown(*skin->View()), skin->Composition());
    EXPECT_EQ(skin->Composition().size(), QSize(200, 100));
    EXPECT_EQ(skin->View()->size(), QSize(200, 100));
}

// What a hostile element shows: the part of it that lies on the pictures, from the
// picture of its state, and nothing anywhere else.
TEST(HostileSkin, ElementsShowOnlyTheirPartOnThePictures) {
    const auto check = [](Skin& skin) { skin.SetButtonChecked("E", true); };
    struct Area {
        QRect rect;
        QColor color;
    };
    struct Case {
        const char* element;
        std::function<void(Skin&)> setUp;
        std::vector<Area> shown;  // the rest of the 200 x 100 skin shows the Normal picture
    } const cases[] = {
        {"E,-50,-50,60,60", check, {{{0, 0, 10, 10}, kDownColor}}},
        {"E,-500000,-500000,1000000,1000000", check, {{{0, 0, 200, 100}, kDownColor}}},
        {"E,0,0,2000000,10", check, {}},  // a number beyond a million skips the element
        {"E,999999,999999,1000000,1000000", check, {}},
        {"E,190,90,1000000,1000000", check, {{{190, 90, 10, 10}, kDownColor}}},
        // Moved up a million rows: no row is left on the picture.
        {"E,150,80,100,100,1000000,-1000000", check, {}},
        // Sheared far left: of the last row, x0 = trunc(-10 + 0.5 - 10) = -19, so the
        // copy of 20 pixels reaches column 0; every other row starts left of -19.
        {"E,-10,0,20,100,-1000,0", check, {{{0, 99, 1, 1}, kDownColor}}},
        // A swatch colours only near-white pixels: the grey picture stays.
        {"E,-500000,-500000,1000000,1000000",
         [](Skin& skin) {
             skin.MakeSwatch("E");
             skin.SetButtonColor("E", 0x00FF00);
         },
         {}},
        // Sliders without thumbs, filled from the Down picture up to their value.
        {"E,180,0,100,30",
         [](Skin& skin) {
             skin.InitSlider(
                 "E", {.minimum = 0, .maximum = 100, .position = 100, .thumb = SliderThumb::None});
         },
         {{{180, 0, 20, 30}, kDownColor}}},
        {"E,190,60,30,200",  // filled from its bottom (260) up to 160
         [](Skin& skin) {
             skin.InitSlider(
                 "E", {.minimum = -5, .maximum = 5, .position = 0, .thumb = SliderThumb::None});
         },
         {{{190, 60, 10, 40}, kDownColor}}},
    };
    for (const Case& c : cases) {
        SkinFixture fixture({c.element});
        auto skin = fixture.Create();
        ASSERT_TRUE(skin) << c.element;
        c.setUp(*skin);
        skin->PaintAll();
        const QImage& shown = skin->Composition();
        ASSERT_EQ(shown.size(), QSize(200, 100)) << c.element;
        int wrong = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                QColor expected = test::kNormalColor;
                for (const Area& area : c.shown) {
                    if (area.rect.contains(x, y)) expected = area.color;
                }
                if (shown.pixelColor(x, y) == expected) continue;
                if (++wrong == 1) {
                    ADD_FAILURE() << c.element << ": pixel " << x << "," << y << " is "
                                  << shown.pixelColor(x, y).name().toStdString() << ", not "
                                  << expected.name().toStdString();
                }
            }
        }
        EXPECT_EQ(wrong, 0) << c.element;
        EXPECT_EQ(test::SkinProbe::Shown(*skin->View()), shown) << c.element;
    }
}

TEST(HostileSkin, PicturesOfDifferentSizesPaintOnlyWhereAllHavePixels) {
    test::TempFolder folder;
    WritePicture(folder, "normal.bmp", Solid(100, 50, Qt::white));
    WritePicture(folder, "over.bmp", Solid(10, 10, Qt::red));
    WritePicture(folder, "down.bmp", Solid(300, 300, Qt::blue));
    test::WriteDefinition(folder, "s.ini", "Normal=normal.bmp\nOver=over.bmp\nDown=down.bmp",
                          {"A,0,0,100,50"});
    QWidget owner;
    auto skin = test::Made(CreateSkin(folder.path(), "s.ini", &owner, nullptr, 0, 0));
    ASSERT_TRUE(skin);
    skin->Pointer().Track(20, 20, false, true);
    EXPECT_EQ(skin->Composition().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(skin->Composition().pixelColor(20, 20), QColor(Qt::white));
    skin->SetButtonChecked("A", true);
    EXPECT_EQ(skin->Composition().pixelColor(99, 49), QColor(Qt::blue));
    EXPECT_EQ(skin->Composition().size(), QSize(100, 50));
}

TEST(HostileSkin, TheSkinOutlivesItsOwnerSafely) {
    SkinFixture fixture({"A,10,10,20,20"});
    auto skin = fixture.Create();
    fixture.owner.reset();
    EXPECT_EQ(skin->View(), nullptr);
    skin->SetButtonChecked("A", true);
    skin->Pointer().Track(15, 15, true, true);
    skin->ResetPointer();
    skin->PlaceWindow(0, 0, 100, 100, kWhite);
    skin.reset();
}

}  // namespace
}  // namespace vornex
