// Spinners and sliders: geometry, values and painting.
#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "SkinFixture.h"

namespace vornex {
namespace {

using test::kDownColor;
using test::kNormalColor;
using test::SkinFixture;
using test::Solid;
using test::WritePicture;

TEST(Spinner, SplitsItsAreaAndClampsItsValue) {
    SkinFixture fixture({"Spin,100,50,60,20", "Plain,0,0,10,10"});
    auto skin = fixture.Create();
    // The text is given but not shown: without SpinDisplay::Text the spinner writes its number.
    skin->InitSpin("Spin", {.minimum = 0, .maximum = 10, .value = 4, .text = "ignored"});
    const SkinElement& spin = *skin->FindButton("Spin");
    EXPECT_EQ(spin.Kind(), ButtonKind::Spin);
    EXPECT_EQ(spin.Align, TextAlign::Center);
    // The area runs from x 100 to 160. The arrows take the last 15 columns from 145 on, and the
    // text ends at 144. In height the halves are 50 to 60 and 61 to 70, so one pixel stays free
    // between the parts both ways.
    EXPECT_EQ(spin.Spin()->TextArea.rect, (SkinRect{100, 50, 144, 70}));
    EXPECT_EQ(spin.Spin()->UpArea.rect, (SkinRect{145, 50, 160, 60}));
    EXPECT_EQ(spin.Spin()->DownArea.rect, (SkinRect{145, 61, 160, 70}));
    EXPECT_EQ(spin.Text, "4");
    // Pairs of the value given and the value kept for the range 0 to 10; out of range means the
    // nearer end, not a refusal.
    const std::pair<int, int> values[] = {{11, 10}, {10, 10}, {-3, 0}, {7, 7}};
    for (const auto& [given, shown] : values) {
        skin->SetSpinValue("Spin", given, "");
        EXPECT_EQ(spin.SpinValue(), shown);
        EXPECT_EQ(spin.Text, QString::number(shown));
    }
    // Setting up the same spinner again replaces range and display. The value 9 is clamped to 5,
    // while the text appears exactly as given.
    skin->InitSpin(
        "Spin",
        {.minimum = 1, .maximum = 5, .value = 9, .display = SpinDisplay::Text, .text = "text"});
    EXPECT_EQ(spin.SpinValue(), 5);
    EXPECT_EQ(spin.Text, "text");
    // Setting a spinner value must not turn a plain button into a spinner or write text on it; -1
    // is what an element without a value answers.
    skin->SetSpinValue("Plain", 3, "x");  // not a spinner
    EXPECT_EQ(skin->FindButton("Plain")->SpinValue(), -1);
    EXPECT_TRUE(skin->FindButton("Plain")->Text.isEmpty());
}

TEST(Spinner, OddHeightsLeaveOnePixelBetweenTheHalves) {
    SkinFixture fixture({"Spin,0,0,40,21"});
    auto skin = fixture.Create();
    skin->InitSpin("Spin", {.minimum = 0, .maximum = 1, .value = 0});
    const SkinElement& spin = *skin->FindButton("Spin");
    // Integer division makes half of 21 equal 10, so the upper half ends at 21 - 10 = 11 and the
    // lower one starts at 12. The upper half is 11 high, the lower one 9.
    EXPECT_EQ(spin.Spin()->UpArea.rect, (SkinRect{25, 0, 40, 11}));  // M = 21 - 10
    EXPECT_EQ(spin.Spin()->DownArea.rect, (SkinRect{25, 12, 40, 21}));
}

// Each kind answers for its own parts only; the others read as absent.
TEST(ElementKinds, AnElementTakesTheKindItWasMadeLast) {
    using Make = void (*)(Skin&);
    // `steps` are applied in order to a fresh element. The remaining columns say what it answers
    // afterwards, where -1 stands for no group, spin value or slider position and 0 for no colour.
    struct Case {
        const char* what;
        std::vector<Make> steps;
        ButtonKind kind;
        int group;
        SkinColor color;
        int spinValue;
        int sliderPosition;
    };
    // The lambdas capture nothing, so they convert to plain function pointers and can be listed in
    // the table.
    const Make toggle = [](Skin& s) { s.MakeToggle("E", 3); };
    const Make swatch = [](Skin& s) { s.MakeSwatch("E"); };
    const Make colour = [](Skin& s) { s.SetButtonColor("E", 0x123456); };
    const Make spin = [](Skin& s) { s.InitSpin("E", {.minimum = 0, .maximum = 9, .value = 4}); };
    const Make slider = [](Skin& s) {
        s.InitSlider("E", {.minimum = 0, .maximum = 9, .position = 7});
    };
    // A new kind drops the parts of the old one: a toggle made into a slider loses group 3. Making
    // a swatch again is the exception and keeps its colour, while a colour set on a push button is
    // not stored.
    const Case cases[] = {
        {"plain", {}, ButtonKind::Push, -1, 0, -1, -1},
        {"toggle", {toggle}, ButtonKind::Toggle, 3, 0, -1, -1},
        {"swatch", {swatch, colour}, ButtonKind::Swatch, -1, 0x123456, -1, -1},
        {"swatch made again", {swatch, colour, swatch}, ButtonKind::Swatch, -1, 0x123456, -1, -1},
        {"colour of a push", {colour}, ButtonKind::Push, -1, 0, -1, -1},
        {"spin", {spin}, ButtonKind::Spin, -1, 0, 4, -1},
        {"slider", {slider}, ButtonKind::Slider, -1, 0, -1, 7},
        {"toggle then slider", {toggle, slider}, ButtonKind::Slider, -1, 0, -1, 7},
        {"slider then spin", {slider, spin}, ButtonKind::Spin, -1, 0, 4, -1},
    };
    for (const Case& c : cases) {
        SkinFixture fixture({"E,10,10,60,20"});
        auto skin = fixture.Create();
        for (Make step : c.steps)
            step(*skin);
        const SkinElement& e = *skin->FindButton("E");
        EXPECT_EQ(e.Kind(), c.kind) << c.what;
        EXPECT_EQ(e.Group(), c.group) << c.what;
        EXPECT_EQ(e.Color(), c.color) << c.what;
        EXPECT_EQ(e.SpinValue(), c.spinValue) << c.what;
        EXPECT_EQ(e.SliderPosition(), c.sliderPosition) << c.what;
        EXPECT_EQ(e.Spin() != nullptr, c.kind == ButtonKind::Spin) << c.what;
        EXPECT_EQ(e.Slider() != nullptr, c.kind == ButtonKind::Slider) << c.what;
        skin->PaintAll();  // every kind paints from its own parts
    }
}

// A page sets a spinner's range again while the pointer rests on it: the half
// under the pointer keeps its look.
TEST(Spinner, MadeAgainKeepsTheLookOfThePartUnderThePointer) {
    SkinFixture fixture({"Spin,100,50,60,20"});
    auto skin = fixture.Create();
    skin->InitSpin("Spin", {.minimum = 0, .maximum = 10, .value = 4});
    // (152, 55) is in the upper half, which spans 145 to 160 across and 50 to 60 down; (152, 65)
    // is in the lower half.
    skin->Pointer().Track(152, 55, false, true);
    ASSERT_EQ(skin->Composition().pixelColor(152, 55), test::kOverColor);
    // The pointer isn't tracked again after this call, so the hover look can only come from what
    // InitSpin() carries over.
    skin->InitSpin("Spin", {.minimum = 0, .maximum = 20, .value = 8});
    skin->PaintAll();
    EXPECT_EQ(skin->Composition().pixelColor(152, 55), test::kOverColor);
    EXPECT_EQ(skin->Composition().pixelColor(152, 65), kNormalColor);
}

// A skin with a 10 x 12 horizontal thumb and a 12 x 10 vertical one; both
// thumbs are black with a white key column/row on their key edge.
class SliderTest : public ::testing::Test {
  protected:
    // H and V are 110 long and exactly as thick as their thumbs. Tall is just 8 high, too low for
    // the 12 high thumb, and Flat has the size of H.
    SliderTest()
        : fixture({"H,0,0,110,12", "V,150,0,12,110", "Tall,0,50,110,8", "Flat,0,80,110,12"}) {
        QImage up = Solid(10, 12, Qt::black);
        for (int y = 0; y < 12; ++y)
            up.setPixelColor(0, y, Qt::white);
        // The "up" picture serves horizontal sliders and the "left" one vertical sliders. Both are
        // written before Create() so that the skin finds them.
        WritePicture(fixture.folder, "scroll_arrow_up.bmp", up);
        QImage left = Solid(12, 10, Qt::black);
        for (int x = 0; x < 12; ++x)
            left.setPixelColor(x, 0, Qt::white);
        WritePicture(fixture.folder, "scroll_arrow_left.bmp", left);
        skin = fixture.Create();
    }

