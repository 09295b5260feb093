// The "skin" commands of the built vornexctl.
#include <gtest/gtest.h>

#include <QImage>

#include "SkinFixture.h"
#include "support/RunTool.h"

namespace vornex {
namespace {

using test::RunVornexctl;
using test::ShellQuoted;

class VornexctlSkinTest : public ::testing::Test {
  protected:
    // One element for each outcome: OK fits, Outside starts at 190 with width 20 and so ends 10
    // pixels past the 200 wide picture, and Bad has no width or height and is skipped.
    VornexctlSkinTest() : fixture({"OK,10,10,20,20", "Outside,190,10,20,20,0,0", "Bad,1,1,0,0"}) {}
    // The path goes into a single command string, so it is quoted to stay one argument.
    std::string Skin(std::string_view name) const { return ShellQuoted(fixture.folder / name); }

    test::SkinFixture fixture;
};

TEST_F(VornexctlSkinTest, CheckListsPicturesElementsAndProblems) {
    const test::ToolResult result = RunVornexctl("skin check " + Skin("skin.ini"));
    EXPECT_EQ(result.exitCode, 1) << result.out;  // problems found
    // The tool prints edges, not sizes: OK is defined as 10,10,20,20 and so appears as 10, 10, 30,
    // 30, its right and bottom being start plus size.
    for (const char* text : {"normal.bmp", "200 x 100", "OK", "(10, 10, 30, 30) shear 0, 0",
                             "'Outside' reaches outside", "'Bad,1,1,0,0' skipped"}) {
        EXPECT_NE(result.out.find(text), std::string::npos) << text << "\n" << result.out;
    }
}

TEST_F(VornexctlSkinTest, CheckFailsWhenTheSkinCannotBeCreated) {
    // The file keeps the two letters a BMP starts with but has no usable header, so it exists and
    // is found, and fails at decoding.
    fixture.folder.Write("over.bmp", "BM broken");
    const test::ToolResult broken = RunVornexctl("skin check " + Skin("skin.ini"));
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.out.find("'over.bmp' cannot be decoded"), std::string::npos) << broken.out;
    // A bare name that is not found must produce a message that also names the skins folder beside
    // the program, so the user learns where the tool looked.
    const test::ToolResult missing = RunVornexctl("skin check no_such_skin.ini");
    EXPECT_EQ(missing.exitCode, 2);  // a file it cannot read
    EXPECT_NE(missing.out.find("does not exist"), std::string::npos) << missing.out;
    EXPECT_NE(missing.out.find((test::ProgramFolder() / "skins").string()), std::string::npos)
        << missing.out;
    // Wrong usage exits with 2 as well, both for a missing argument and for an unknown command,
    // while 1 stands for problems found in the skin.
    EXPECT_EQ(RunVornexctl("skin check").exitCode, 2);
    EXPECT_EQ(RunVornexctl("skin frobnicate x").exitCode, 2);
}

TEST_F(VornexctlSkinTest, CheckNamesWhatTheProgramsWindowMisses) {
    // The file name matters here: it tells the check which window the skin belongs to, and so
    // which element names to expect. This skin declares repeat1 but leaves out repeat2, repeat3
    // and each spelling of Cancel.
    test::WriteDefinition(fixture.folder, "skin_select_macro.ini", test::StateScreen(),
                          {"Macro,10,10,20,20", "repeat1,40,10,20,20", "OK,70,10,20,20"});
    const test::ToolResult result = RunVornexctl("skin check " + Skin("skin_select_macro.ini"));
    EXPECT_EQ(result.exitCode, 1) << result.out;
    // Names joined by a bar are alternatives for one element. None of them is declared, so they
    // are reported together as a single entry.
    for (const char* name :
         {"'repeat2'", "'repeat3'", "'Cancel|BUTTON_CANCEL|Cancle|Exit|BUTTON_EXIT'"}) {
        EXPECT_NE(result.out.find(std::string("no element ") + name + ", which its window uses"),
                  std::string::npos)
            << name << "\n"
            << result.out;
    }
    // The quotes are part of the search, so this fails if the declared element is reported as
    // missing.
    EXPECT_EQ(result.out.find("'repeat1'"), std::string::npos) << result.out;
}

TEST_F(VornexctlSkinTest, CheckOfACleanSkinExitsZero) {
    test::WriteDefinition(fixture.folder, "clean.ini", test::StateScreen(), {"OK,10,10,20,20"});
    const test::ToolResult result = RunVornexctl("skin check " + Skin("clean.ini"));
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_NE(result.out.find("problems: 0"), std::string::npos) << result.out;
}

TEST_F(VornexctlSkinTest, RenderWritesTheCompositionInTheNamedState) {
    const std::string out = ShellQuoted(fixture.folder / "out.png");
    const test::ToolResult result =
        RunVornexctl("skin render " + Skin("skin.ini") + " " + out + " --state down");
    ASSERT_EQ(result.exitCode, 0) << result.out;
    const QImage picture(QString::fromStdString((fixture.folder / "out.png").string()));
    // An image that could not be read has size 0 x 0, so this also catches a picture that was not
    // written.
    ASSERT_EQ(picture.size(), QSize(200, 100));
    // (15, 15) lies inside OK and takes the requested state, while (100, 80) lies in no element
    // and keeps the Normal picture.
    EXPECT_EQ(picture.pixelColor(15, 15), test::kDownColor);
    EXPECT_EQ(picture.pixelColor(100, 80), test::kNormalColor);
    // An unknown state name is a usage error and exits with 2; the skin that cannot be loaded
    // below makes render exit with 1.
    EXPECT_EQ(
        RunVornexctl("skin render " + Skin("skin.ini") + " " + out + " --state pressed").exitCode,
        2);
    EXPECT_EQ(RunVornexctl("skin render " + Skin("missing.ini") + " " + out).exitCode, 1);
}

// A skin drawn in PNG, as the generator writes ours: checked, rendered in each
// state, and a broken picture named.
TEST_F(VornexctlSkinTest, CheckAndRenderTakePngPictures) {
    const std::pair<const char*, QColor> states[] = {{"normal", test::kNormalColor},
                                                     {"over", test::kOverColor},
                                                     {"down", test::kDownColor},
                                                     {"disable", test::kDisableColor}};
    std::string screen;
    // Writes one plain picture per state and the line naming it, such as "over=over.png", so a
    // pixel's colour tells which picture it came from.
    for (const auto& [state, color] : states) {
        test::WritePicture(fixture.folder, std::string(state) + ".png",
                           test::Solid(200, 100, color));
        screen += std::string(state) + "=" + state + ".png\n";
    }
    test::WriteDefinition(fixture.folder, "png.ini", screen, {"OK,10,10,20,20"});
    const test::ToolResult check = RunVornexctl("skin check " + Skin("png.ini"));
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_NE(check.out.find("over.png"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("200 x 100"), std::string::npos) << check.out;

    const std::string out = ShellQuoted(fixture.folder / "out.png");
    for (const auto& [state, color] : states) {
        const test::ToolResult render =
            RunVornexctl("skin render " + Skin("png.ini") + " " + out + " --state " + state);
        ASSERT_EQ(render.exitCode, 0) << render.out;
        // Each round writes the same out.png, so the picture must be read before the next state is
        // rendered.
        const QImage picture(QString::fromStdString((fixture.folder / "out.png").string()));
        EXPECT_EQ(picture.pixelColor(15, 15), color) << state;
        EXPECT_EQ(picture.pixelColor(100, 80), test::kNormalColor) << state;
    }

    // The old content is read before the file is overwritten. Its first 80 bytes keep the PNG
    // signature and image header but cut the rest, so the file is still recognised as PNG and
    // decoding fails.
    fixture.folder.Write("down.png", fixture.folder.Read("down.png").substr(0, 80));
    const test::ToolResult broken = RunVornexctl("skin check " + Skin("png.ini"));
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.out.find("'down.png' cannot be decoded"), std::string::npos) << broken.out;
}

}  // namespace
}  // namespace vornex
