/*
 * Checks the in-memory store of five profile records without touching any file: its starting
 * state, resetting one or all records, and a query about left-click buttons. Edits go straight
 * into the records, and the query depends on which record is selected.
 */
#include <gtest/gtest.h>

#include "profiles/ActionTemplates.h"
#include "profiles/ProfileStore.h"
#include "profiles/Utf16Field.h"

namespace vornex {
namespace {

// A store of five default records. What its changes signal is the profile
// model's to test (tests/core).
class StoreFixture : public ::testing::Test {
  protected:
    ProfileStore store;
};

TEST_F(StoreFixture, StartsWithFiveDefaultsAndNoDpiLevel) {
    for (int p = 0; p < ProfileStore::kProfileCount; ++p) {
        EXPECT_EQ(Utf16ToUtf8(ProfileName(store.Record(p))), "Default" + std::to_string(p + 1));
    }
    EXPECT_EQ(store.SelectedIndex(), 0);
    EXPECT_EQ(store.ActiveIndex(), 0);
    EXPECT_EQ(store.CurrentDpiLevel(), -1);
    EXPECT_FALSE(store.Busy());
    // The death check runs in a child process, so the store stays usable here.
    EXPECT_DEATH((void)store.Record(5), "profile index");
    EXPECT_DEATH((void)store.Record(-1), "profile index");
}

TEST_F(StoreFixture, ResetRestoresOneOrAll) {
    for (int p = 0; p < 5; ++p)
        SetProfileName(store.Record(p), u"edited");
    store.ResetToDefaults(1);
    EXPECT_EQ(ProfileName(store.Record(1)), u"Default2");
    EXPECT_EQ(ProfileName(store.Record(0)), u"edited");
    // Index 7 fits no record and changes nothing; -1 below means all of them.
    store.ResetToDefaults(7);
    EXPECT_EQ(ProfileName(store.Record(0)), u"edited");
    store.ResetToDefaults(-1);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(ProfileName(store.Record(p)), ProfileName(DefaultProfileRecord(p)));
}

TEST_F(StoreFixture, AnotherLeftClickLooksAtOtherButtonsOfTheSelectedRecord) {
    EXPECT_FALSE(store.AnotherLeftClick(0)) << "Btn1 is the only left click";
    EXPECT_TRUE(store.AnotherLeftClick(1));
    store.Selected().buttons[2].action = *TemplateOfMenuItem("MouseBtnLeft");
    EXPECT_TRUE(store.AnotherLeftClick(0));
    // Btn1 is still a left click, so the new one on button 2 has another beside it.
    EXPECT_TRUE(store.AnotherLeftClick(2));
    store.Select(1);
    // Record 1 still has its default buttons, so the answer follows the selection.
    EXPECT_FALSE(store.AnotherLeftClick(0));
}

}  // namespace
}  // namespace vornex
