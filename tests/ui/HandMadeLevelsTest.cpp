// The lighting page on values only a hand-made or imported profile brings: colour
// selectors past the colour grid and a DPI level in use past the six.
#include <gtest/gtest.h>

#include <QTest>
#include <climits>
#include <filesystem>

#include "UiFixture.h"
#include "profiles/CustomPalette.h"
#include "profiles/StandardColors.h"
#include "skin/Skin.h"
#include "support/CoreDownload.h"
#include "ui/pages/LightingPage.h"
#include "ui/skinnames/LightingPage.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/widgets/ColorPicker.h"

namespace vornex {
namespace {

namespace names = skinnames::lighting_page;
using test::UiFixture;

constexpr std::uint32_t kStoredCustom = RgbColor(12, 34, 56);
constexpr std::uint32_t kPaletteColor = RgbColor(200, 100, 50);
constexpr int kLevel = 1;  // the level in use of the default profile

class HandMadeLevelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ui.PlugIn());
        ui.ClickMain(skinnames::main_skin::kLightingTab);
        ASSERT_EQ(ui.Window().CurrentPage(), kLightingPage);
        ASSERT_EQ(Selected().dpiLevel, kLevel);
    }
    Skin& Page() { return ui.PageSkin(kLightingPage); }
    const ProfileRecord& Selected() { return ui.Core().Profiles().Selected(); }
    const DpiLevelEntry& Level() { return Selected().levels[kLevel]; }
    ColorPicker& Picker() {
        return *static_cast<LightingPage&>(*ui.Window().PageAt(kLightingPage)).Picker();
    }

    // The level in use as a hand-made file leaves it.
    void LoadLevel(std::int32_t selector) {
        test::EditWorking(ui.Core().Profiles(), [selector](ProfileRecord& r) {
            r.levels[kLevel].colorSelector.Set(selector);
            r.levels[kLevel].customColor.Set(kStoredCustom);
        });
        ui.Window().RefreshPages();
    }
    // What the level shows, stores and sends, and which kind is checked.
    void ExpectLevel(std::int32_t selector, std::uint32_t color) {
        EXPECT_EQ(Level().colorSelector.Get(), selector);
        EXPECT_EQ(LevelColor(Selected(), kLevel), color);
        EXPECT_EQ(Page().FindButton(names::kDpiColor[kLevel])->Color(), color);
        EXPECT_EQ(Page().FindButton(names::kCurrentColor)->Color(), color);
        EXPECT_EQ(Page().IsButtonChecked(names::kCustomColor), selector < 0);
    }

    UiFixture ui;
};

// A selector that remembers no grid cell has no standard colour to go back
// to: "Standard Color" leaves it custom; "Custom Color" uses the stored colour.
TEST_F(HandMadeLevelsTest, ColourKindsOfSelectorsPastTheGrid) {
    struct Case {
        std::int32_t selector;
        std::string_view kind;
        std::int32_t expected;
        std::uint32_t color;
    };
    const Case cases[] = {
        {INT_MIN, names::kStandardColor, INT_MIN, kStoredCustom},
        {INT_MIN, names::kCustomColor, INT_MIN, kStoredCustom},
        {-40, names::kStandardColor, -40, kStoredCustom},
        {-33, names::kStandardColor, -33, kStoredCustom},
        {40, names::kCustomColor, -40, kStoredCustom},
        {INT_MAX, names::kCustomColor, -INT_MAX, kStoredCustom},
        {40, names::kStandardColor, 40, 0},  // black, as it came
        // Inside the grid both ways work as before; 0 cannot turn custom.
        {-32, names::kStandardColor, 32, StandardColorTable[32]},
        {5, names::kCustomColor, -5, kStoredCustom},
        {0, names::kCustomColor, 0, StandardColorTable[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selector << " " << c.kind);
        LoadLevel(c.selector);
        ui.ClickPage(kLightingPage, c.kind);
        ExpectLevel(c.expected, c.color);
    }
}

// A colour picked or taken from the palette is what the level then stores and
// sends, whatever the selector held.
TEST_F(HandMadeLevelsTest, APickedColourIsStoredForSelectorsPastTheGrid) {
    struct Case {
        std::int32_t selector;
        std::int32_t expected;
    };
    const Case cases[] = {{40, -40}, {-40, -40}, {INT_MAX, -INT_MAX}, {INT_MIN, INT_MIN}, {7, -7}};
    (void)ui.Core().Palette().SetSlot(0, static_cast<std::int32_t>(kPaletteColor));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        LoadLevel(c.selector);
        ColorField* field = Picker().Field();
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(20, 10));
        const std::uint32_t picked = Picker().Color();
        ASSERT_NE(picked, kStoredCustom);
        EXPECT_EQ(Level().customColor.Get(), picked);
        ExpectLevel(c.expected, picked);

        LoadLevel(c.selector);
        ui.ClickPage(kLightingPage, names::kUserColor[0]);
        EXPECT_EQ(Level().customColor.Get(), kPaletteColor);
        ExpectLevel(c.expected, kPaletteColor);
    }
}

// With no level in use there is no colour to add: nothing is stored or saved.
TEST_F(HandMadeLevelsTest, AddToMyColoursWithALevelPastTheSix) {
    const std::filesystem::path file = PaletteFileName(ui.Core().DataFolder());
    std::filesystem::remove(file);
    const CustomPalette before = ui.Core().Palette().Colors();
    for (const std::uint8_t level : {std::uint8_t{6}, std::uint8_t{200}}) {
        SCOPED_TRACE(static_cast<int>(level));
        test::EditWorking(ui.Core().Profiles(), [level](ProfileRecord& r) { r.dpiLevel = level; });
        ui.Window().RefreshPages();
        EXPECT_FALSE(Page().FindButton(names::kAppendToUser)->Enabled);
        ui.ClickPage(kLightingPage, names::kAppendToUser);
        for (int slot = 0; slot < CustomPalette::kShownSlots; ++slot)
            EXPECT_EQ(ui.Core().Palette().Colors().Color(slot), before.Color(slot)) << slot;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    ui.ClickPage(kLightingPage, names::kDpiLevel[2]);
    EXPECT_TRUE(Page().FindButton(names::kAppendToUser)->Enabled);
}

}  // namespace
}  // namespace vornex
