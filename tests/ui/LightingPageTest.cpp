// The lighting page ("Mode Settings") driven by clicks at element coordinates
// of the real skin and by the colour picker's own pointer and key events.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMessageBox>
#include <QTest>
#include <array>
#include <fstream>
#include <sstream>

#include "UiFixture.h"
#include "profiles/StandardColors.h"
#include "skin/Skin.h"
#include "skin/SkinView.h"
#include "ui/pages/LightingPage.h"
#include "ui/skinnames/LightingPage.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/widgets/ColorPicker.h"

namespace vornex {
namespace {

namespace names = skinnames::lighting_page;
using test::UiFixture;

// Red sits in the low byte, so 250, 120, 10 (FA, 78, 0A in hex) is stored as 0x0A78FA. The palette
// file writes the same order, which is why its text reads 0A78FA for this colour.
constexpr std::uint32_t kOrange = RgbColor(250, 120, 10);

// Drives the lighting page of a plugged-in mouse and compares three views of one colour: the
// record of the selected profile, the swatches and texts of the skin, and the picker. The tests
// start with DPI level 1 in use, which holds cyan, standard cell 17. The helpers ask for their
// object anew at each call, so a check after a click reads the current state and not a copy taken
// before it.
class LightingPageTest : public ::testing::Test {
  protected:
    // A fatal failure here makes googletest skip the test body, so no test clicks on a page that
    // did not come to the front.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ui.PlugIn());
        ui.ClickMain(skinnames::main_skin::kLightingTab);
        ASSERT_EQ(ui.Window().CurrentPage(), kLightingPage);
    }
    Skin& Page() { return ui.PageSkin(kLightingPage); }
    // The cast is unchecked: it relies on the page at index kLightingPage being a LightingPage.
    LightingPage& Lighting() {
        return static_cast<LightingPage&>(*ui.Window().PageAt(kLightingPage));
    }
    ColorPicker& Picker() { return *Lighting().Picker(); }
    const ProfileRecord& Selected() { return ui.Core().Profiles().Selected(); }
    // Levels count from 0 to 5, and the index is not checked here.
    const DpiLevelEntry& Level(int level) {
        return Selected().levels[static_cast<std::size_t>(level)];
    }
    // The button that FindButton returns is used at once, so the name must be an element of this
    // page's skin.
    std::uint32_t SwatchColor(std::string_view name) { return Page().FindButton(name)->Color(); }
    QString Text(std::string_view name) { return Page().FindButton(name)->Text; }
    std::filesystem::path PaletteFile() { return PaletteFileName(ui.Core().ProgramFolder()); }
    // A press in the field where it shows `color`'s hue and saturation.
    void PressFieldAt(QPoint at) {
        // The point is in the field's own coordinates, not the window's. Which colour lies there
        // depends on the field's size, so the tests read the result from Picker().Color() instead
        // of expecting a fixed value.
        ColorField* field = Picker().Field();
        QTest::mousePress(field, Qt::LeftButton, {}, at);
        QTest::mouseRelease(field, Qt::LeftButton, {}, at);
    }
    // Gives each shown slot a colour of its own, 1, 2, slot: slot 4 becomes 0x040201. None is 0,
    // the value an empty slot gives, so no shown slot is left free.
    void FillPalette() {
        for (int slot = 0; slot < CustomPalette::kShownSlots; ++slot)
            (void)ui.Core().Palette().SetSlot(slot,
                                              static_cast<std::int32_t>(RgbColor(1, 2, slot)));
        // SetSlot changes the palette in the core, not through the page, so the pages are
        // refreshed before a test looks at the swatches.
        ui.Window().RefreshPages();
    }

