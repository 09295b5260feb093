#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "profiles/ActionTemplates.h"
#include "profiles/ProfileStore.h"
#include "profiles/Utf16Field.h"

namespace vornex {
namespace {

// A store whose hooks record what they were told.
class StoreFixture : public ::testing::Test {
  protected:
    StoreFixture() {
        store.onActiveProfileChanged = [this](int index) { activeWrites.push_back(index); };
        store.onCurrentDpiLevelChanged = [this](int level) { dpiWrites.push_back(level); };
        store.onSelectedDpiLevelChanged = [this] { ++refreshes; };
    }

    ProfileStore store;
    std::vector<int> activeWrites;
    std::vector<int> dpiWrites;
    int refreshes = 0;
};

TEST_F(StoreFixture, StartsWithFiveDefaultsAndNoDpiLevel) {
    for (int p = 0; p < ProfileStore::kProfileCount; ++p) {
        EXPECT_EQ(Utf16ToUtf8(ProfileName(store.Record(p))), "Default" + std::to_string(p + 1));
    }
    EXPECT_EQ(store.SelectedIndex(), 0);
    EXPECT_EQ(store.ActiveIndex(), 0);
    EXPECT_EQ(store.CurrentDpiLevel(), -1);
    EXPECT_FALSE(store.Busy());
    EXPECT_THROW((void)store.Record(5), std::out_of_range);
    EXPECT_THROW((void)store.Record(-1), std::out_of_range);
}

TEST_F(StoreFixture, SelectIgnoresBadIndicesAndMakeActiveRemembers) {
    store.Select(3);
    store.Select(5);
    store.Select(-1);
    EXPECT_EQ(store.SelectedIndex(), 3);
    EXPECT_EQ(store.ActiveIndex(), 0);
    store.MakeActive();
    EXPECT_EQ(store.ActiveIndex(), 3);
    EXPECT_EQ(activeWrites, std::vector<int>{3});
}

TEST_F(StoreFixture, ResetRestoresOneOrAll) {
    for (int p = 0; p < 5; ++p)
        SetProfileName(store.Record(p), u"edited");
    store.ResetToDefaults(1);
    EXPECT_EQ(ProfileName(store.Record(1)), u"Default2");
    EXPECT_EQ(ProfileName(store.Record(0)), u"edited");
    store.ResetToDefaults(7);
    EXPECT_EQ(ProfileName(store.Record(0)), u"edited");
    store.ResetToDefaults(-1);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(ProfileName(store.Record(p)), ProfileName(DefaultProfileRecord(p)));
}

TEST_F(StoreFixture, ReportedDpiLevelUpdatesActiveRecordAndRefreshesWhenShown) {
    store.ApplyReportedDpiLevel(4);
    EXPECT_EQ(store.CurrentDpiLevel(), 4);
    EXPECT_EQ(store.Active().dpiLevel, 4);
    EXPECT_EQ(dpiWrites, std::vector<int>{4});
    EXPECT_EQ(refreshes, 1);

    // Active profile not shown: record changes, pages are not told.
    store.Select(2);
    store.ApplyReportedDpiLevel(0);
    EXPECT_EQ(store.Record(0).dpiLevel, 0);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(StoreFixture, ReportedDpiLevelIgnoredWhenOutOfRangeOrUnchanged) {
    store.ApplyReportedDpiLevel(3);
    store.Active().dpiLevel = 1;
    for (int level : {6, 255, -1, 3})
        store.ApplyReportedDpiLevel(level);
    EXPECT_EQ(store.CurrentDpiLevel(), 3);
    EXPECT_EQ(store.Active().dpiLevel, 1);
    EXPECT_EQ(dpiWrites, std::vector<int>{3});
}

TEST_F(StoreFixture, BusyStoreRemembersLevelButLeavesRecords) {
    {
        ProfileBusyGuard outer(store);
        {
            ProfileBusyGuard inner(store);
            EXPECT_TRUE(store.Busy());
        }
        EXPECT_TRUE(store.Busy()) << "the inner guard puts back the outer state";
        store.ApplyReportedDpiLevel(5);
    }
    EXPECT_FALSE(store.Busy());
    EXPECT_EQ(store.CurrentDpiLevel(), 5);
    EXPECT_EQ(store.Active().dpiLevel, 1);
    EXPECT_EQ(dpiWrites, std::vector<int>{5});
    EXPECT_EQ(refreshes, 0);
}

TEST_F(StoreFixture, AnotherLeftClickLooksAtOtherButtonsOfTheSelectedRecord) {
    EXPECT_FALSE(store.AnotherLeftClick(0)) << "Btn1 is the only left click";
    EXPECT_TRUE(store.AnotherLeftClick(1));
    store.Selected().buttons[2].action = *TemplateOfMenuItem("MouseBtnLeft");
    EXPECT_TRUE(store.AnotherLeftClick(0));
    EXPECT_TRUE(store.AnotherLeftClick(2));
    store.Select(1);
    EXPECT_FALSE(store.AnotherLeftClick(0));
}

}  // namespace
}  // namespace vornex