    SkinFixture fixture;
    std::unique_ptr<Skin> skin;
};

TEST_F(SliderTest, PlacesTheThumbAlongTheFreeLengthOfTheTrack) {
    // The thumb can travel 110 - 10 = 100 pixels, so in a range of 0 to 10 position 5 puts it at
    // 50. A vertical slider has its minimum at the bottom: position 0 gives y = 100. `reversed`
    // swaps the ends, so 21 of 24 reversed lands where 3 does.
    struct Case {
        const char* name;
        int minimum;
        int maximum;
        int position;
        bool reversed;
        QPoint thumb;
    } const cases[] = {
        {"H", 0, 10, 5, false, {50, 0}},
        {"H", 0, 10, 0, false, {0, 0}},
        {"H", 0, 10, 10, false, {100, 0}},
        {"H", 0, 10, 5, true, {50, 0}},
        {"H", 0, 10, 0, true, {100, 0}},
        {"H", 0, 10, 12, false, {100, 0}},  // clamped
        {"V", 0, 10, 0, false, {150, 100}},
        {"V", 0, 10, 10, false, {150, 0}},
        {"V", 0, 10, 10, true, {150, 100}},
        // A range that does not start at 0 keeps the thumb on the track, also reversed.
        {"H", 5, 15, 5, false, {0, 0}},
        {"H", 5, 15, 15, true, {0, 0}},
        {"H", 5, 15, 5, true, {100, 0}},
        {"H", 5, 15, 10, true, {50, 0}},
        // 100 / 24 rounds down in single precision: 3 x 4.1666665 + 0.5 stays below 13.
        {"H", 0, 24, 3, false, {12, 0}},
        {"H", 0, 24, 21, true, {12, 0}},
    };
    for (const Case& c : cases) {
        skin->InitSlider(c.name, {.minimum = c.minimum,
                                  .maximum = c.maximum,
                                  .position = c.position,
                                  .reversed = c.reversed});
        const SkinElement& slider = *skin->FindButton(c.name);
        EXPECT_EQ(slider.Kind(), ButtonKind::Slider);
        EXPECT_EQ(QPoint(slider.Slider()->ThumbArea.rect.left, slider.Slider()->ThumbArea.rect.top),
                  c.thumb)
            << c.name << " " << c.minimum << ".." << c.maximum << " at " << c.position
            << (c.reversed ? " reversed" : "");
        // With a thumb, the fill point is the thumb's top left corner, not its centre; the
        // painting adds the rest.
        EXPECT_EQ(slider.Slider()->FillPoint, c.thumb);
        const QSize thumbSize = c.name[0] == 'H' ? QSize(10, 12) : QSize(12, 10);
        EXPECT_EQ(slider.Slider()->ThumbArea.rect.Width(), thumbSize.width());
        EXPECT_EQ(slider.Slider()->ThumbArea.rect.Height(), thumbSize.height());
    }
    // Horizontal sliders use thumb 0 and vertical ones thumb 2; the flipped horizontal thumb in
    // the next test is number 1.
    EXPECT_EQ(skin->FindButton("H")->Slider()->ThumbIndex, 0);
    EXPECT_FALSE(skin->FindButton("H")->Slider()->Vertical);
    EXPECT_EQ(skin->FindButton("V")->Slider()->ThumbIndex, 2);
    EXPECT_TRUE(skin->FindButton("V")->Slider()->Vertical);
}

TEST_F(SliderTest, ThumbsThatDoNotFitOrDoNotExistLeaveNoThumb) {
    skin->InitSlider("Tall",
                     {.minimum = 0, .maximum = 10, .position = 5});  // 12 high on an 8 high track
    EXPECT_TRUE(skin->FindButton("Tall")->Slider()->ThumbArea.rect.IsEmpty());
    skin->InitSlider("Flat", {.minimum = 0,
                              .maximum = 10,
                              .position = 5,
                              .thumb = SliderThumb::Flipped});  // the down thumb is missing
    // The index still names the thumb that was asked for; the empty rectangle is what says there
    // is nothing to draw.
    EXPECT_EQ(skin->FindButton("Flat")->Slider()->ThumbIndex, 1);
    EXPECT_TRUE(skin->FindButton("Flat")->Slider()->ThumbArea.rect.IsEmpty());
    // The pixels per step come from dividing the free length by the range, which is 0 here, so
    // this case has to be caught before the division.
    skin->InitSlider("H", {.minimum = 3, .maximum = 3, .position = 3});  // no range
    EXPECT_TRUE(skin->FindButton("H")->Slider()->ThumbArea.rect.IsEmpty());
    skin->PaintAll();  // empty thumbs paint nothing and break nothing
}

TEST_F(SliderTest, WithoutThumbTheFillPointMovesOverTheWholeTrack) {
    skin->InitSlider("Flat",
                     {.minimum = 0, .maximum = 10, .position = 4, .thumb = SliderThumb::None});
    const SkinElement& slider = *skin->FindButton("Flat");
    // Without a thumb the whole track stands in as the thumb area, and nothing is taken off its
    // length: 4 of 10 steps on 110 pixels is 44.
    EXPECT_EQ(slider.Slider()->ThumbArea.rect, slider.Slider()->TrackArea.rect);
    EXPECT_EQ(slider.Slider()->FillPoint, QPoint(44, 80));
    skin->SetSliderPosition("Flat", 10);
    EXPECT_EQ(slider.Slider()->FillPoint, QPoint(110, 80));
    skin->PaintAll();
    EXPECT_EQ(skin->Composition().pixelColor(109, 85), kDownColor);
    // The fill ends at 2 x 11 = 22, so column 21 is the last one filled. No PaintAll() follows,
    // because setting the position repaints the slider itself.
    skin->SetSliderPosition("Flat", 2);
    EXPECT_EQ(skin->Composition().pixelColor(21, 85), kDownColor);
    EXPECT_EQ(skin->Composition().pixelColor(22, 85), kNormalColor);
}

TEST_F(SliderTest, PaintsTheFilledTrackUpToTheThumbCentreAndTheThumbWithoutItsKey) {
    skin->InitSlider("H", {.minimum = 0, .maximum = 10, .position = 5});
    skin->PaintAll();
    const QImage& image = skin->Composition();
    // The thumb covers columns 50 to 59 and its centre is at 55. The fill reaches that far but
    // shows just up to column 50, where the white key column lets it through. From 60 on the track
    // is unfilled.
    EXPECT_EQ(image.pixelColor(0, 6), kDownColor);
    EXPECT_EQ(image.pixelColor(49, 6), kDownColor);
    EXPECT_EQ(image.pixelColor(50, 6), kDownColor);  // the thumb's key column shows the fill
    EXPECT_EQ(image.pixelColor(51, 6), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(59, 6), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(60, 6), kNormalColor);
    EXPECT_EQ(image.pixelColor(109, 6), kNormalColor);
    // A disabled slider without a disabled thumb picture draws no thumb.
    // A disabled slider without a disabled thumb picture shows no thumb, only the
    // fill that ends at the thumb's centre.
    skin->SetButtonEnabled("H", false);
    // With the thumb gone, the end of the fill comes into view: 54 is filled and 55 is not.
    EXPECT_EQ(skin->Composition().pixelColor(54, 6), kDownColor);
    EXPECT_EQ(skin->Composition().pixelColor(55, 6), kNormalColor);
}

TEST_F(SliderTest, PositionOnOtherKindsOnlyRepaints) {
    // Tall was never set up as a slider in this test, so it is still a push button and must remain
    // one.
    skin->SetSliderPosition("Tall", 4);
    EXPECT_EQ(skin->FindButton("Tall")->SliderPosition(), -1);
    EXPECT_EQ(skin->FindButton("Tall")->Kind(), ButtonKind::Push);
}

}  // namespace
}  // namespace vornex