    UiFixture ui;
};

TEST_F(LightingPageTest, PickerLiesOverItsMarkersOnlyOnThisPage) {
    ColorField* field = Picker().Field();
    ColorBar* bar = Picker().Bar();
    ASSERT_TRUE(field->isVisible());
    ASSERT_TRUE(bar->isVisible());
    // The marker's rectangle is in the coordinates of the skin's view while the field is a
    // separate widget. Both corners are mapped to the window below, since only there can they be
    // compared.
    const SkinRect& marker = Page().FindButton(names::kColorField)->MainArea.rect;
    EXPECT_EQ(field->size(), QSize(marker.Width(), marker.Height()));
    EXPECT_EQ(field->mapTo(&ui.Window(), QPoint(0, 0)),
              Page().View()->mapTo(&ui.Window(), QPoint(marker.left, marker.top)));
    // Every level shows its own colour; the picker starts at the level in use.
    for (int level = 0; level < 6; ++level)
        EXPECT_EQ(SwatchColor(names::kDpiColor[level]), LevelColor(Selected(), level));
    EXPECT_EQ(Picker().Color(), LevelColor(Selected(), 1));

    // Field and bar are widgets laid over the skin, so they do not vanish with the painted page;
    // switching tabs has to hide them and coming back has to show them.
    ui.ClickMain(skinnames::main_skin::kSensitivityTab);
    EXPECT_FALSE(field->isVisible());
    EXPECT_FALSE(bar->isVisible());
    ui.ClickMain(skinnames::main_skin::kLightingTab);
    EXPECT_TRUE(field->isVisible());
    ui.ClickMain(skinnames::main_skin::kProfile[3]);  // the page stays in front
    EXPECT_TRUE(field->isVisible());
    // Cancel is the other way the picker goes out of sight, this time without a change of tab.
    ui.ClickMain(skinnames::main_skin::kCancel);
    EXPECT_FALSE(field->isVisible());
}

TEST_F(LightingPageTest, LevelSwatchSelectsTheLevel) {
    // The click lands on the level's colour swatch, not on its selector button, and must still
    // select the level.
    ui.ClickPage(kLightingPage, names::kDpiColor[2]);
    EXPECT_EQ(Selected().dpiLevel, 2);
    EXPECT_TRUE(Page().IsButtonChecked(names::kDpiLevel[2]));
    // Cell 23 is pure blue, 0,0,255, which gives the texts "0" for red and "255" for blue below.
    const std::uint32_t blue = StandardColorTable[23];
    EXPECT_EQ(SwatchColor(names::kCurrentColor), blue);
    EXPECT_EQ(Text(names::kRed), QStringLiteral("0"));
    EXPECT_EQ(Text(names::kBlue), QStringLiteral("255"));
    EXPECT_TRUE(Page().IsButtonChecked(names::kGridCell[23]));
    EXPECT_TRUE(Page().IsButtonChecked(names::kStandardColor));
    EXPECT_EQ(Picker().Color(), blue);
    // The sensitivity page shows the same level although it is not in front: the selection belongs
    // to the profile, not to the page that changed it.
    EXPECT_TRUE(ui.PageSkin(kSensitivityPage).IsButtonChecked(skinnames::kDpiLevel[2]));
}

TEST_F(LightingPageTest, GridCellGivesTheStandardColour) {
    ui.ClickPage(kLightingPage, names::kDpiLevel[4]);
    ui.ClickPage(kLightingPage, names::kGridCell[17]);  // "[2][3]"
    // For a standard colour the selector holds the cell's index itself as a positive number: level
    // 4 began on cell 1, red, and now holds 17, cyan.
    EXPECT_EQ(Level(4).colorSelector.Get(), 17);
    EXPECT_EQ(SwatchColor(names::kDpiColor[4]), RgbColor(0, 255, 255));
    EXPECT_EQ(SwatchColor(names::kCurrentColor), RgbColor(0, 255, 255));
    EXPECT_TRUE(Page().IsButtonChecked(names::kStandardColor));
    EXPECT_EQ(Text(names::kGreen), QStringLiteral("255"));
}

TEST_F(LightingPageTest, PickedColourBecomesTheCustomColour) {
    ui.ClickPage(kLightingPage, names::kDpiLevel[3]);  // magenta, cell 30
    Picker().Field()->setFocus();
    PressFieldAt(QPoint(20, 10));
    const std::uint32_t picked = Picker().Color();
    // Guards the checks that follow: had the point shown magenta itself, a press that changed
    // nothing would look the same as a pick.
    EXPECT_NE(picked, StandardColorTable[30]);
    // The sign chooses between the two colours of a level: 30 means standard cell 30, -30 means
    // the custom colour. The cell number survives in the magnitude, so the grid keeps its mark.
    EXPECT_EQ(Level(3).colorSelector.Get(), -30);
    EXPECT_EQ(Level(3).customColor.Get(), picked);
    EXPECT_EQ(SwatchColor(names::kDpiColor[3]), picked);
    EXPECT_EQ(SwatchColor(names::kCurrentColor), picked);
    // Red is the low byte of the colour value, hence the mask.
    EXPECT_EQ(Text(names::kRed), QString::number(picked & 0xFF));
    EXPECT_TRUE(Page().IsButtonChecked(names::kCustomColor));
    EXPECT_TRUE(Page().IsButtonChecked(names::kGridCell[30]));  // the cell stays

    // Going back to the standard colour turns -30 into 30 and leaves customColor alone, so the
    // click on the custom button further down brings the picked colour back.
    ui.ClickPage(kLightingPage, names::kStandardColor);
    EXPECT_EQ(Level(3).colorSelector.Get(), 30);
    EXPECT_EQ(SwatchColor(names::kDpiColor[3]), StandardColorTable[30]);
    EXPECT_EQ(Picker().Color(), StandardColorTable[30]);
    ui.ClickPage(kLightingPage, names::kCustomColor);
    EXPECT_EQ(SwatchColor(names::kDpiColor[3]), picked);
}

TEST_F(LightingPageTest, BarAndKeysPickToo) {
    ui.ClickPage(kLightingPage, names::kDpiLevel[0]);  // green
    ColorBar* bar = Picker().Bar();
    // A row of pixels need not stand for exactly 128. The row is turned back into the value it
    // gives, and that value is what the click must store.
    const int y = bar->YOfValue(128);
    const auto value = static_cast<std::uint8_t>(bar->ValueAt(y));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(5, y));
    // Level 0 is a pure green, so brightness moves the green part alone, and its selector turns
    // from 11 to -11.
    EXPECT_EQ(Level(0).customColor.Get(), RgbColor(0, value, 0));
    EXPECT_EQ(Level(0).colorSelector.Get(), -11);
    bar->setFocus();
    // Shift makes an arrow key move by a single step: the value grows by exactly 1.
    QTest::keyClick(bar, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Level(0).customColor.Get(), RgbColor(0, value + 1, 0));
    // Home takes the bar to full brightness, 255. The hue check below counts on this, since it
    // passes 255 as the value to ColorOfHsv.
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(Level(0).customColor.Get(), RgbColor(0, 255, 0));

