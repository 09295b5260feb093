// The pages follow the profile model: a change made anywhere (the mouse, the
// core, another page) shows on every page that shows it, with no page calling
// another.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "core/ProfileModel.h"
#include "profiles/StandardColors.h"
#include "skin/Skin.h"
#include "support/CoreDownload.h"
#include "ui/skinnames/LightingPage.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/SensitivityPage.h"

namespace vornex {
namespace {

namespace lighting = skinnames::lighting_page;
namespace sensitivity = skinnames::sensitivity_page;
using test::UiFixture;

class ProfileModelPagesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ui.PlugIn()); }
    ProfileModel& Profiles() { return ui.Core().Profiles(); }
    Skin& Sensitivity() { return ui.PageSkin(kSensitivityPage); }
    Skin& Lighting() { return ui.PageSkin(kLightingPage); }
    // The Lighting page shows `level` as the one in use, with its colour.
    void ExpectLightingShows(int level) {
        EXPECT_TRUE(Lighting().IsButtonChecked(lighting::kDpiLevel[level])) << level;
        EXPECT_TRUE(Lighting().IsButtonChecked(lighting::kDpiColor[level])) << level;
        EXPECT_EQ(Lighting().FindButton(lighting::kCurrentColor)->Color(),
                  LevelColor(Profiles().Selected(), level))
            << level;
    }

    UiFixture ui;
};

TEST_F(ProfileModelPagesTest, ReportedLevelReachesTheSensitivityPageThroughTheModel) {
    Profiles().ApplyReportedDpiLevel(4);
    EXPECT_EQ(Profiles().Selected().dpiLevel, 4);
    EXPECT_TRUE(Sensitivity().IsButtonChecked(sensitivity::kDpiLevel[4]));
    ExpectLightingShows(4);

    // The active profile is not the one shown: its record moves, the pages stay.
    ui.ClickMain(skinnames::main_skin::kProfile[2]);
    Profiles().ApplyReportedDpiLevel(0);
    EXPECT_EQ(Profiles().Record(0).dpiLevel, 0);
    EXPECT_TRUE(Sensitivity().IsButtonChecked(sensitivity::kDpiLevel[1]));
    ExpectLightingShows(1);
}

// The Lighting page edits the level in use: it follows the model when the
// level changes, whoever changed it, and not only when the Sensitivity page did.
TEST_F(ProfileModelPagesTest, LightingPageFollowsTheLevelInUse) {
    ExpectLightingShows(1);
    Profiles().SetDpiLevel(3);
    ExpectLightingShows(3);
    EXPECT_TRUE(Sensitivity().IsButtonChecked(sensitivity::kDpiLevel[3]));

    ui.ClickPage(kSensitivityPage, sensitivity::kDpiLevel[5]);
    ExpectLightingShows(5);
}

TEST_F(ProfileModelPagesTest, PagesFollowStepsResetAndSelection) {
    Profiles().SetDpiStep(2, 5);
    EXPECT_EQ(Sensitivity().FindButton(sensitivity::kDpiSlider[2])->SliderPosition(), 5);
    Profiles().SetDpiLevelChecked(4, false);
    EXPECT_FALSE(Sensitivity().IsButtonChecked(sensitivity::kDpiEnabled[4]));

    Profiles().ResetToDefaults(0);
    EXPECT_EQ(Sensitivity().FindButton(sensitivity::kDpiSlider[2])->SliderPosition(), 2);
    EXPECT_TRUE(Sensitivity().IsButtonChecked(sensitivity::kDpiEnabled[4]));

    Profiles().Select(3);
    test::EditWorking(Profiles(), [](ProfileRecord& r) { r.dpiLevel = 0; });
    EXPECT_TRUE(Sensitivity().IsButtonChecked(sensitivity::kDpiLevel[0]));
    ExpectLightingShows(0);
}

}  // namespace
}  // namespace vornex
