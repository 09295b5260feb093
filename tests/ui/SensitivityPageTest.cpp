// The Sensitivity page driven by clicks at element coordinates of the real
// skin: what it stores in the selected profile and what OK then sends.
#include <gtest/gtest.h>

#include <cstring>

#include "PageClicks.h"
#include "UiFixture.h"
#include "device/ProfileCommands.h"
#include "platform/pointer/MemoryPointerBackend.h"
#include "profiles/StandardColors.h"
#include "skin/Skin.h"
#include "support/CoreDownload.h"
#include "ui/pages/PointerScales.h"
#include "ui/skinnames/LightingPage.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/SensitivityPage.h"

namespace vornex {
namespace {

namespace names = skinnames::sensitivity_page;
using test::UiFixture;

// Speed is 10 + 2 × position, with the position held to -5..5 and the speed to 1..20. Position 4
// gives 18; position -5 would give 0 and is raised to 1.
TEST(PointerScalesTest, PointerSpeedBothWays) {
    struct Case {
        int position;
        int speed;
    };
    for (const Case& c : {Case{-9, 1}, Case{-5, 1}, Case{-4, 2}, Case{-1, 8}, Case{0, 10},
                          Case{1, 12}, Case{4, 18}, Case{5, 20}, Case{9, 20}}) {
        EXPECT_EQ(PointerSpeedOfPosition(c.position), c.speed) << c.position;
    }
    // The same struct read the other way: the speed goes in and the position is expected. Odd
    // speeds have no position of their own and fall toward the middle: 3 shows as -3, 9 and 11 as
    // 0, 19 as 4. Speed 1 is the exception and belongs to -5.
    for (const Case& c :
         {Case{-5, -100}, Case{-5, 0}, Case{-5, 1}, Case{-4, 2}, Case{-3, 3}, Case{0, 9},
          Case{0, 10}, Case{0, 11}, Case{4, 19}, Case{5, 20}, Case{5, 1000}}) {
        EXPECT_EQ(PositionOfPointerSpeed(c.speed), c.position) << c.speed;
    }
    // Every position shows again as itself.
    for (int p = kPointerSpeedPositionMin; p <= kPointerSpeedPositionMax; ++p)
        EXPECT_EQ(PositionOfPointerSpeed(PointerSpeedOfPosition(p)), p);
}

// The time is 200 + 70 × position, with the position held to 0..10, so 5 gives 550 ms and 11 gives
// the same 900 ms as 10.
TEST(PointerScalesTest, DoubleClickBothWays) {
    struct Case {
        int position;
        int milliseconds;
    };
    for (const Case& c : {Case{-1, 200}, Case{0, 200}, Case{1, 270}, Case{5, 550}, Case{9, 830},
                          Case{10, 900}, Case{11, 900}}) {
        EXPECT_EQ(DoubleClickOfPosition(c.position), c.milliseconds) << c.position;
    }
    // A time between two positions goes to the lower one: 269 ms is still 0, and 899 ms gives 699
    // / 70, cut to 9. Times beyond either end take the end position.
    for (const Case& c : {Case{0, -5}, Case{0, 200}, Case{0, 269}, Case{1, 270}, Case{5, 550},
                          Case{9, 899}, Case{10, 900}, Case{10, 5000}}) {
        EXPECT_EQ(PositionOfDoubleClick(c.milliseconds), c.position) << c.milliseconds;
    }
    // Going from position to time and back must lose nothing, or a slider would jump when the page
    // shows the value it has just stored.
    for (int p = kDoubleClickPositionMin; p <= kDoubleClickPositionMax; ++p)
        EXPECT_EQ(PositionOfDoubleClick(DoubleClickOfPosition(p)), p);
}

// Clicks go to the page's skin, and the results are read in two places: the selected record for
// what was stored, and the skin's elements for what is shown.
class SensitivityPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ui.PlugIn());
        // Brings the Sensitivity page to the front; the check after it stops the test if the tab
        // did not switch.
        ui.ClickMain(skinnames::main_skin::kSensitivityTab);
        ASSERT_EQ(ui.Window().CurrentPage(), kSensitivityPage);
    }
    Skin& Page() { return ui.PageSkin(kSensitivityPage); }
    const ProfileRecord& Selected() { return ui.Core().Profiles().Selected(); }
    // The name must be one the skin holds, as the pointer is dereferenced unchecked.
    const SkinElement& Element(std::string_view name) { return *Page().FindButton(name); }

    UiFixture ui;
};

