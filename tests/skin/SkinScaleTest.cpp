// Skins on screens of a device pixel ratio above 1: which pictures compose, at
// what resolution, and that geometry and state stay in the skin's units.
#include <gtest/gtest.h>

#include <QWidget>

#include "SkinFixture.h"
#include "skin/PictureScale.h"
#include "skin/SkinView.h"
#include "support/SkinProbe.h"

namespace vornex {
namespace {

using test::kDownColor;
using test::kNormalColor;
using test::kOverColor;
using test::SkinProbe;
using test::Solid;
using test::WritePicture;

constexpr int kWidth = 120;
constexpr int kHeight = 40;
const QColor kSharpLine{40, 40, 40};

// A 2x picture: `color` with one dark line a single device pixel high at device
// row 21, which no enlarged 1x picture can hold.
QImage Sharp(QColor color, QSize size = QSize(kWidth, kHeight) * 2) {
    QImage image = Solid(size.width(), size.height(), color);
    for (int x = 0; x < size.width(); ++x)
        image.setPixelColor(x, 21, kSharpLine);
    return image;
}

class SkinScaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteStatePictures(folder, kWidth, kHeight);
        test::WriteDefinition(folder, "skin.ini", test::StateScreen(),
                              {"A,10,10,40,20", "B,60,10,50,20"});
    }
    void WriteSharp(std::string_view state, QColor color) {
        WritePicture(folder, std::string(state) + "@2x.bmp", Sharp(color));
    }
    void WriteAllSharp() {
        WriteSharp("normal", kNormalColor);
        WriteSharp("over", kOverColor);
        WriteSharp("down", kDownColor);
        WriteSharp("disable", test::kDisableColor);
    }
    std::unique_ptr<Skin> Create(qreal ratio) {
        std::unique_ptr<Skin> skin = test::Made(CreateSkin(
            folder.path(), "skin.ini", &owner,
            [this](Skin*, SkinElement* button) { events.push_back(button->Name); }, 0, 0));
        if (skin) SkinProbe::ShowAtRatio(*skin, ratio);
        return skin;
    }

    test::TempFolder folder;
    QWidget owner;
    std::vector<std::string> events;
};

