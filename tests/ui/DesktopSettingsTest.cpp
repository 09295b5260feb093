// The Sensitivity page on a desktop that lacks some pointer settings (GNOME has
// no wheel-lines or one-page setting): their controls are greyed, the page says
// why, and the values stay in the profile.
#include <gtest/gtest.h>

#include "PageClicks.h"
#include "UiFixture.h"
#include "platform/pointer/MemoryPointerBackend.h"
#include "skin/Skin.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/SensitivityPage.h"

namespace vornex {
namespace {

namespace names = skinnames::sensitivity_page;
using test::UiFixture;

struct SettingElements {
    PointerSetting setting;
    std::vector<std::string_view> elements;
};

const std::vector<SettingElements>& Settings() {
    static const std::vector<SettingElements> settings = {
        {PointerSetting::Speed, {names::kPointerSpeedSlider, names::kPointerSpeedSpin}},
        {PointerSetting::Acceleration, {names::kEnhancePrecision}},
        {PointerSetting::DoubleClickTime, {names::kDoubleClickSlider, names::kDoubleClickSpin}},
        {PointerSetting::WheelScrollLines,
         {names::kScrollSlider, names::kScrollSpin, names::kScrollLines, names::kScrollPage}},
    };
    return settings;
}

class DesktopSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ui.PlugIn());
        ui.ClickMain(skinnames::main_skin::kSensitivityTab);
        ASSERT_EQ(ui.Window().CurrentPage(), kSensitivityPage);
    }
    TSkin& Page() { return ui.PageSkin(kSensitivityPage); }
    const TSkinButton& Element(std::string_view name) { return *Page().FindButton(name); }
    MemoryPointerBackend& Desktop() {
        return static_cast<MemoryPointerBackend&>(ui.Core().Pointer());
    }
    // The elements of the settings the desktop has, then of those it lacks.
    std::vector<std::string_view> Elements(bool supported) {
        std::vector<std::string_view> elements;
        for (const SettingElements& s : Settings()) {
            if (Desktop().Supports(s.setting) == supported)
                elements.insert(elements.end(), s.elements.begin(), s.elements.end());
        }
        return elements;
    }
    void ExpectEnabled(bool supported) {
        for (const std::string_view name : Elements(supported))
            EXPECT_EQ(Element(name).Enabled, supported) << name;
    }

    UiFixture ui;
};

TEST_F(DesktopSettingsTest, EverySettingIsLiveWhereTheDesktopHasIt) {
    for (const SettingElements& s : Settings())
        EXPECT_TRUE(Desktop().Supports(s.setting));
    ExpectEnabled(true);
    EXPECT_TRUE(Element(names::kPointerNote).Text.isEmpty());
}

// GNOME lacks the wheel; a desktop without a settings store lacks everything.
TEST_F(DesktopSettingsTest, SettingsTheDesktopLacksAreGreyedAndKept) {
    ProfileRecord& record = ui.Core().Store().Selected();
    record.pointer.wheelLines.Set(7);
    record.pointer.onePagePerNotch = 1;
    const std::vector<std::vector<PointerSetting>> desktops = {
        {PointerSetting::WheelScrollLines},
        {PointerSetting::Speed, PointerSetting::Acceleration, PointerSetting::DoubleClickTime},
    };
    for (const std::vector<PointerSetting>& withheld : desktops) {
        for (const PointerSetting setting : withheld)
            Desktop().Withhold(setting);
        ui.Window().RefreshPages();
        ExpectEnabled(true);
        ExpectEnabled(false);
        EXPECT_EQ(Element(names::kPointerNote).Text,
                  QStringLiteral("Greyed: this desktop has no such setting. "
                                 "The values stay in the profile."));
        // The profile's values are shown, and a click on a greyed control changes nothing.
        EXPECT_EQ(Element(names::kScrollSpin).SpinValue, 7);
        EXPECT_TRUE(Page().IsButtonChecked(names::kScrollPage));
        test::ClickSlider(Page(), names::kScrollSlider, 2);
        ui.ClickPage(kSensitivityPage, names::kScrollLines);
        EXPECT_EQ(record.pointer.wheelLines.Get(), 7);
        EXPECT_EQ(record.pointer.onePagePerNotch, 1);
    }
    // They stay in the profile through OK.
    ui.ClickMain(skinnames::main_skin::kOk);
    EXPECT_EQ(ui.Core().Store().Selected().pointer.wheelLines.Get(), 7);
}

}  // namespace
}  // namespace vornex