// The first start's profiles: the defaults, with the desktop's pointer (its
// 500 ms double-click time here) taken in.
TEST_F(SensitivityPageTest, ShowsTheFirstStartsProfile) {
    // In the defaults each level's step equals its index, which is why later tests pick a
    // different number when they move a slider.
    for (int level = 0; level < 6; ++level)
        EXPECT_EQ(Element(names::kDpiSlider[level]).SliderPosition(), level);
    EXPECT_TRUE(Page().IsButtonChecked(names::kDpiLevel[1]));
    EXPECT_TRUE(Page().IsButtonChecked(names::kRate500));
    EXPECT_FALSE(Page().IsButtonChecked(names::kEnhancePrecision));
    EXPECT_EQ(Element(names::kPointerSpeedSlider).SliderPosition(), 0);
    EXPECT_EQ(Element(names::kPointerSpeedSpin).SpinValue(), 0);
    // 500 ms lies between positions 4 (480 ms) and 5 (550 ms) and shows as the lower.
    EXPECT_EQ(Element(names::kDoubleClickSlider).SliderPosition(), 4);
    EXPECT_EQ(Element(names::kDoubleClickSpin).Text, QStringLiteral("4"));
    EXPECT_EQ(Element(names::kScrollSlider).SliderPosition(), 3);
    EXPECT_TRUE(Page().IsButtonChecked(names::kScrollLines));
    EXPECT_FALSE(Page().IsButtonChecked(names::kScrollPage));
}

TEST_F(SensitivityPageTest, ShowsAnotherProfileAsStored) {
    ui.Core().Profiles().Select(2);
    // Several fields are changed in one draft, and the model gets them together at Commit().
    test::ProfileDraft draft(ui.Core().Profiles());
    ProfileRecord& third = draft.Selected();
    third.pointer.speed.Set(3);
    third.pointer.doubleClickMs.Set(830);
    third.pointer.wheelLines.Set(7);
    third.pointer.onePagePerNotch = 1;
    third.pointer.enhancePrecision = 1;
    third.levels[3].dpiStep = 0;
    third.dpiLevel = 4;
    third.reportRate = 8;
    draft.Commit();
    // Leaves the profile and comes back, so the values checked below are those the page loads when
    // a profile is selected.
    ui.ClickMain(skinnames::main_skin::kProfile[0]);
    ui.ClickMain(skinnames::main_skin::kProfile[2]);
    // Speed 3 is odd: (3 - 10) / 2 is -3.5, shown as -3.
    EXPECT_EQ(Element(names::kPointerSpeedSlider).SliderPosition(), -3);
    EXPECT_EQ(Element(names::kPointerSpeedSpin).SpinValue(), -3);
    // (830 - 200) / 70 is exactly 9.
    EXPECT_EQ(Element(names::kDoubleClickSlider).SliderPosition(), 9);
    EXPECT_EQ(Element(names::kScrollSpin).SpinValue(), 7);
    EXPECT_TRUE(Page().IsButtonChecked(names::kScrollPage));
    EXPECT_FALSE(Page().IsButtonChecked(names::kScrollLines));
    EXPECT_TRUE(Page().IsButtonChecked(names::kEnhancePrecision));
    EXPECT_EQ(Element(names::kDpiSlider[3]).SliderPosition(), 0);
    EXPECT_TRUE(Page().IsButtonChecked(names::kDpiLevel[4]));
    // Rate code 8 is the 1000 Hz button.
    EXPECT_TRUE(Page().IsButtonChecked(names::kRate1000));
    EXPECT_TRUE(ui.PageSkin(kLightingPage).IsButtonChecked(skinnames::lighting_page::kDpiColor[4]));
}