TEST(ScaledPictureName, InsertsTheScaleBeforeTheExtension) {
    struct Case {
        std::string_view name;
        int scale;
        std::string_view scaled;
    };
    const Case cases[] = {
        {"config_normal.bmp", 2, "config_normal@2x.bmp"}, {"P21_Mouse.jpg", 2, "P21_Mouse@2x.jpg"},
        {"two.dots.bmp", 2, "two.dots@2x.bmp"},           {"plain", 2, "plain@2x"},
        {"config_normal.bmp", 1, "config_normal.bmp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaledPictureName(c.name, c.scale), c.scaled) << c.name;
    }
}

// What a window of each ratio composes from, by the files the skin has.
TEST_F(SkinScaleTest, ComposesFromTheSharpPicturesOnlyWhenTheSkinHasThemAtExactlyTwiceItsSize) {
    struct Case {
        const char* what;
        std::function<void()> write;
        qreal ratio;
        int scale;
        bool sharpLine;  // the normal picture's one-pixel line shows
    };
    const Case cases[] = {
        {"all 2x files at 2", [this] { WriteAllSharp(); }, 2, 2, true},
        {"all 2x files at 1.5", [this] { WriteAllSharp(); }, 1.5, 2, true},
        {"all 2x files at 1", [this] { WriteAllSharp(); }, 1, 1, false},
        {"no 2x files (a third party's skin)", [] {}, 2, 1, false},
        {"a 2x normal of the wrong size",
         [this] {
             WritePicture(folder, "normal@2x.bmp", Sharp(kNormalColor, QSize(kWidth, kHeight) * 3));
         },
         2, 1, false},
        {"a 2x normal that is no picture", [this] { folder.Write("normal@2x.bmp", "BM junk"); }, 2,
         1, false},
        {"only a 2x normal", [this] { WriteSharp("normal", kNormalColor); }, 2, 2, true},
    };
    for (const Case& c : cases) {
        for (const char* state : {"normal", "over", "down", "disable"}) {
            std::filesystem::remove(folder / (std::string(state) + "@2x.bmp"));
        }
        c.write();
        const std::unique_ptr<Skin> skin = Create(c.ratio);
        ASSERT_TRUE(skin) << c.what;
        const QImage& composition = skin->Composition();
        EXPECT_EQ(ScaleOf(composition), c.scale) << c.what;
        EXPECT_EQ(composition.size(), QSize(kWidth, kHeight) * c.scale) << c.what;
        EXPECT_EQ(skin->View()->size(), QSize(kWidth, kHeight)) << c.what << ": units stay";
        EXPECT_EQ(composition.pixelColor(5, 21) == kSharpLine, c.sharpLine) << c.what;
    }
}

// Looks and hit testing stay in units: a hover lights the element's device
// pixels from the 2x picture, or from the 1x one enlarged when it has none.
TEST_F(SkinScaleTest, ElementsLightTheirDevicePixelsAndClicksLandInUnits) {
    WriteSharp("normal", kNormalColor);
    WriteSharp("down", kDownColor);  // no over@2x: the 1x over picture enlarged
    const std::unique_ptr<Skin> skin = Create(2);
    ASSERT_TRUE(skin);
    skin->Pointer().Track(15, 15, false, true);
    const QImage& hovered = skin->Composition();
    EXPECT_EQ(hovered.pixelColor(20, 20), kOverColor);
    EXPECT_EQ(hovered.pixelColor(99, 59), kOverColor) << "the element's last device pixel";
    EXPECT_EQ(hovered.pixelColor(100, 59), kNormalColor) << "right of the element";
    EXPECT_EQ(hovered.pixelColor(19, 20), kNormalColor) << "left of the element";
    skin->Pointer().Track(15, 15, true, true);
    EXPECT_EQ(skin->Composition().pixelColor(20, 21), kSharpLine) << "down comes from its 2x file";
    skin->Pointer().Track(15, 15, false, true);
    // Just inside B's right edge in units, which is device pixel 219 of 240.
    skin->Pointer().Track(109, 25, true, true);
    skin->Pointer().Track(109, 25, false, true);
    EXPECT_EQ(events, std::vector<std::string>({"A", "B"}));
}

// The round trip 1 -> 2 -> 1 gives back the very same picture: state, text and
// partners survive the change of pictures.
TEST_F(SkinScaleTest, ARatioChangeRepaintsEveryElementInItsState) {
    WriteAllSharp();
    const std::unique_ptr<Skin> skin = Create(1);
    ASSERT_TRUE(skin);
    skin->MakeToggle("A", 0);
    skin->SetButtonChecked("A", true);
    skin->SetTextFont("B", QStringLiteral("Apply"), {.Size = 10, .Style = FontStyle::Bold});
    const QImage atOne = skin->Composition().copy();

    SkinProbe::ShowAtRatio(*skin, 2);
    ASSERT_EQ(ScaleOf(skin->Composition()), 2);
    EXPECT_EQ(skin->Composition().pixelColor(20, 21), kSharpLine) << "A stays checked (down)";
    EXPECT_EQ(SkinProbe::Shown(*skin->View()).size(), QSize(kWidth, kHeight) * 2)
        << "the view shows the new pictures";

    SkinProbe::ShowAtRatio(*skin, 1);
    EXPECT_EQ(skin->Composition(), atOne);
}

// Text is laid out in units and drawn at device pixels: the 2x composition is
// not its own half-size copy magnified, and the text sits where it sits at 1x.
TEST_F(SkinScaleTest, TextIsDrawnAtDevicePixelsWhereItIsAtOne) {
    WritePicture(folder, "normal@2x.bmp", Solid(2 * kWidth, 2 * kHeight, kNormalColor));
    const auto inked = [](const QImage& picture, const QRect& area) {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (picture.pixelColor(x, y) != kNormalColor) box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    };
    QRect boxes[2];
    QImage sharp;
    for (const int ratio : {1, 2}) {
        const std::unique_ptr<Skin> skin = Create(ratio);
        ASSERT_TRUE(skin);
        skin->SetTextFont("B", QStringLiteral("Wg"), {.Size = 10, .Color = 0});
        const QImage& composition = skin->Composition();
        boxes[ratio - 1] = inked(composition, ScaledRect(QRect(60, 10, 50, 20), ratio));
        if (ratio == 2) sharp = composition.copy();
    }
    ASSERT_FALSE(boxes[0].isEmpty());
    const QRect atTwo = boxes[1];
    EXPECT_NEAR(atTwo.left() / 2.0, boxes[0].left(), 1.5);
    EXPECT_NEAR(atTwo.top() / 2.0, boxes[0].top(), 1.5);
    EXPECT_NEAR(atTwo.height() / 2.0, boxes[0].height(), 2);
    const QImage magnified = sharp.scaled(sharp.size() / 2, Qt::IgnoreAspectRatio)
                                 .scaled(sharp.size(), Qt::IgnoreAspectRatio);
    EXPECT_NE(sharp.copy(atTwo), magnified.copy(atTwo)) << "text drawn at 1x and magnified";
}

// A swatch's colour and a slider's thumb cover their whole device area.
TEST_F(SkinScaleTest, SwatchesAndThumbsCoverTheirDeviceArea) {
    WriteAllSharp();
    WritePicture(folder, "normal.bmp", Solid(kWidth, kHeight, Qt::white));  // swatches fill white
    WritePicture(folder, "normal@2x.bmp", Solid(2 * kWidth, 2 * kHeight, Qt::white));
    QImage thumb = Solid(6, 10, QColor(255, 0, 255));
    thumb.fill(QColor(255, 0, 255));
    for (int y = 1; y < 9; ++y)
        for (int x = 1; x < 5; ++x)
            thumb.setPixelColor(x, y, QColor(10, 200, 10));
    WritePicture(folder, std::string(ThumbFileName(0)), thumb);  // no 2x file: enlarged
    const std::unique_ptr<Skin> skin = Create(2);
    ASSERT_TRUE(skin);
    skin->MakeSwatch("A");
    skin->SetButtonColor("A", MakeSkinColor(255, 120, 0));
    const QImage& composition = skin->Composition();
    EXPECT_EQ(composition.pixelColor(20, 20), QColor(255, 120, 0));
    EXPECT_EQ(composition.pixelColor(99, 59), QColor(255, 120, 0));

    skin->InitSlider("B", {.minimum = 0, .maximum = 10, .position = 0});
    skin->SetSliderPosition("B", 0);  // paints
    const SkinRect unitThumb = skin->FindButton("B")->Slider()->ThumbArea.rect;
    EXPECT_EQ(unitThumb.Width(), 6) << "thumbs place in units";
    const SkinRect device = ScaledRect(unitThumb, 2);
    EXPECT_EQ(skin->Composition().pixelColor(device.left + 2, device.top + 2), QColor(10, 200, 10));
    EXPECT_EQ(skin->Composition().pixelColor(device.right - 3, device.bottom - 3),
              QColor(10, 200, 10));
    EXPECT_NE(skin->Composition().pixelColor(device.left, device.top), QColor(255, 0, 255))
        << "the key colour stays transparent";
}

// Pictures a window copies into an element (the mouse model) come at the
// composition's scale: their 2x file, else the 1x file enlarged.
TEST_F(SkinScaleTest, ElementPicturesComeAtTheCompositionsScale) {
    WriteAllSharp();
    const QColor model(90, 30, 160);
    WritePicture(folder, "model.bmp", Solid(40, 20, model));
    WritePicture(folder, "sharp.bmp", Solid(50, 20, model));
    WritePicture(folder, "sharp@2x.bmp", Sharp(model, QSize(100, 40)));
    const std::unique_ptr<Skin> skin = Create(2);
    ASSERT_TRUE(skin);
    skin->SetButtonPictures("A", folder.path(), {"model.bmp", "model.bmp", "model.bmp", {}},
                            PictureOrigin::FileCorner);
    skin->SetButtonPictures("B", folder.path(), {"sharp.bmp", "sharp.bmp", "sharp.bmp", {}},
                            PictureOrigin::FileCorner);
    const QImage& composition = skin->Composition();
    for (const QPoint at : {QPoint(20, 20), QPoint(99, 59), QPoint(20, 41)}) {
        EXPECT_EQ(composition.pixelColor(at), model)
            << "A, enlarged, at device " << at.x() << "," << at.y();
    }
    EXPECT_EQ(composition.pixelColor(100, 59), kNormalColor) << "the copy stays inside A";
    // B's area starts at device row 20: the 2x file's line at its row 21 lands on row 41.
    EXPECT_EQ(composition.pixelColor(130, 41), kSharpLine);
    EXPECT_EQ(composition.pixelColor(130, 40), model);
}

}  // namespace
}  // namespace vornex