    ColorField* field = Picker().Field();
    field->setFocus();
    const int hue = field->Hue();
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(field->Hue(), hue - 1);
    EXPECT_EQ(Level(0).customColor.Get(), ColorOfHsv({hue - 1, 255, 255}));
    // Down lowers the saturation. The size of the step is left open here: the test asks for less
    // than 255 and for the stored colour to match the picker.
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_LT(field->Saturation(), 255);
    EXPECT_EQ(Level(0).customColor.Get(), Picker().Color());
    EXPECT_EQ(SwatchColor(names::kCurrentColor), Picker().Color());
}

// A screen reader hears the picker's parts as colour choosers, by the names
// the skin gives their places, with the colour they hold now.
TEST_F(LightingPageTest, ThePickersPartsReadAsColourChoosers) {
    ui.ClickPage(kLightingPage, names::kDpiLevel[0]);
    ColorField* field = Picker().Field();
    ColorBar* bar = Picker().Bar();
    // A fixed brightness makes the expected text of the bar, "brightness 200", independent of the
    // level's colour.
    bar->SetValue(200);
    const std::pair<QWidget*, QString> parts[] = {
        {field, QStringLiteral("hue %1, saturation %2").arg(field->Hue()).arg(field->Saturation())},
        {bar, QStringLiteral("brightness 200")}};
    // Entry i here belongs to entry i of parts above, so both arrays must keep the same order.
    const QString names[] = {QStringLiteral("Colour: hue and saturation"),
                             QStringLiteral("Colour: brightness")};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        QAccessibleInterface* part = QAccessible::queryAccessibleInterface(parts[i].first);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->role(), QAccessible::ColorChooser);
        EXPECT_EQ(part->text(QAccessible::Name), names[i]);
        EXPECT_EQ(part->text(QAccessible::Value), parts[i].second);
    }
}

