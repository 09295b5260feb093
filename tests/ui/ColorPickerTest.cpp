// The colour picker's colour space and its two widgets, by their own pointer
// and key events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "ui/widgets/ColorPicker.h"
#include "ui/widgets/PickerColorSpace.h"

namespace vornex {
namespace {

// Red sits in the low byte and blue in the third, so Rgb(0, 0, 255) is 0xFF0000. Nothing is
// masked: each channel must lie in 0..255 or it spills into its neighbour.
std::uint32_t Rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r | (g << 8) | (b << 16));
}

// One sixth of the hue circle is 255 steps: red 0, yellow 255, green 510, cyan 765, blue 1020,
// magenta 1275. Hue 1529 is the last step before red, with one unit of blue left. Hue -255 wraps
// round to 1275, and a saturation or value of 300 is held at 255. At saturation 0 or value 0 the
// hue has no effect.
TEST(PickerColorSpaceTest, KnownPositions) {
    struct Case {
        PickerHsv hsv;
        std::uint32_t color;
    };
    for (const Case& c :
         {Case{{0, 255, 255}, Rgb(255, 0, 0)}, Case{{255, 255, 255}, Rgb(255, 255, 0)},
          Case{{510, 255, 255}, Rgb(0, 255, 0)}, Case{{765, 255, 255}, Rgb(0, 255, 255)},
          Case{{1020, 255, 255}, Rgb(0, 0, 255)}, Case{{1275, 255, 255}, Rgb(255, 0, 255)},
          Case{{1529, 255, 255}, Rgb(255, 0, 1)}, Case{{700, 0, 200}, Rgb(200, 200, 200)},
          Case{{300, 128, 0}, 0}, Case{{-255, 255, 255}, Rgb(255, 0, 255)},
          Case{{0, 300, 300}, Rgb(255, 0, 0)}}) {
        EXPECT_EQ(ColorOfHsv(c.hsv), c.color) << c.hsv.hue << " " << c.hsv.saturation;
    }
}

// Every 24-bit colour has a position, and a colour read back from its position
// is the colour itself. All colours with one channel at 0, 1, 127, 128, 254 or
// 255 and the rest on a fine grid cover every sector edge and rounding case.
TEST(PickerColorSpaceTest, EveryColourRoundTrips) {
    int checked = 0;
    // A failed ASSERT leaves only this lambda, so each call is wrapped in ASSERT_NO_FATAL_FAILURE
    // to stop the whole test at the first bad colour. Only colours that pass every check are
    // counted.
    const auto check = [&](int r, int g, int b) {
        const std::uint32_t color = Rgb(r, g, b);
        const PickerHsv hsv = HsvOfColor(color);
        ASSERT_EQ(ColorOfHsv(hsv), color) << r << "," << g << "," << b;
        ASSERT_GE(hsv.hue, 0);
        ASSERT_LT(hsv.hue, kPickerHueSteps);
        ++checked;
    };
    for (const int fixed : {0, 1, 127, 128, 254, 255}) {
        for (int a = 0; a < 256; ++a) {
            for (int b = 0; b < 256; ++b) {
                ASSERT_NO_FATAL_FAILURE(check(fixed, a, b));
                ASSERT_NO_FATAL_FAILURE(check(a, fixed, b));
                ASSERT_NO_FATAL_FAILURE(check(a, b, fixed));
            }
        }
    }
    // The steps 3, 5 and 7 start at 0, 1 and 2, which mixes channel values that the fixed planes
    // above don't reach.
    for (int r = 0; r < 256; r += 3) {
        for (int g = 1; g < 256; g += 5) {
            for (int b = 2; b < 256; b += 7)
                ASSERT_NO_FATAL_FAILURE(check(r, g, b));
        }
    }
    // Guards against loops that quietly shrink: the planes alone give 6 * 256 * 256 * 3 =
    // 1,179,648 checks.
    EXPECT_GT(checked, 1'000'000);
}

TEST(PickerColorSpaceTest, FreeCoordinatesKeepTheHint) {
    const PickerHsv hint{400, 90, 30};
    // Black fixes only the value, so hue 400 and saturation 90 come from the hint. Grey, on the
    // next line, also fixes saturation at 0 and takes just the hue.
    EXPECT_EQ(HsvOfColor(0, hint), (PickerHsv{400, 90, 0}));
    EXPECT_EQ(HsvOfColor(Rgb(77, 77, 77), hint), (PickerHsv{400, 0, 77}));
}

class ColorPickerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The field is 128 pixels square, so its rows and columns run from 0 to 127; the pointer
        // tests rely on this.
        parent.resize(300, 200);
        picker.Field()->setGeometry(10, 10, 128, 128);
        picker.Bar()->setGeometry(150, 10, 22, 128);
        parent.show();
        picker.Field()->show();
        picker.Bar()->show();
    }
    // The order matters: members are destroyed in reverse, so the spy goes before the picker it
    // watches, and the picker before its parent widget.
    QWidget parent;
    ColorPicker picker{&parent};
    QSignalSpy picked{&picker, &ColorPicker::colorPicked};
};