TEST_F(SensitivityPageTest, LevelInUseIsSharedWithTheLightingPage) {
    // Level 1 is in use at the start, so level 2 is a real change for both pages.
    ui.ClickPage(kSensitivityPage, names::kDpiLevel[2]);
    EXPECT_EQ(Selected().dpiLevel, 2);
    Skin& lighting = ui.PageSkin(kLightingPage);
    EXPECT_TRUE(lighting.IsButtonChecked(skinnames::kDpiLevel[2]));
    EXPECT_TRUE(lighting.IsButtonChecked(skinnames::lighting_page::kDpiColor[2]));
    EXPECT_EQ(lighting.FindButton(skinnames::lighting_page::kCurrentColor)->Color(),
              LevelColor(Selected(), 2));
}

TEST_F(SensitivityPageTest, DpiCheckChangesOnlyItsFlag) {
    // Puts level 1 in use before the copy is taken, so that the checkbox clicks are the sole
    // difference between the records.
    ui.ClickPage(kSensitivityPage, names::kDpiLevel[1]);
    const ProfileRecord before = Selected();
    EXPECT_TRUE(Page().IsButtonChecked(names::kDpiEnabled[1]));  // as stored
    ui.ClickPage(kSensitivityPage, names::kDpiEnabled[1]);
    EXPECT_EQ(Selected().levels[1].checkFlag, 0);
    // The expected record is the copy with one flag cleared; comparing all its bytes shows that
    // the click touched nothing else, the level in use included.
    ProfileRecord expected = before;
    expected.levels[1].checkFlag = 0;
    EXPECT_EQ(std::memcmp(&expected, &Selected(), sizeof(ProfileRecord)), 0);
    // A second click must bring back the very bytes of the first copy.
    ui.ClickPage(kSensitivityPage, names::kDpiEnabled[1]);
    EXPECT_EQ(std::memcmp(&before, &Selected(), sizeof(ProfileRecord)), 0);
    EXPECT_TRUE(Page().IsButtonChecked(names::kDpiLevel[1]));  // still in use

    // The flag is changed in the record this time, not by a click, to test the way from profile to
    // page.
    test::EditWorking(ui.Core().Profiles(), [](ProfileRecord& r) { r.levels[4].checkFlag = 0; });
    ui.Window().RefreshPages();
    EXPECT_FALSE(Page().IsButtonChecked(names::kDpiEnabled[4]));
}

TEST_F(SensitivityPageTest, DpiSliderSetsTheLevelsStep) {
    // Level 3 starts at step 3, so position 2 is a change; step 2 stands for 2400 DPI.
    test::ClickSlider(Page(), names::kDpiSlider[3], 2);
    EXPECT_EQ(Selected().levels[3].dpiStep, 2);
    EXPECT_EQ(DpiOfStep(Selected().levels[3].dpiStep), 2400);
    EXPECT_EQ(Element(names::kDpiSlider[3]).SliderPosition(), 2);
    // Levels need not rise in order: level 0 now has a higher step than level 1, and it is stored
    // as clicked.
    test::ClickSlider(Page(), names::kDpiSlider[0], 5);
    EXPECT_EQ(Selected().levels[0].dpiStep, 5);
}

TEST_F(SensitivityPageTest, PointerSpeedSliderAndSpinnerAgree) {
    // 10 + 2 × -4 is 2. The slider writes the record, and the spinner must follow without being
    // touched.
    test::ClickSlider(Page(), names::kPointerSpeedSlider, -4);
    EXPECT_EQ(Selected().pointer.speed.Get(), 2);
    EXPECT_EQ(Element(names::kPointerSpeedSpin).SpinValue(), -4);
    test::ClickSlider(Page(), names::kPointerSpeedSlider, 5);
    EXPECT_EQ(Selected().pointer.speed.Get(), 20);
    // One spin down goes from position 5 to 4, so the speed drops by two, from 20 to 18; the
    // spinner counts positions, not speeds.
    test::ClickSpin(Page(), names::kPointerSpeedSpin, false);
    EXPECT_EQ(Selected().pointer.speed.Get(), 18);
    EXPECT_EQ(Element(names::kPointerSpeedSlider).SliderPosition(), 4);
    // The lowest position would give 0, but the speed stops at 1.
    test::ClickSlider(Page(), names::kPointerSpeedSlider, -5);
    EXPECT_EQ(Selected().pointer.speed.Get(), 1);
}

