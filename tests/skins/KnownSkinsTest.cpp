// The table of skin files and the names their windows use.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/KnownSkins.h"

namespace vornex {
namespace {

// The cases below differ by name only, so the elements all get the same four numbers.
std::vector<ElementDefinition> Elements(std::initializer_list<const char*> names) {
    std::vector<ElementDefinition> elements;
    for (const char* name : names)
        elements.push_back({name, 0, 0, 10, 10});
    return elements;
}

// The set refuses a second insert of the same name, which is how a file listed twice shows up.
// Comparing addresses proves that the lookup returns the table's own entry, not an equal one
// elsewhere.
TEST(KnownSkins, NameEachFileTheProgramOpensOnce) {
    std::set<std::string_view> files;
    int pages = 0;
    for (const KnownSkin& skin : KnownSkins()) {
        EXPECT_TRUE(files.insert(skin.file).second) << skin.file;
        EXPECT_EQ(FindKnownSkin(skin.file), &skin);
        if (skin.kind == KnownSkinKind::Page) ++pages;
    }
    // A skin added to the table changes this count, and one of kind Page changes the next as well.
    EXPECT_EQ(files.size(), 17u);
    EXPECT_EQ(pages, 5);
    EXPECT_EQ(FindKnownSkin("skin_unknown.ini"), nullptr);
    EXPECT_EQ(FindKnownSkin("SKIN_CONFIG.INI"), nullptr) << "element and file names are exact";
}

TEST(KnownSkins, AnyAlternativeMeetsAnEntryAndMissingOnesAreNamedAsWritten) {
    const KnownSkin* select = FindKnownSkin("skin_select_macro.ini");
    ASSERT_NE(select, nullptr);
    struct Case {
        std::vector<ElementDefinition> elements;
        std::vector<std::string> missing;
    };
    // In the third case BUTTON_OK meets the entry for OK, while repeat2 and every way to cancel
    // are absent. The whole list of alternatives is then reported as one string, joined by bars as
    // the table writes it.
    const Case cases[] = {
        {Elements({"Macro", "repeat1", "repeat2", "repeat3", "OK", "Cancel"}), {}},
        {Elements({"Macro", "repeat1", "repeat2", "repeat3", "Ok", "BUTTON_EXIT"}), {}},
        {Elements({"Macro", "repeat1", "repeat3", "BUTTON_OK"}),
         {"repeat2", "Cancel|BUTTON_CANCEL|Cancle|Exit|BUTTON_EXIT"}},
        // Names are exact: case and surrounding blanks matter.
        {Elements({"macro", "repeat1 ", "repeat2", "repeat3", "OK", "Cancel"}),
         {"Macro", "repeat1"}},
    };
    // Vectors are compared, so the order of the missing names counts too.
    for (const Case& c : cases) {
        EXPECT_EQ(MissingElementNames(*select, c.elements), c.missing);
    }
}

// With BUTTON_OK alone the reset box still lacks its refusing button, but the click box is content
// with either button.
TEST(KnownSkins, ConfirmBoxesNeedAWayToRefuse) {
    const KnownSkin* reset = FindKnownSkin("skin_reset_warn.ini");
    const KnownSkin* info = FindKnownSkin("skin_click_warn.ini");
    ASSERT_NE(reset, nullptr);
    ASSERT_NE(info, nullptr);
    const auto okOnly = Elements({"BUTTON_OK"});
    EXPECT_EQ(MissingElementNames(*reset, okOnly),
              std::vector<std::string>{"BUTTON_CANCEL|BUTTON_EXIT"});
    EXPECT_TRUE(MissingElementNames(*info, okOnly).empty());
    EXPECT_TRUE(MissingElementNames(*info, Elements({"BUTTON_EXIT"})).empty());
}

}  // namespace
}  // namespace vornex