TEST_F(ColorPickerTest, ColourSetFromOutsideComesBackUnchangedAndSilently) {
    for (const std::uint32_t color : {Rgb(12, 200, 99), Rgb(255, 255, 255), 0u, Rgb(1, 0, 0),
                                      Rgb(100, 0, 0), Rgb(56, 154, 255)}) {
        picker.SetColor(color);
        EXPECT_EQ(picker.Color(), color);
        // The position behind the widgets must give the same colour too, not just the stored
        // number. Dark colours such as (1, 0, 0) are where rounding would show first.
        EXPECT_EQ(ColorOfHsv(picker.Position()), color);
    }
    picker.SetColor(Rgb(0, 0, 255));
    EXPECT_EQ(picker.Field()->Hue(), 1020);
    EXPECT_EQ(picker.Field()->Saturation(), 255);
    EXPECT_EQ(picker.Bar()->Value(), 255);
    EXPECT_EQ(picked.count(), 0);
}

TEST_F(ColorPickerTest, FieldPressAndDragReportEachNewColourOnce) {
    picker.SetColor(Rgb(255, 0, 0));
    ColorField* field = picker.Field();
    // Row 0 is full saturation, and the value stays at red's 255, so the expected colour depends
    // only on the hue of column 64.
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(64, 0));
    ASSERT_EQ(picked.count(), 1);
    const PickerHsv at{field->HueAt(64), 255, 255};
    EXPECT_EQ(picked.takeFirst().at(0).value<std::uint32_t>(), ColorOfHsv(at));
    EXPECT_EQ(field->CrossHair(), QPoint(64, 0));

    // A drag is a move with no changed button but the left one held, hence NoButton followed by
    // LeftButton. Row 127 is saturation 0, which at value 255 is white.
    QMouseEvent move(QEvent::MouseMove, QPointF(64, 127), field->mapToGlobal(QPointF(64, 127)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.takeFirst().at(0).value<std::uint32_t>(), Rgb(255, 255, 255) & 0xFFFFFF);
    QApplication::sendEvent(field, &move);  // the same place: nothing new
    EXPECT_EQ(picked.count(), 0);
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(64, 127));
    // Outside the field the cross-hair stays at its edge.
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(-40, 500));
    // The press at (-40, 500) is held to column 0 and the bottom row: hue 0, saturation 0.
    EXPECT_EQ(field->Hue(), 0);
    EXPECT_EQ(field->Saturation(), 0);
}

TEST_F(ColorPickerTest, FieldOnBlackAsksForColour) {
    picker.SetColor(0);
    ColorField* field = picker.Field();
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(100, 3));
    // With the value left at 0 every place in the field would still be black, so the press raises
    // the bar to 255 first.
    EXPECT_EQ(picker.Bar()->Value(), 255);
    EXPECT_EQ(picker.Color(), ColorOfHsv({field->HueAt(100), field->SaturationAt(3), 255}));
    EXPECT_NE(picker.Color(), 0u);
}

TEST_F(ColorPickerTest, BarFollowsTheFieldAndKeysMoveIt) {
    picker.SetColor(Rgb(0, 200, 0));
    ColorBar* bar = picker.Bar();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(picker.Color(), 0u);
    QTest::keyClick(bar, Qt::Key_PageUp);
    // Black has no hue of its own, yet Page Up by 32 brings back green: the picker kept hue 510
    // and full saturation while the value was 0.
    EXPECT_EQ(picker.Color(), Rgb(0, 32, 0));
    QTest::keyClick(bar, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(picker.Color(), Rgb(0, 31, 0));
    QTest::keyClick(bar, Qt::Key_Down);  // a pixel's worth
    EXPECT_LT(bar->Value(), 31);
    // One signal for each key so far: End, Page Up, Shift+Down and Down.
    EXPECT_EQ(picked.count(), 4);
    QTest::keyClick(bar, Qt::Key_End);
    QTest::keyClick(bar, Qt::Key_Down);  // at the end: no new colour
    EXPECT_EQ(picked.count(), 5);

    ColorField* field = picker.Field();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
    // Green is hue 510 and Shift+Right adds a single step. A plain Right, below, moves one pixel,
    // which spans several hue steps.
    EXPECT_EQ(field->Hue(), 511);
    EXPECT_EQ(picker.Color(), ColorOfHsv({511, 255, 255}));  // black asks for colour
    const int x = field->CrossHair().x();
    QTest::keyClick(field, Qt::Key_Right);  // a pixel's worth
    EXPECT_GT(field->Hue(), 512);
    EXPECT_EQ(field->CrossHair().x(), x + 1);
}

}  // namespace
}  // namespace vornex