TEST_F(SensitivityPageTest, DoubleClickSliderIsReversed) {
    // The slider's left end is the slowest double click.
    const SkinElement& slider = Element(names::kDoubleClickSlider);
    // Clicks a point on the track instead of asking for a position, so the direction is tested by
    // where the pointer is: just inside the left edge must give position 10, which is 900 ms.
    test::ClickAt(Page(), QPoint(slider.Slider()->TrackArea.rect.left + 1,
                                 slider.Slider()->TrackArea.rect.top + 5));
    EXPECT_EQ(Selected().pointer.doubleClickMs.Get(), 900);
    EXPECT_EQ(Element(names::kDoubleClickSpin).SpinValue(), 10);
    // Position 1 is 270 ms, and one spin down from there reaches position 0 at 200 ms.
    test::ClickSlider(Page(), names::kDoubleClickSlider, 1);
    EXPECT_EQ(Selected().pointer.doubleClickMs.Get(), 270);
    test::ClickSpin(Page(), names::kDoubleClickSpin, false);
    EXPECT_EQ(Selected().pointer.doubleClickMs.Get(), 200);
    EXPECT_EQ(Element(names::kDoubleClickSlider).SliderPosition(), 0);
    test::ClickSpin(Page(), names::kDoubleClickSpin, false);  // stays at the end
    EXPECT_EQ(Selected().pointer.doubleClickMs.Get(), 200);
}

TEST_F(SensitivityPageTest, WheelLinesAndTheOnePageChoice) {
    // Wheel lines start at 3, so one spin up gives 4. Here the position is the number of lines
    // itself, with no scale between them.
    test::ClickSpin(Page(), names::kScrollSpin, true);
    EXPECT_EQ(Selected().pointer.wheelLines.Get(), 4);
    EXPECT_EQ(Element(names::kScrollSlider).SliderPosition(), 4);
    test::ClickSlider(Page(), names::kScrollSlider, 10);
    EXPECT_EQ(Selected().pointer.wheelLines.Get(), 10);
    EXPECT_EQ(Element(names::kScrollSpin).SpinValue(), 10);

    // Lines and page are two buttons for one flag: choosing one must uncheck the other.
    ui.ClickPage(kSensitivityPage, names::kScrollPage);
    EXPECT_EQ(Selected().pointer.onePagePerNotch, 1);
    EXPECT_FALSE(Page().IsButtonChecked(names::kScrollLines));
    ui.ClickPage(kSensitivityPage, names::kScrollPage);  // a second click keeps the choice
    EXPECT_EQ(Selected().pointer.onePagePerNotch, 1);
    ui.ClickPage(kSensitivityPage, names::kScrollLines);
    EXPECT_EQ(Selected().pointer.onePagePerNotch, 0);
    EXPECT_FALSE(Page().IsButtonChecked(names::kScrollPage));
}

TEST_F(SensitivityPageTest, EnhancePrecisionToggles) {
    // A checkbox, unlike the scroll choice above: the second click takes it back.
    ui.ClickPage(kSensitivityPage, names::kEnhancePrecision);
    EXPECT_EQ(Selected().pointer.enhancePrecision, 1);
    ui.ClickPage(kSensitivityPage, names::kEnhancePrecision);
    EXPECT_EQ(Selected().pointer.enhancePrecision, 0);
}

