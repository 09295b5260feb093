/*
 * Writes small skins into temporary folders and looks at them in two ways: through the report
 * CheckSkin() makes and through the pictures RenderSkin() paints. A report separates faults that
 * merely get listed from those that keep the skin from being created, and the tests check both
 * sides, including what must not be reported. Neither function needs a window or a living skin
 * from the caller, just the folder and the name of the definition.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SkinFixture.h"
#include "skin/SkinCheck.h"

namespace vornex {
namespace {

using test::Solid;
using test::TempFolder;
using test::WritePicture;

// Looks for a part of a message, so the wording around it may change without breaking the tests.
bool Mentions(const std::vector<std::string>& problems, std::string_view text) {
    return std::any_of(problems.begin(), problems.end(), [text](const std::string& problem) {
        return problem.find(text) != std::string::npos;
    });
}

TEST(CheckSkin, ListsEveryProblemOfAHostileSkin) {
    TempFolder folder;
    WritePicture(folder, "normal.bmp", Solid(100, 50, Qt::white));
    // Ten pixels narrower than the normal picture, which causes the "not all of the same size"
    // problem.
    WritePicture(folder, "down.bmp", Solid(90, 50, Qt::red));
    // On a picture 100 wide, Out ends at 90 + 20 = 110. Slant starts at x = 0 and leans 5 further
    // left. Zero has no width, so it makes no element, and three of the four entries are left.
    test::WriteDefinition(
        folder, "s.ini", "Mask=../mask.bmp\nNormal=normal.bmp\nOver=over.bmp\nDown=down.bmp",
        {"Inside,10,10,20,20", "Out,90,10,20,20", "Slant,0,0,20,20,-5", "Zero,1,1,0,5"});
    const SkinCheckReport report = CheckSkin(folder.path(), "s.ini");
    EXPECT_TRUE(report.creatable);
    // Five screen pictures come first, the mask at 0 and the normal picture at 1, followed by the
    // thumbs. Missing pictures keep their place in the list, so the indexes hold.
    ASSERT_EQ(report.pictures.size(), 5u + kThumbCount);
    EXPECT_TRUE(report.pictures[0].refused);
    EXPECT_EQ(report.pictures[1].size, QSize(100, 50));
    EXPECT_EQ(report.elements.size(), 3u);
    const char* expected[] = {"'../mask.bmp' names another folder",
                              "'over.bmp' is missing",
                              "not all of the same size",
                              "'Out' reaches outside",
                              "'Slant' reaches outside",
                              "'Zero,1,1,0,5' skipped"};
    for (const char* text : expected)
        EXPECT_TRUE(Mentions(report.problems, text)) << text;
    // The report must also stay quiet about a sound element and about optional pictures that were
    // not supplied.
    EXPECT_FALSE(Mentions(report.problems, "'Inside'"));
    EXPECT_FALSE(Mentions(report.problems, "Disable"));  // optional
    EXPECT_FALSE(Mentions(report.problems, "scroll_arrow"));
}

TEST(CheckSkin, ReportsAFocusColourThatIsNoColour) {
    struct Case {
        const char* line;
        bool reported;
    } const cases[] = {
        {"FocusColor=0000FF", false},
        {"FocusColor=#FF0000", true},
        {"FocusColor=blue", true},
    };
    for (const Case& c : cases) {
        test::SkinFixture fixture({"A,10,10,20,20"});
        // Uses the fixture's folder for its state pictures and adds a second definition, so the
        // colour line is the only thing that can be wrong.
        test::WriteDefinition(fixture.folder, "s.ini", test::StateScreen() + c.line,
                              {"A,10,10,20,20"});
        const SkinCheckReport report = CheckSkin(fixture.folder.path(), "s.ini");
        EXPECT_TRUE(report.creatable) << c.line;
        EXPECT_EQ(Mentions(report.problems, "'FocusColor'"), c.reported) << c.line;
        // The exact count shows that the bad colour causes one problem and no others along with
        // it.
        EXPECT_EQ(report.problems.size(), c.reported ? 1u : 0u) << c.line;
    }
}

TEST(CheckSkin, SaysWhyASkinCannotBeCreated) {
    TempFolder folder;
    folder.Write("broken.jpg", "no jpeg");
    test::WriteDefinition(folder, "s.ini", "Normal=broken.jpg", {"A,1,1,5,5"});
    const SkinCheckReport report = CheckSkin(folder.path(), "s.ini");
    EXPECT_FALSE(report.creatable);
    EXPECT_FALSE(report.error.empty());
    EXPECT_TRUE(Mentions(report.problems, "'broken.jpg' cannot be decoded"));
    // The elements are still listed although no picture could be decoded, so a skin's author sees
    // both kinds of fault in one run.
    EXPECT_EQ(report.elements.size(), 1u);
    EXPECT_FALSE(CheckSkin(folder.path(), "missing.ini").creatable);
}

TEST(RenderSkin, PaintsEveryElementInTheNamedState) {
    test::SkinFixture fixture({"A,10,10,20,20", "B,50,10,20,20"});
    const std::pair<RenderState, QColor> cases[] = {
        {RenderState::Normal, test::kNormalColor},
        {RenderState::Over, test::kOverColor},
        {RenderState::Down, test::kDownColor},
        {RenderState::Disable, test::kDisableColor},
    };
    for (const auto& [state, color] : cases) {
        const QImage picture = RenderSkin(fixture.folder.path(), "skin.ini", state);
        ASSERT_FALSE(picture.isNull());
        // (15, 15) lies in A and (55, 25) in B, so both elements take the state's colour. (40, 40)
        // lies outside them and keeps the normal picture in every state.
        EXPECT_EQ(picture.pixelColor(15, 15), color);
        EXPECT_EQ(picture.pixelColor(55, 25), color);
        EXPECT_EQ(picture.pixelColor(40, 40), test::kNormalColor);
    }
    EXPECT_TRUE(RenderSkin(fixture.folder.path(), "missing.ini", RenderState::Normal).isNull());
    EXPECT_EQ(ParseRenderState("disable"), RenderState::Disable);
    // State names are matched in lower case; "Over" with a capital is refused.
    EXPECT_FALSE(ParseRenderState("Over"));
}

}  // namespace
}  // namespace vornex