// Selector 0 cannot turn negative: the custom colour is kept and painted, the
// level still shows and sends standard colour 0.
TEST_F(LightingPageTest, PickOnTheFirstCellKeepsTheStandardColour) {
    // Sets the selector of level 1 to 0. The pick that follows would have to turn it into -0,
    // which is 0 again, so the level cannot switch to its custom colour.
    ui.ClickPage(kLightingPage, names::kGridCell[0]);
    PressFieldAt(QPoint(60, 30));
    const std::uint32_t picked = Picker().Color();
    EXPECT_EQ(Level(1).colorSelector.Get(), 0);
    EXPECT_EQ(Level(1).customColor.Get(), picked);
    // For now the swatch shows the picked colour while LevelColor still answers with standard
    // colour 0; the refresh at the end of the test brings the two together.
    EXPECT_EQ(SwatchColor(names::kDpiColor[1]), picked);
    EXPECT_TRUE(Page().IsButtonChecked(names::kStandardColor));
    EXPECT_EQ(LevelColor(Selected(), 1), StandardColorTable[0]);

    ui.ClickMain(skinnames::main_skin::kApply);
    // Sending goes on after the click returns, so the receiver's records are read once the core is
    // no longer busy.
    ASSERT_TRUE(test::WaitUntil([&] { return !ui.Core().Busy(); }));
    // Colour 0 is 100,0,0: brightness 9 x 100 / 255 = 3, no blue, so red 3 becomes 1;
    // level 1's step 1600 DPI has the code 0.
    EXPECT_EQ(ui.receiver.DpiRecords()[1], (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
    ui.Window().RefreshPages();
    EXPECT_EQ(SwatchColor(names::kDpiColor[1]), StandardColorTable[0]);  // after a refresh
}

TEST_F(LightingPageTest, UserColourOnAnEmptySlotGivesBlack) {
    ui.ClickPage(kLightingPage, names::kUserColor[3]);
    // The level was on cell 17. An empty slot counts as a custom colour of value 0, so the
    // selector becomes -17 and the level turns black.
    EXPECT_EQ(Level(1).colorSelector.Get(), -17);
    EXPECT_EQ(Level(1).customColor.Get(), 0u);
    EXPECT_EQ(SwatchColor(names::kCurrentColor), 0u);
    EXPECT_TRUE(Page().IsButtonChecked(names::kCustomColor));
}

TEST_F(LightingPageTest, UserColourFromThePalette) {
    (void)ui.Core().Palette().SetSlot(5, static_cast<std::int32_t>(kOrange));
    ui.Window().RefreshPages();
    EXPECT_EQ(SwatchColor(names::kUserColor[5]), kOrange);
    ui.ClickPage(kLightingPage, names::kUserColor[5]);
    EXPECT_EQ(LevelColor(Selected(), 1), kOrange);
    EXPECT_TRUE(Page().IsButtonChecked(names::kUserColor[5]));
    EXPECT_EQ(Picker().Color(), kOrange);
}

TEST_F(LightingPageTest, AppendToUserFillsTheFirstFreeSlotAndSaves) {
    (void)ui.Core().Palette().SetSlot(0, static_cast<std::int32_t>(kOrange));
    ui.Window().RefreshPages();
    // Slot 0 is taken by orange and no slot is checked, so the colour of level 1 goes into slot 1.
    ui.ClickPage(kLightingPage, names::kAppendToUser);  // level 1: cyan
    EXPECT_EQ(ui.Core().Palette().Colors().SlotValue(1),
              static_cast<std::int32_t>(StandardColorTable[17]));
    EXPECT_TRUE(Page().IsButtonChecked(names::kUserColor[1]));
    EXPECT_EQ(SwatchColor(names::kUserColor[1]), StandardColorTable[17]);
    // Binary mode keeps the carriage returns in the text. Each line is 7 + 6 + 2 = 15 characters
    // long, so the first 30 characters are the lines of slots 0 and 1.
    std::ifstream file(PaletteFile(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str().substr(0, 30), "ColorA=0A78FA\r\nColorB=FFFF00\r\n");
}

TEST_F(LightingPageTest, AppendToUserOverwritesTheCheckedSlot) {
    (void)ui.Core().Palette().SetSlot(1, static_cast<std::int32_t>(kOrange));
    ui.Window().RefreshPages();
    ui.ClickPage(kLightingPage, names::kUserColor[1]);
    PressFieldAt(QPoint(100, 5));  // the slot stays checked while the colour changes
    const std::uint32_t picked = Picker().Color();
    ASSERT_TRUE(Page().IsButtonChecked(names::kUserColor[1]));
    ui.ClickPage(kLightingPage, names::kAppendToUser);
    EXPECT_EQ(ui.Core().Palette().Colors().Color(1), picked);
    // Slot 0 was free all along. It still is, which shows that a checked slot wins over the first
    // free one.
    EXPECT_EQ(ui.Core().Palette().Colors().FirstFreeSlot(), 0);
}

TEST_F(LightingPageTest, AppendToUserDisablesItselfWhenThePaletteIsFull) {
    FillPalette();
    // The colour to append must not be in the palette yet; otherwise the full palette would not be
    // what stops the append.
    ASSERT_EQ(ui.Core().Palette().Colors().Find(LevelColor(Selected(), 1)), -1);
    // With no slot checked and none free there is nowhere to store the colour: the palette stays
    // as it was and the button is disabled.
    ui.ClickPage(kLightingPage, names::kAppendToUser);
    EXPECT_FALSE(Page().FindButton(names::kAppendToUser)->Enabled);
    for (int slot = 0; slot < CustomPalette::kShownSlots; ++slot)
        EXPECT_EQ(ui.Core().Palette().Colors().Color(slot), RgbColor(1, 2, slot));
    // Choosing a slot gives it something to overwrite again.
    ui.ClickPage(kLightingPage, names::kUserColor[4]);
    EXPECT_TRUE(Page().FindButton(names::kAppendToUser)->Enabled);
}

TEST_F(LightingPageTest, UnwritablePaletteKeepsThePageAndWhatIsStored) {
    ui.ClickPage(kLightingPage, names::kAppendToUser);  // slot 0: cyan, saved
    // A non-empty folder in the file's place refuses every save, even root's.
    const std::filesystem::path file = PaletteFile();
    // The file saved by the first append has to go first, because a folder cannot be created over
    // an existing file.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "kept");
    bool warned = false;
    // Registered before the click that fails to save, since the message appears during that click
    // and warned is checked right after it.
    test::WhenModal([&warned](QWidget* modal) {
        warned = qobject_cast<QMessageBox*>(modal) != nullptr;
        modal->close();
    });
    ui.ClickPage(kLightingPage, names::kDpiLevel[4]);  // red, into slot 1
    ui.ClickPage(kLightingPage, names::kAppendToUser);
    EXPECT_TRUE(warned);
    EXPECT_TRUE(std::filesystem::is_directory(file / "kept"));
    EXPECT_EQ(ui.Core().Palette().Colors().Color(0), StandardColorTable[17]);
    EXPECT_EQ(ui.Core().Palette().Colors().Color(1), StandardColorTable[1]);  // kept for this run
    EXPECT_EQ(SwatchColor(names::kUserColor[1]), StandardColorTable[1]);
    ui.ClickPage(kLightingPage, names::kGridCell[5]);  // the page still works
    EXPECT_EQ(Level(4).colorSelector.Get(), 5);
}

TEST_F(LightingPageTest, OkSendsTheChosenColours) {
    (void)ui.Core().Palette().SetSlot(5, static_cast<std::int32_t>(kOrange));
    ui.Window().RefreshPages();
    // The level is chosen before the colour each time, because a click on a cell or slot changes
    // the level in use.
    ui.ClickPage(kLightingPage, names::kDpiColor[5]);
    ui.ClickPage(kLightingPage, names::kGridCell[21]);
    ui.ClickPage(kLightingPage, names::kDpiColor[0]);
    ui.ClickPage(kLightingPage, names::kUserColor[5]);  // a custom colour
    ui.ClickMain(skinnames::main_skin::kOk);
    ASSERT_TRUE(test::WaitUntil([&] { return !ui.Core().Busy(); }));
    // Reads the stored profile and not the selected one the clicks edited, so it shows that OK
    // carried the colours over.
    const ProfileRecord& sent = ui.Core().Profiles().Stored().Record(0);
    EXPECT_EQ(LevelColor(sent, 0), kOrange);
    EXPECT_EQ(LevelColor(sent, 5), StandardColorTable[21]);
    // Red, green, blue brightness (9 x value / 255, corrected) and the DPI code of each
    // level's step (800..4800 DPI: 4, 0, 1, 2, 5, 3).
    const std::array<std::array<std::uint8_t, 4>, 6> expected = {{
        {7, 1, 0, 4},  // orange 250,120,10: 8,4,0; without blue 8 becomes 7 and 4 becomes 1
        {0, 4, 9, 0},  // cyan: 0,9,9; with blue 9 the green 9 becomes 4
        {0, 0, 9, 1},  // blue: no red or green, sent uncorrected
        {4, 0, 9, 2},  // magenta: 9,0,9; with blue 9 the red 9 becomes 4
        {9, 0, 0, 5},  // red: 9,0,0 stays
        {0, 1, 8, 3},  // cell 21, 0,117,234: 0,4,8; blue 8 stays 8, green 4 becomes 1
    }};
    EXPECT_EQ(ui.receiver.DpiRecords(), expected);
}

}  // namespace
}  // namespace vornex