// An imported profile's rate code 3 shows as 500 Hz and reaches the mouse as it is.
TEST_F(SensitivityPageTest, UnknownRateCodeIsKeptUntilARateIsClicked) {
    // Code 3 belongs to none of the page's buttons, which store 2, 4 and 8 for 250, 500 and 1000
    // Hz.
    test::EditWorking(ui.Core().Profiles(), [](ProfileRecord& r) { r.reportRate = 3; });
    ui.Window().RefreshPages();
    EXPECT_TRUE(Page().IsButtonChecked(names::kRate500));
    ui.ClickMain(skinnames::main_skin::kApply);
    // Apply sends in the background; the receiver's mode can be read once the core is no longer
    // busy.
    ASSERT_TRUE(test::WaitUntil([&] { return !ui.Core().Busy(); }));
    EXPECT_EQ(ui.receiver.Mode().reportRate, 3);
    // Showing 500 Hz must not write that button's code 4 into the profile; a click on a rate does.
    EXPECT_EQ(Selected().reportRate, 3);

    ui.ClickPage(kSensitivityPage, names::kRate1000);
    EXPECT_EQ(Selected().reportRate, 8);
    ui.ClickPage(kSensitivityPage, names::kRate250);
    EXPECT_EQ(Selected().reportRate, 2);
    ui.ClickPage(kSensitivityPage, names::kRate500);
    EXPECT_EQ(Selected().reportRate, 4);
}

TEST_F(SensitivityPageTest, OkSendsTheLevelsAndRateAndAppliesThePointer) {
    // The changes cover both destinations of OK: DPI steps, level and rate go to the mouse, the
    // pointer values to the desktop.
    test::ClickSlider(Page(), names::kDpiSlider[2], 4);
    ui.ClickPage(kSensitivityPage, names::kDpiLevel[5]);
    ui.ClickPage(kSensitivityPage, names::kRate1000);
    test::ClickSlider(Page(), names::kPointerSpeedSlider, 2);
    test::ClickSpin(Page(), names::kDoubleClickSpin, true);
    ui.ClickPage(kSensitivityPage, names::kEnhancePrecision);
    // Throws away what was sent up to here, so the last check sees commands that OK caused.
    ui.TakeSentCommands();
    ui.ClickMain(skinnames::main_skin::kOk);
    ASSERT_TRUE(test::WaitUntil([&] { return !ui.Core().Busy(); }));
    EXPECT_FALSE(ui.Window().isVisible());

    // The mouse is compared with the stored profile, not with the working copy the clicks changed,
    // so OK must have saved it as well.
    const ProfileRecord& sent = ui.Core().Profiles().Stored().Record(0);
    EXPECT_EQ(ui.receiver.DpiRecords()[2], DpiRecord(sent, 2));
    // Entry 3 of a level's record carries the code of its step, here step 4 from the slider click
    // on level 2.
    EXPECT_EQ(ui.receiver.DpiRecords()[2][3], DpiCode(4));
    EXPECT_EQ(ui.receiver.Mode().reportRate, 8);
    // A cast to a reference throws if the core runs on another backend, so the test cannot pass by
    // reading the wrong desktop.
    const auto& desktop = dynamic_cast<MemoryPointerBackend&>(ui.Core().Pointer()).Current();
    // Position 2 gives 10 + 2 × 2.
    EXPECT_EQ(desktop.speed, 14);
    // 500 ms shows as position 4, and the step goes to position 5, so the result is 550 and not
    // 500 + 70.
    EXPECT_EQ(desktop.doubleClickTime, 550);  // a step up from the desktop's 500 ms
    EXPECT_EQ(desktop.acceleration, 1);
    EXPECT_FALSE(ui.TakeSentCommands().empty());
}

// The mouse's DPI button, on the profile the window shows.
TEST_F(SensitivityPageTest, ReportedLevelShowsOnBothPages) {
    // The report comes in from the mouse side and takes time to reach the model, hence the wait
    // before the pages are looked at.
    ui.receiver.SendDpiChanged(4);
    ASSERT_TRUE(test::WaitUntil([&] { return Selected().dpiLevel == 4; }));
    EXPECT_TRUE(Page().IsButtonChecked(names::kDpiLevel[4]));
    Skin& lighting = ui.PageSkin(kLightingPage);
    EXPECT_TRUE(lighting.IsButtonChecked(skinnames::lighting_page::kDpiColor[4]));
    EXPECT_EQ(lighting.FindButton(skinnames::lighting_page::kCurrentColor)->Color(),
              LevelColor(Selected(), 4));
}

// Ties a desktop setting to the page elements that must be live or greyed with it.
struct SettingElements {
    PointerSetting setting;
    std::vector<std::string_view> elements;
};

// Built on the first call and shared from then on. The wheel setting owns four elements, since the
// lines or page choice depends on it as much as the slider and spinner do. A new pointer control
// has to be added here to be covered.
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

// The page on a desktop that lacks some pointer settings (GNOME has no
// wheel-lines or one-page setting).
class DesktopSettingsTest : public SensitivityPageTest {
  protected:
    // Needs a core that runs on the in-memory backend; the cast does not check it.
    MemoryPointerBackend& Desktop() {
        return static_cast<MemoryPointerBackend&>(ui.Core().Pointer());
    }
    // The elements of the settings the desktop has, or of those it lacks.
    std::vector<std::string_view> Elements(bool supported) {
        std::vector<std::string_view> elements;
        for (const SettingElements& s : Settings()) {
            // Picks by what the backend reports now, so the two groups change as soon as a setting
            // is withheld.
            if (Desktop().Supports(s.setting) == supported)
                elements.insert(elements.end(), s.elements.begin(), s.elements.end());
        }
        return elements;
    }
    // The same flag selects the elements and is the state expected of them. Calling it with true
    // and with false covers all the listed elements; a group with no elements passes without a
    // check.
    void ExpectEnabled(bool supported) {
        for (const std::string_view name : Elements(supported))
            EXPECT_EQ(Element(name).Enabled, supported) << name;
    }
};

TEST_F(DesktopSettingsTest, EverySettingIsLiveWhereTheDesktopHasIt) {
    // First makes sure that no setting is missing, so the call below checks all nine elements and
    // not a smaller group.
    for (const SettingElements& s : Settings())
        EXPECT_TRUE(Desktop().Supports(s.setting));
    ExpectEnabled(true);
    EXPECT_TRUE(Element(names::kPointerNote).Text.isEmpty());
}

// GNOME lacks the wheel; a desktop without a settings store lacks everything.
TEST_F(DesktopSettingsTest, SettingsTheDesktopLacksAreGreyedAndKept) {
    // Neither value is the default (3 lines, no paging), so a page that fell back to defaults
    // would be noticed.
    test::EditWorking(ui.Core().Profiles(), [](ProfileRecord& record) {
        record.pointer.wheelLines.Set(7);
        record.pointer.onePagePerNotch = 1;
    });
    const std::vector<std::vector<PointerSetting>> desktops = {
        {PointerSetting::WheelScrollLines},
        {PointerSetting::Speed, PointerSetting::Acceleration, PointerSetting::DoubleClickTime},
    };
    // Withheld settings add up: the first round lacks the wheel alone, and the second takes the
    // other three as well, which leaves no setting supported.
    for (const std::vector<PointerSetting>& withheld : desktops) {
        for (const PointerSetting setting : withheld)
            Desktop().Withhold(setting);
        // The page takes in the desktop's new lack of a setting on this refresh.
        ui.Window().RefreshPages();
        ExpectEnabled(true);
        ExpectEnabled(false);
        EXPECT_EQ(Element(names::kPointerNote).Text,
                  QStringLiteral("Greyed: this desktop has no such setting. "
                                 "The values stay in the profile."));
        // The profile's values are shown, and a click on a greyed control changes nothing.
        EXPECT_EQ(Element(names::kScrollSpin).SpinValue(), 7);
        EXPECT_TRUE(Page().IsButtonChecked(names::kScrollPage));
        // On a live page these two clicks would store 2 lines and clear the one-page flag; greyed,
        // both must leave the record as it was.
        test::ClickSlider(Page(), names::kScrollSlider, 2);
        ui.ClickPage(kSensitivityPage, names::kScrollLines);
        EXPECT_EQ(Selected().pointer.wheelLines.Get(), 7);
        EXPECT_EQ(Selected().pointer.onePagePerNotch, 1);
    }
    // They stay in the profile through OK.
    ui.ClickMain(skinnames::main_skin::kOk);
    // All four settings are withheld by now, and OK still must not replace the profile's 7 with a
    // value from the desktop.
    EXPECT_EQ(ui.Core().Profiles().Record(0).pointer.wheelLines.Get(), 7);
}

}  // namespace
}  // namespace vornex
