/*
 * Builds small skins from pictures and ini definitions written to temporary folders, changes them
 * through their setters, and reads the result back pixel by pixel. The state pictures carry
 * different colours, so one pixel tells which picture an element was painted from, and a foreign
 * colour inside an element is text. Painting has two stages: elements are drawn into the
 * composition, and a flush carries that to the child view, which SkinProbe reads. The setters do
 * both stages, while a direct PaintButton call stops after the first. Owner widgets are declared
 * before the skins made on them, so the skin is destroyed first. The last two tests call free
 * functions and need no skin.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "SkinFixture.h"
#include "skin/MaskRegion.h"
#include "skin/Skin.h"
#include "skin/SkinText.h"
#include "skin/SkinView.h"
#include "support/SkinProbe.h"

namespace vornex {
namespace {

using test::kDisableColor;
using test::kDownColor;
using test::kNormalColor;
using test::kOverColor;
using test::SkinFixture;
using test::Solid;
using test::TempFolder;
using test::WritePicture;

// Reads the composition, which can be ahead of what the view shows until the next flush.
QColor At(const Skin& skin, int x, int y) {
    return skin.Composition().pixelColor(x, y);
}

// Columns of row y whose colour is none of the state colours: the text's ink.
std::pair<int, int> InkColumns(const QImage& image, int y, const SkinRect& within) {
    // Both stay -1 when the row holds no ink, so callers test first for a negative value. Of the
    // rectangle just left and right are used, right being exclusive; the caller must pick a row
    // that lies in it.
    int first = -1;
    int last = -1;
    for (int x = within.left; x < within.right; ++x) {
        const QColor c = image.pixelColor(x, y);
        // The comparison is exact, so a pixel blended from text and background at a glyph's edge
        // counts as ink too.
        if (c == kNormalColor || c == kOverColor || c == kDownColor || c == kDisableColor) continue;
        if (first < 0) first = x;
        last = x;
    }
    return {first, last};
}

// Stricter than InkColumns: whatever is not the normal colour counts, so an element in another
// state outside the rectangle would be reported as ink. The right and bottom edges are exclusive.
bool HasInkOutside(const QImage& image, const SkinRect& rect) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) continue;
            if (image.pixelColor(x, y) != kNormalColor) return true;
        }
    }
    return false;
}

// A picture that is there but cannot be decoded makes the whole creation fail, unlike one that is
// missing. The last check looks at the local owner, which was passed to three of the failing
// calls: none of them may leave a view behind in it.
TEST(CreateSkin, FailsWithoutADefinitionOrWithAnUndecodablePicture) {
    SkinFixture fixture({"OK,10,10,20,20"});
    QWidget owner;
    EXPECT_FALSE(CreateSkin(fixture.folder.path(), "missing.ini", &owner, nullptr, 0, 0));
    EXPECT_FALSE(CreateSkin(fixture.folder.path(), "../skin.ini", &owner, nullptr, 0, 0));
    fixture.folder.Write("broken.bmp", "BM broken");
    test::WriteDefinition(fixture.folder, "broken.ini", "Normal=normal.bmp\nOver=broken.bmp", {});
    EXPECT_FALSE(CreateSkin(fixture.folder.path(), "broken.ini", &owner, nullptr, 0, 0));
    fixture.folder.Write(std::string(ThumbFileName(3)), "BM broken");  // thumbs count too
    EXPECT_FALSE(fixture.Create());
    EXPECT_TRUE(owner.findChildren<SkinView*>().isEmpty());
}

TEST(CreateSkin, SaysWhyASkinCannotBeMade) {
    SkinFixture fixture({"OK,10,10,20,20"});
    // One byte above the limit is the smallest size that must be refused.
    fixture.folder.Write("huge.ini", std::string(kMaxDefinitionBytes + 1, ' '));
    fixture.folder.Write("broken.bmp", "BM broken");
    test::WriteDefinition(fixture.folder, "broken.ini", "Normal=normal.bmp\nOver=broken.bmp", {});
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"missing.ini", "does not exist"},
        {"huge.ini", "is too large"},
        {"../skin.ini", "'../skin.ini' leaves the skins folder"},
        {"broken.ini", "picture 'broken.bmp' cannot be decoded"},
    };
    QWidget owner;
    for (const auto& c : cases) {
        // The Result is false on failure and then carries the reason, so the reason is read after
        // the assertion has passed. ASSERT_FALSE leaves the test at the first case that wrongly
        // succeeds, and the later cases do not run.
        const Result<std::unique_ptr<Skin>> made =
            CreateSkin(fixture.folder.path(), c.file, &owner, nullptr, 0, 0);
        ASSERT_FALSE(made) << c.file;
        // A part of the message is searched for, since the full text may hold more, such as the
        // name of the file.
        EXPECT_NE(made.Reason().find(c.reason), std::string::npos) << made.Reason();
    }
}

// No paint call is made here: creation alone must fill both the composition and the view with the
// normal picture. The last two arguments place the view at 7,9 in the owner, and its size of 200
// by 100 is that of the pictures.
TEST(CreateSkin, ShowsTheNormalPictureInOneChildOfTheOwner) {
    SkinFixture fixture({"OK,10,10,20,20", "Other,40,10,20,20"});
    auto skin = test::Made(
        CreateSkin(fixture.folder.path(), "skin.ini", fixture.owner.get(), nullptr, 7, 9));
    ASSERT_TRUE(skin);
    ASSERT_EQ(fixture.owner->findChildren<SkinView*>().size(), 1);
    EXPECT_EQ(skin->View()->geometry(), QRect(7, 9, 200, 100));
    EXPECT_EQ(test::SkinProbe::Shown(*skin->View()), test::SkinProbe(*skin).NormalPicture());
    EXPECT_EQ(skin->Composition(), test::SkinProbe(*skin).NormalPicture());
    EXPECT_TRUE(test::SkinProbe(*skin).DisablePicture().size() == QSize(200, 100));
    EXPECT_EQ(test::SkinProbe(*skin).MaskFile(), std::filesystem::path());
    ASSERT_EQ(skin->Buttons().size(), 2u);
    EXPECT_EQ(skin->Buttons()[1]->Name, "Other");
}

// The picture does exist in the outer folder, so it is the name that gets refused, once as a
// relative and once as an absolute path. Creation still succeeds with null pictures. Had the red
// picture been loaded, the pixel at the centre of OK, 3,3, would have made BackColor red instead
// of white.
TEST(CreateSkin, RefusesPictureNamesOutsideTheFolderLikeMissingOnes) {
    TempFolder outer;
    WritePicture(outer, "normal.bmp", Solid(20, 20, Qt::red));
    // The folder must exist before the definition is written into it.
    std::filesystem::create_directory(outer / "skins");
    test::WriteDefinition(outer, "skins/s.ini",
                          "Normal=../normal.bmp\nOver=" + (outer / "normal.bmp").string(),
                          {"OK,1,1,5,5"});
    QWidget owner;
    auto skin = test::Made(CreateSkin(outer / "skins", "s.ini", &owner, nullptr, 0, 0));
    ASSERT_TRUE(skin);
    EXPECT_TRUE(test::SkinProbe(*skin).NormalPicture().isNull());
    EXPECT_TRUE(test::SkinProbe(*skin).OverPicture().isNull());
    EXPECT_EQ(skin->Buttons()[0]->BackColor, kWhite);
}

// An entry holds name, left, top, width and height, then an optional horizontal and vertical
// shear, while the rectangles hold edges. OK at 10,20 with size 30 by 40 therefore becomes
// 10,20,40,60.
TEST(SkinElement, StartsWithTheDefaultsOfItsEntry) {
    TempFolder folder;
    QImage normal = Solid(300, 100, Qt::white);
    // The centre is (10 + 40) / 2 = 25 across and (20 + 60) / 2 = 40 down. This single pixel
    // differs from the white around it, so a sample taken one pixel off would give white.
    normal.setPixelColor(25, 40, QColor(10, 20, 30));  // centre of OK
    WritePicture(folder, "n.bmp", normal);
    test::WriteDefinition(
        folder, "s.ini", "Normal=n.bmp",
        {"OK,10,20,30,40", "R,100,5,80,20,12,3", "L,100,5,80,20,-12", "Off,250,90,100,100"});
    QWidget owner;
    auto skin = test::Made(CreateSkin(folder.path(), "s.ini", &owner, nullptr, 0, 0));
    ASSERT_TRUE(skin);
    const SkinElement& ok = *skin->FindButton("OK");
    EXPECT_EQ(ok.OriginalRect, (SkinRect{10, 20, 40, 60}));
    EXPECT_EQ(ok.MainArea.rect, ok.OriginalRect);
    EXPECT_EQ(ok.TextRect, ok.OriginalRect);
    EXPECT_EQ(ok.ShearX, 0);
    EXPECT_EQ(ok.BackColor, MakeSkinColor(10, 20, 30));
    // The text colour is the inverse of the background, channel by channel: 255 - 10 = 245, 255 -
    // 20 = 235 and 255 - 30 = 225.
    EXPECT_EQ(ok.TextColor, MakeSkinColor(245, 235, 225));
    EXPECT_EQ(ok.NormalFont, (SkinFont{10, FontStyle::Regular, ok.TextColor}));
    EXPECT_EQ(ok.DownFont, ok.NormalFont);
    EXPECT_EQ(ok.Kind(), ButtonKind::Push);
    EXPECT_TRUE(ok.Enabled && ok.Visible && !ok.Checked);
    EXPECT_EQ(ok.Group(), -1);
    EXPECT_EQ(ok.Align, TextAlign::Left);
    EXPECT_EQ(ok.SpinValue(), -1);
    EXPECT_EQ(ok.SliderPosition(), -1);
    const SkinElement& right = *skin->FindButton("R");
    // The shear narrows the text rectangle on the side it slants away from: +12 moves the left
    // edge from 100 to 112, and -12 on L moves the right edge from 180 to 168. The vertical shear
    // of 3 leaves the rectangle as it is.
    EXPECT_EQ(right.TextRect, (SkinRect{112, 5, 180, 25}));
    EXPECT_EQ(right.ShearY, 3);
    EXPECT_EQ(skin->FindButton("L")->TextRect, (SkinRect{100, 5, 168, 25}));
    // A centre off the picture keeps the default colours.
    EXPECT_EQ(skin->FindButton("Off")->BackColor, kWhite);
    EXPECT_EQ(skin->FindButton("Off")->TextColor, 0u);
}

// With no picture named at all the skin is still made, but its composition is null. Elements then
// have no pixel to sample and keep the default colours, and painting has to cope with the null
// image.
TEST(SkinElement, WithoutNormalPictureIsWhiteWithBlackText) {
    TempFolder folder;
    test::WriteDefinition(folder, "s.ini", "", {"OK,1,1,5,5"});
    QWidget owner;
    auto skin = test::Made(CreateSkin(folder.path(), "s.ini", &owner, nullptr, 0, 0));
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->Buttons()[0]->BackColor, kWhite);
    EXPECT_EQ(skin->Buttons()[0]->TextColor, 0u);
    EXPECT_TRUE(skin->Composition().isNull());
    skin->PaintAll();  // nothing to paint into, nothing breaks
}

// Lookup compares names exactly, with case, and stops at the first match, so the second Same can
// be reached by its index but not by its name.
TEST(SkinElement, FirstOfRepeatedNamesWinsAndUnknownNamesAreIgnored) {
    SkinFixture fixture({"Same,10,10,10,10", "Same,50,10,10,10"});
    auto skin = fixture.Create();
    EXPECT_EQ(skin->FindButton("Same"), skin->Buttons()[0].get());
    EXPECT_EQ(skin->FindButton("same"), nullptr);
    skin->SetButtonChecked("Same", true);
    EXPECT_EQ(At(*skin, 15, 15), kDownColor);
    EXPECT_EQ(At(*skin, 55, 15), kNormalColor);
    // Setters given an unknown name must return without effect, and the query answers false; a
    // caller may name elements that a skin does not define.
    skin->SetButtonText("Nobody", "x");
    skin->SetSpinValue("Nobody", 3, "");
    skin->InitSlider("Nobody", {.minimum = 0, .maximum = 1, .position = 0});
    EXPECT_FALSE(skin->IsButtonChecked("Nobody"));
}

TEST(SkinPaint, ChoosesThePicturePerState) {
    // The rows fix the order in which states are weighed. Checked gives the down picture, even for
    // a disabled element. Next, a disabled element takes the disable picture, or the normal one if
    // the skin has none. An enabled one needs hover to show over, and hover together with pressed
    // to show down.
    struct Case {
        bool checked;
        bool enabled;
        bool hover;
        bool pressed;
        bool disablePicture;
        QColor expected;
    } const cases[] = {
        {false, true, false, false, true, kNormalColor},
        {false, true, true, false, true, kOverColor},
        {false, true, true, true, true, kDownColor},
        {false, true, false, true, true, kNormalColor},  // pressed without hover
        {true, true, false, false, true, kDownColor},    // checked wins over everything
        {true, false, true, false, true, kDownColor},
        {false, false, true, true, true, kDisableColor},
        {false, false, false, false, false, kNormalColor},  // no Disable picture
    };
    for (const Case& c : cases) {
        TempFolder folder;
        test::WriteStatePictures(folder, 40, 40, c.disablePicture);
        test::WriteDefinition(folder, "s.ini", test::StateScreen(c.disablePicture),
                              {"E,10,10,20,20"});
        QWidget owner;
        auto skin = test::Made(CreateSkin(folder.path(), "s.ini", &owner, nullptr, 0, 0));
        ASSERT_TRUE(skin);
        SkinElement& e = *skin->Buttons()[0];
        // The fields are written directly because that paints nothing and allows mixes such as
        // checked without pressed. PaintButton below is then the one call that draws the state.
        e.Checked = c.checked;
        e.Enabled = c.enabled;
        e.MainArea.Hover = c.hover;
        e.MainArea.Pressed = c.pressed;
        test::SkinProbe::PaintButton(*skin, e);
        EXPECT_TRUE(test::SkinProbe(*skin).Dirty());
        // The element covers 10 to 29 in both directions, so 10,10 and 29,29 are its outermost
        // pixels and 30,30 is the first one outside.
        EXPECT_EQ(At(*skin, 10, 10), c.expected) << c.checked << c.enabled << c.hover << c.pressed;
        EXPECT_EQ(At(*skin, 29, 29), c.expected);
        EXPECT_EQ(At(*skin, 30, 30), kNormalColor);
        // Nothing reaches the view before the flush.
        EXPECT_EQ(test::SkinProbe::Shown(*skin->View()).pixelColor(10, 10), kNormalColor);
        skin->Flush(false);
        EXPECT_EQ(test::SkinProbe::Shown(*skin->View()).pixelColor(10, 10), c.expected);
    }
}

// The vertical shear moves an element down as a whole and the horizontal one slants its rows. S
// has 8 rows, which land on rows 12 to 19; the top one starts at 10 + 8 = 18 and the offset
// shrinks towards the bottom. Edge would start at row 95 + 10 = 105, below the last picture row
// 99, so the copy must be clipped and leaves no trace.
TEST(SkinPaint, ShearedElementsAreCopiedSlantedAndClippedAtThePictureEdge) {
    SkinFixture fixture({"S,10,10,20,8,8,2", "Edge,190,95,40,40,-30,10"});
    auto skin = fixture.Create();
    skin->SetButtonChecked("S", true);
    skin->SetButtonChecked("Edge", true);
    EXPECT_EQ(At(*skin, 10, 10), kNormalColor);  // moved down by 2
    EXPECT_EQ(At(*skin, 18, 12), kDownColor);    // top row starts 8 to the right
    EXPECT_EQ(At(*skin, 17, 12), kNormalColor);
    EXPECT_EQ(At(*skin, 11, 19), kDownColor);  // bottom row near the left edge
    EXPECT_EQ(At(*skin, 199, 99), kNormalColor);
    EXPECT_EQ(test::SkinProbe::Shown(*skin->View()), skin->Composition());
}

// A hidden element is skipped by painting instead of being erased. The down colour from before the
// hiding therefore survives both the uncheck and a full PaintAll, in the composition as well as in
// the view.
TEST(SkinPaint, HidingLeavesTheLastImage) {
    SkinFixture fixture({"E,10,10,20,20"});
    auto skin = fixture.Create();
    skin->SetButtonChecked("E", true);
    skin->SetButtonVisible("E", false);
    skin->SetButtonChecked("E", false);
    skin->PaintAll();
    EXPECT_EQ(At(*skin, 15, 15), kDownColor);
    EXPECT_EQ(test::SkinProbe::Shown(*skin->View()).pixelColor(15, 15), kDownColor);
}

// The limits are ranges because the exact ink depends on the font in use. Left text must start at
// least 4 pixels inside the edge at 10, and right text must end by column 125, which leaves 126 to
// 129 free. Rows 20 and 50 run through the middle of the elements.
TEST(SkinText, IsDrawnInsideItsRectangleAsAligned) {
    SkinFixture fixture({"L,10,10,120,20", "R,10,40,120,20", "Long,10,70,60,20"});
    auto skin = fixture.Create();
    skin->SetTextFont("L", "Text", {.Size = 10, .Color = 0, .Style = FontStyle::Bold});
    skin->SetTextFont("R", "Text", {.Size = 10, .Color = 0, .Style = FontStyle::Bold},
                      {.align = TextAlign::Right});
    skin->SetTextFont("Long", "A long text that cannot fit", {.Size = 10, .Color = 0},
                      {.align = TextAlign::Center});
    const QImage& image = skin->Composition();
    const auto left = InkColumns(image, 20, {10, 10, 130, 30});
    const auto right = InkColumns(image, 50, {10, 40, 130, 60});
    ASSERT_GE(left.first, 0);
    ASSERT_GE(right.first, 0);
    EXPECT_GE(left.first, 14);
    EXPECT_LT(left.first, 20);
    EXPECT_LE(right.second, 125);
    EXPECT_GT(right.second, 118);
    // Clipped to the element: nothing drawn beyond the three rectangles.
    QImage outside = image.copy();
    // HasInkOutside can leave out one rectangle, so the first two are painted over in a copy and
    // the third is passed to it. Text that spilled out of any of the three would still be found.
    for (const SkinRect& r : {SkinRect{10, 10, 130, 30}, SkinRect{10, 40, 130, 60}}) {
        test::CopyInto(outside, Solid(r.Width(), r.Height(), kNormalColor), r.left, r.top);
    }
    EXPECT_FALSE(HasInkOutside(outside, {10, 70, 70, 90}));
}

TEST(SkinText, WrappedTextTallerThanItsRectangleIsShownWhereItIsDrawn) {
    // Three lines in a 12-pixel rectangle: the block is centred, so it starts
    // above the rectangle's top, and the view must show that part as well.
    SkinFixture fixture({"W,10,40,60,12"});
    auto skin = fixture.Create();
    skin->SetTextFont("W", "one two three four five six", {.Size = 10, .Color = 0},
                      {.align = TextAlign::Center, .wrap = true});
    const QImage& image = skin->Composition();
    bool inkAbove = false;
    // The element's top is row 40, so ink in rows 0 to 39 lies above it. The comparison after the
    // loop would fail if the flush carried just the element's own 12 rows to the view.
    for (int y = 0; y < 40; ++y)
        inkAbove = inkAbove || InkColumns(image, y, {10, 0, 70, 40}).first >= 0;
    EXPECT_TRUE(inkAbove);
    EXPECT_EQ(test::SkinProbe::Shown(*skin->View()), image);
}

TEST(SkinText, WrappedWordsTooLongForALineAreBrokenInside) {
    // Wrapping breaks like an edit control: a word wider than the rectangle is
    // broken into several lines instead of running out of it.
    SkinFixture fixture({"W,10,5,40,90", "Fit,100,5,60,90"});
    auto skin = fixture.Create();
    const QString word = "Abcdefghijklmnopqrstuvwxyz";
    skin->SetTextFont("W", word, {.Size = 10, .Color = 0},
                      {.align = TextAlign::Center, .wrap = true});
    // Finds the first and last row with ink. A spread of more than three times the font's pixel
    // size is more than a single line covers, so the word must have been broken.
    int top = -1;
    int bottom = -1;
    for (int y = 5; y < 95; ++y) {
        if (InkColumns(skin->Composition(), y, {10, 5, 50, 95}).first < 0) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    EXPECT_GT(bottom - top, 3 * PointsToPixels(10)) << top << ".." << bottom;
    skin->SetTextFont("Fit", word, {.Size = 10, .Color = 0}, {.wrap = true, .fitHotArea = true});
    const SkinElement& fit = *skin->FindButton("Fit");
    // Text that does not fit leaves the hot area at the full OriginalRect, so a different
    // rectangle shows that the broken word was measured line by line and found to fit.
    EXPECT_NE(fit.MainArea.rect, fit.OriginalRect);  // the broken text fits the element
    EXPECT_EQ(fit.MainArea.rect.top, fit.OriginalRect.top);
    EXPECT_GT(fit.MainArea.rect.Height(), 3 * PointsToPixels(10));
}

// Changing the font's colour in the field paints nothing, so it serves as a marker. Setting the
// same text again must leave the black ink, and the different text is painted and picks up the new
// colour.
TEST(SkinText, SameTextTwicePaintsOnce) {
    SkinFixture fixture({"E,10,10,120,20"});
    auto skin = fixture.Create();
    skin->SetTextFont("E", "Hello",
                      {.Size = 12, .Color = MakeSkinColor(0, 0, 0), .Style = FontStyle::Bold},
                      {.align = TextAlign::Center});
    const QImage black = skin->Composition();
    SkinElement& e = *skin->FindButton("E");
    e.NormalFont.Color = MakeSkinColor(255, 255, 0);
    skin->SetButtonText("E", "Hello");
    EXPECT_EQ(skin->Composition(), black);
    skin->SetButtonText("E", "Hello!");
    EXPECT_NE(skin->Composition(), black);
}

// With fitHotArea the clickable rectangle shrinks to the text, here starting 4 pixels inside the
// element's left edge at 10. Empty text gives an empty rectangle, and text too wide for the
// element gives the whole element.
TEST(SkinText, FittedHotAreaFollowsTheText) {
    SkinFixture fixture({"Fit,10,10,180,30"});
    auto skin = fixture.Create();
    SkinElement& e = *skin->FindButton("Fit");
    skin->SetTextFont("Fit", "", {.Size = 10}, {.fitHotArea = true});
    EXPECT_TRUE(e.MainArea.rect.IsEmpty());
    skin->SetTextFont("Fit", "Hi", {.Size = 10}, {.fitHotArea = true});
    EXPECT_EQ(e.MainArea.rect.left, 14);
    EXPECT_LT(e.MainArea.rect.right, 60);
    EXPECT_GT(e.MainArea.rect.top, 10);
    EXPECT_LT(e.MainArea.rect.bottom, 40);
    const QString tooLong(60, QChar('W'));
    // SetButtonText takes no options, so the fitting chosen by the last SetTextFont stays in
    // force. The next SetTextFont call without the option turns it off, and the hot area returns
    // to the full element.
    skin->SetButtonText("Fit", tooLong);
    EXPECT_EQ(e.MainArea.rect, e.OriginalRect);
    skin->SetTextFont("Fit", "Hi", {.Size = 10});
    EXPECT_EQ(e.MainArea.rect, e.OriginalRect);
    // A negative colour keeps the font colour; no input disables the element.
    EXPECT_EQ(e.OverFont.Color, e.TextColor);
    skin->SetTextFont(
        "Fit", "Hi", {.Size = 9, .Color = 0x123456, .Style = FontStyle::Italic},
        {.align = TextAlign::Center, .wrap = true, .disable = true, .textRect = {20, 12, 100, 38}});
    EXPECT_EQ(e.DownFont, (SkinFont{9, FontStyle::Italic, 0x123456}));
    EXPECT_FALSE(e.Enabled);
    EXPECT_TRUE(e.Wrap);
    EXPECT_EQ(e.TextRect, (SkinRect{20, 12, 100, 38}));
}

// Texts set while fitting is held keep their hot areas until FitHeldTexts, which
// leaves every element exactly as fitting at once does: the font of the look the
// element had when its text was set, empty texts and unfitted elements at once,
// and a partner's area read by LinkButton already fitted.
TEST(SkinText, HeldFitsEndAsIfFittedAtOnce) {
    SkinFixture fixture(
        {"A,10,5,180,20", "B,10,30,60,60", "C,80,30,110,20", "D,80,55,110,20", "L,80,80,110,15"});
    auto atOnce = fixture.Create();
    auto held = fixture.Create();
    // Must come before the texts are set, since the hold applies to fits asked for after it. Both
    // skins then get the same calls, and the one fitting at once supplies the expected values.
    held->HoldTextFitting();
    for (Skin* skin : {atOnce.get(), held.get()}) {
        skin->SetTextFont("A", "Hello", {.Size = 10}, {.fitHotArea = true});
        skin->SetTextFont("B", "Words broken into lines", {.Size = 9},
                          {.align = TextAlign::Center, .wrap = true, .fitHotArea = true});
        // Checked, its text is measured with the down look's font.
        skin->MakeToggle("C", -1);
        skin->SetButtonChecked("C", true);
        // The down font is 14 and bold against 8 for the other looks, so measuring with the wrong
        // one would give a different area. C is unchecked again before the held fit runs, so the
        // look has to be remembered from the moment the text was set.
        skin->SetTextFonts("C", "Down",
                           {{.Size = 8}, {.Size = 8}, {.Size = 14, .Style = FontStyle::Bold}},
                           {.align = TextAlign::Right, .fitHotArea = true});
        skin->SetButtonChecked("C", false);
        skin->SetTextFont("D", "", {.Size = 10}, {.fitHotArea = true});
        skin->SetTextFont("L", "Not fitted", {.Size = 10});
        // Replaces a text whose fit is still waiting; the later fit must use the new one.
        skin->SetButtonText("A", "Hello again");
        // Linking L to B records B's area as L's partner rectangle while B's own fit is still
        // held. Taking the area as it stands would store the unfitted one.
        skin->LinkButton("L", "B", PartnerDisplay::Shown);
    }
    // The reference stays in use after FitHeldTexts, so the checks below see the updated element
    // through it.
    const SkinElement& a = *held->FindButton("A");
    EXPECT_EQ(a.MainArea.rect, a.OriginalRect);  // waits
    EXPECT_TRUE(held->FindButton("D")->MainArea.rect.IsEmpty());
    held->FitHeldTexts();
    for (const std::string_view name : {"A", "B", "C", "D", "L"}) {
        SCOPED_TRACE(std::string(name));
        const SkinElement& expected = *atOnce->FindButton(name);
        const SkinElement& fitted = *held->FindButton(name);
        EXPECT_EQ(fitted.MainArea.rect, expected.MainArea.rect);
        EXPECT_EQ(fitted.PartnerRect, expected.PartnerRect);
        EXPECT_EQ(fitted.DownFont, expected.DownFont);
    }
    // Guards the comparison above: if C's area had not changed by fitting, both skins would agree
    // even when the held fit did nothing.
    EXPECT_NE(atOnce->FindButton("C")->MainArea.rect, atOnce->FindButton("C")->OriginalRect);
    // From now on a text is fitted as it is set.
    held->SetButtonText("A", "Hi");
    atOnce->SetButtonText("A", "Hi");
    EXPECT_EQ(a.MainArea.rect, atOnce->FindButton("A")->MainArea.rect);
}

TEST(SkinToggle, CheckingARadioUnchecksOnlyItsGroup) {
    SkinFixture fixture({"A,0,0,10,10", "B,20,0,10,10", "C,40,0,10,10", "D,60,0,10,10"});
    auto skin = fixture.Create();
    const std::string_view group2[] = {"A", "B"};
    // A and B share group 2 and C is in group 3. A and C are checked first, so that checking B has
    // one member of its own group to clear and one of another group to leave alone. Pressed must
    // follow Checked for both A and B.
    skin->MakeToggles(group2, 2);
    skin->MakeToggle("C", 3);
    skin->SetButtonsChecked(std::array<std::string_view, 2>{"A", "C"}, true);
    skin->SetButtonChecked("B", true);
    EXPECT_FALSE(skin->IsButtonChecked("A"));
    EXPECT_FALSE(skin->FindButton("A")->MainArea.Pressed);
    EXPECT_TRUE(skin->IsButtonChecked("B"));
    EXPECT_TRUE(skin->FindButton("B")->MainArea.Pressed);
    EXPECT_TRUE(skin->IsButtonChecked("C"));
    EXPECT_EQ(At(*skin, 5, 5), kNormalColor);
    EXPECT_EQ(At(*skin, 25, 5), kDownColor);
    // The group rule looks at the group only; a push element of any kind checks too.
    skin->SetButtonChecked("D", true);
    EXPECT_EQ(At(*skin, 65, 5), kDownColor);
    EXPECT_TRUE(skin->IsButtonChecked("C"));
}

TEST(SkinSwatch, ColoursOnlyNearWhitePixels) {
    TempFolder folder;
    QImage normal = Solid(40, 20, QColor(240, 235, 250));
    // A one-pixel stripe inside the swatch with a single channel at 229. That is enough to keep
    // its colour, while the pixels around it, whose lowest channel is 235, count as near white and
    // are replaced.
    for (int y = 0; y < 20; ++y)
        normal.setPixelColor(15, y, QColor(229, 240, 240));
    WritePicture(folder, "n.bmp", normal);
    test::WriteDefinition(folder, "s.ini", "Normal=n.bmp", {"Sw,10,0,10,20"});
    QWidget owner;
    auto skin = test::Made(CreateSkin(folder.path(), "s.ini", &owner, nullptr, 0, 0));
    ASSERT_TRUE(skin);
    skin->MakeSwatch("Sw");
    skin->SetButtonColor("Sw", MakeSkinColor(0, 128, 255));
    EXPECT_EQ(At(*skin, 12, 5), QColor(0, 128, 255));
    EXPECT_EQ(At(*skin, 15, 5), QColor(229, 240, 240));
    EXPECT_EQ(At(*skin, 20, 5), QColor(240, 235, 250));  // outside the element
    EXPECT_EQ(test::SkinProbe::Shown(*skin->View()).pixelColor(12, 5), QColor(0, 128, 255));
}

// Checking Btn paints Label's area from the down picture as well and draws the label's text over
// it. The pixel at 51,11 lies in the label's corner, clear of the centred text, and shows the
// background.
TEST(SkinLink, PartnerAreaAndTextFollowTheElementState) {
    SkinFixture fixture({"Btn,10,10,20,20", "Label,50,10,60,20"});
    auto skin = fixture.Create();
    skin->SetTextFont("Label", "Label", {.Size = 10, .Color = 0}, {.align = TextAlign::Center});
    const QImage withText = skin->Composition().copy(50, 10, 60, 20);
    skin->LinkButton("Btn", "Label", PartnerDisplay::Shown);
    EXPECT_TRUE(skin->FindButton("Label")->Visible);
    skin->SetButtonChecked("Btn", true);
    EXPECT_EQ(At(*skin, 51, 11), kDownColor);
    EXPECT_NE(skin->Composition().copy(50, 10, 60, 20), Solid(60, 20, kDownColor));  // text
    // Hidden takes the label out of sight and clears the partner name, so after the uncheck the
    // label's area must be plain normal colour without any text.
    skin->LinkButton("Btn", "Label", PartnerDisplay::Hidden);
    EXPECT_FALSE(skin->FindButton("Label")->Visible);
    EXPECT_TRUE(skin->FindButton("Btn")->PartnerName.empty());
    skin->SetButtonChecked("Btn", false);
    EXPECT_EQ(skin->Composition().copy(50, 10, 60, 20), Solid(60, 20, kNormalColor));
    skin->LinkButton("Btn", "Nobody", PartnerDisplay::Shown);  // both must exist
    EXPECT_FALSE(withText.isNull());
}

// Linked both ways (a button and its label): painting one redraws the other's
// text in the other's own size, in the painted one's state.
TEST(SkinLink, APartnersTextKeepsItsOwnFont) {
    SkinFixture fixture({"Btn,10,10,40,20", "Label,60,10,60,20"});
    auto skin = fixture.Create();
    skin->SetTextFont("Btn", "Btn", {.Size = 14, .Color = 0}, {.align = TextAlign::Left});
    skin->SetTextFont("Label", "Label", {.Size = 7, .Color = 0}, {.align = TextAlign::Left});
    skin->LinkButton("Btn", "Label", PartnerDisplay::Shown);
    skin->LinkButton("Label", "Btn", PartnerDisplay::Shown);
    // Both elements show the word Copy in the end, so their images can differ from the stored ones
    // by font size, 14 against 7, and not by wording.
    skin->SetButtonText("Label", "Copy");
    const QImage label = skin->Composition().copy(60, 10, 60, 20);
    skin->SetButtonText("Btn", "Copy");
    const QImage button = skin->Composition().copy(10, 10, 40, 20);
    EXPECT_EQ(skin->Composition().copy(60, 10, 60, 20), label)
        << "the label took the button's font";
    // Setting Copy straight away would be skipped as unchanged text, so another word goes in
    // between to force the repaint that also redraws the button's text.
    skin->SetButtonText("Label", "Paste");
    skin->SetButtonText("Label", "Copy");
    EXPECT_EQ(skin->Composition().copy(10, 10, 40, 20), button)
        << "the button took the label's font";
}

TEST(SkinPictures, AreCopiedIntoTheStatePicturesForGood) {
    SkinFixture fixture({"Img,20,20,10,10"});
    QImage pattern = Solid(40, 40, Qt::yellow);
    // Two marker pixels tell the origins apart. With FileCorner the file's 0,0 lands on the
    // element's corner at 20,20, which turns black; with OwnPosition the file's own pixel 20,20
    // lands there, which is cyan.
    pattern.setPixelColor(0, 0, Qt::black);
    pattern.setPixelColor(20, 20, Qt::cyan);
    WritePicture(fixture.folder, "pic.bmp", pattern);
    WritePicture(fixture.folder, "over2.bmp", Solid(40, 40, Qt::magenta));
    auto skin = fixture.Create();
    // The names stand for normal, over, down and disable, in this order. A missing file leaves
    // that state picture as it was, and the empty disable name takes the normal file instead.
    // Copying is limited to the element, so 30,30 keeps its colour.
    skin->SetButtonPictures("Img", fixture.folder.path(),
                            {"pic.bmp", "over2.bmp", "missing.bmp", ""}, PictureOrigin::FileCorner);
    EXPECT_EQ(test::SkinProbe(*skin).NormalPicture().pixelColor(20, 20), QColor(Qt::black));
    EXPECT_EQ(test::SkinProbe(*skin).NormalPicture().pixelColor(21, 21), QColor(Qt::yellow));
    EXPECT_EQ(test::SkinProbe(*skin).NormalPicture().pixelColor(30, 30), kNormalColor);
    EXPECT_EQ(test::SkinProbe(*skin).DisablePicture().pixelColor(20, 20),
              QColor(Qt::black));  // normal again
    EXPECT_EQ(test::SkinProbe(*skin).OverPicture().pixelColor(25, 25), QColor(Qt::magenta));
    EXPECT_EQ(test::SkinProbe(*skin).DownPicture().pixelColor(25, 25), kDownColor);  // file missing
    EXPECT_EQ(At(*skin, 20, 20), QColor(Qt::black));
    // The new pixels are part of the state picture itself, so hiding the element and painting
    // everything again does not bring the old ones back.
    skin->SetButtonVisible("Img", false);
    skin->PaintAll();
    EXPECT_EQ(At(*skin, 20, 20), QColor(Qt::black));
    skin->SetButtonPictures("Img", fixture.folder.path(), {"pic.bmp", "", "", ""},
                            PictureOrigin::OwnPosition);
    EXPECT_EQ(test::SkinProbe(*skin).NormalPicture().pixelColor(20, 20), QColor(Qt::cyan));
    // Names that leave the folder load nothing.
    skin->SetButtonPictures("Img", fixture.folder.path(), {"../pic.bmp", "", "", ""},
                            PictureOrigin::OwnPosition);
    EXPECT_EQ(test::SkinProbe(*skin).NormalPicture().pixelColor(20, 20), QColor(Qt::cyan));
}

// Mask pixels of the colour passed to PlaceWindow are cut away and the others stay, so the black
// rows 10 to 19 become the region 0,10 with size 200 by 10.
TEST(PlaceWindow, CentresOverTheRectangleAndCutsToTheMask) {
    SkinFixture fixture({});
    QImage mask = Solid(200, 100, Qt::white);
    for (int y = 10; y < 20; ++y) {
        for (int x = 0; x < 200; ++x)
            mask.setPixelColor(x, y, Qt::black);
    }
    WritePicture(fixture.folder, "mask.bmp", mask);
    WritePicture(fixture.folder, "clear.bmp", Solid(200, 100, Qt::white));
    test::WriteDefinition(fixture.folder, "skin.ini", test::StateScreen() + "Mask=mask.bmp", {});
    auto skin = fixture.Create();
    ASSERT_TRUE(skin);
    QWidget& owner = *fixture.owner;
    owner.setGeometry(5, 6, 50, 50);
    // An empty rectangle leaves the window's position and size alone and sets just the mask.
    skin->PlaceWindow(0, 0, 0, 0, kWhite);  // shape only
    EXPECT_EQ(owner.geometry(), QRect(5, 6, 50, 50));
    EXPECT_EQ(owner.mask(), QRegion(0, 10, 200, 10));
    // The arguments are edges, not sizes. The rectangle is 401 wide and 301 high, which leaves 201
    // spare pixels each way around the 200 by 100 skin; half of that, rounded down, is 100, and
    // 100 + 100 gives 200 for both left and top.
    skin->PlaceWindow(100, 100, 501, 401, kWhite);
    EXPECT_EQ(owner.geometry(), QRect(200, 200, 200, 100));

    // The owner still wears the mask of the skin before. A mask file that is missing must take it
    // off again, and Qt reports an empty region when no mask is set.
    test::WriteDefinition(fixture.folder, "skin.ini", test::StateScreen() + "Mask=none.bmp", {});
    auto unmasked = fixture.Create();
    unmasked->PlaceWindow(0, 0, 0, 0, kWhite);
    EXPECT_TRUE(owner.mask().isEmpty());

    // Here every mask pixel is cut. An empty region would mean no mask to Qt and show the whole
    // window, so the mask has to be a region that is not empty but lies outside the widget.
    test::WriteDefinition(fixture.folder, "skin.ini", test::StateScreen() + "Mask=clear.bmp", {});
    auto invisible = fixture.Create();
    invisible->PlaceWindow(0, 0, 0, 0, kWhite);
    EXPECT_FALSE(owner.mask().isEmpty());
    EXPECT_FALSE(owner.mask().intersects(owner.rect()));
}

// A Wayland compositor shows the whole buffer of a shaped window: outside the
// mask its pixels must be clear, inside they are the skin's.
TEST(PlaceWindow, TranslucentWindowIsClearOutsideTheMask) {
    SkinFixture fixture({});
    QImage mask = Solid(200, 100, Qt::black);
    for (int y = 0; y < 10; ++y) {
        // Row y loses its first 10 - y pixels: row 0 loses columns 0 to 9 and row 9 loses column
        // 0. The cases below probe both sides of this edge, with 9,0 as the last cut pixel of its
        // row, 10,0 as the first one kept, and 0,10 in the first untouched row.
        for (int x = 0; x < 10 - y; ++x)
            mask.setPixelColor(x, y, Qt::white);  // a cut top-left corner
    }
    WritePicture(fixture.folder, "mask.bmp", mask);
    test::WriteDefinition(fixture.folder, "skin.ini", test::StateScreen() + "Mask=mask.bmp", {});
    struct Case {
        bool translucent;
        QPoint at;
        int alpha;
    };
    const Case cases[] = {
        {true, {0, 0}, 0},
        {true, {5, 3}, 0},
        {true, {9, 0}, 0},
        {true, {10, 0}, 255},
        {true, {0, 10}, 255},
        {true, {150, 50}, 255},
        {true, {199, 99}, 255},
        // An opaque window is cut by the server's shape; its pixels stay the skin's.
        {false, {0, 0}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.translucent << " " << c.at.x() << "," << c.at.y());
        auto owner = std::make_unique<QWidget>();
        owner->setAttribute(Qt::WA_TranslucentBackground, c.translucent);
        // Each case gets a fresh owner whose attribute is set before the skin is made. The skin of
        // the previous pass is local to the loop body and already destroyed when its owner is
        // replaced here.
        fixture.owner = std::move(owner);
        auto skin = fixture.Create();
        ASSERT_TRUE(skin);
        // PlaceWindow gets an empty rectangle and does not resize, so the window is given the size
        // of the mask by hand.
        fixture.owner->resize(200, 100);
        skin->PlaceWindow(0, 0, 0, 0, kWhite);
        // The conversion gives the image an alpha channel whatever format the grab returns, so an
        // opaque window reads as 255.
        const QImage shown = fixture.owner->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QColor pixel = shown.pixelColor(c.at);
        EXPECT_EQ(pixel.alpha(), c.alpha);
        // The colour of a fully clear pixel carries no meaning, so it is compared just where the
        // pixel is opaque.
        if (c.alpha == 255) {
            EXPECT_EQ(pixel.rgb(), kNormalColor.rgb());
        }
    }
}

// The names are those of Qt's platform plugins. Wayland comes in more than one spelling, so
// comparing with the plain name alone would miss wayland-egl, and an empty name must give false.
TEST(MaskNeedsTranslucentSurface, OnlyOnWayland) {
    const std::pair<const char16_t*, bool> cases[] = {
        {u"wayland", true},    {u"wayland-egl", true}, {u"xcb", false},
        {u"offscreen", false}, {u"windows", false},    {u"", false},
    };
    for (const auto& [platform, translucent] : cases) {
        EXPECT_EQ(MaskNeedsTranslucentSurface(platform), translucent)
            << QString::fromUtf16(platform).toStdString();
    }
}

// The result is the zero-based position, or -1 if the name is not there. Help stands at 1 and 2
// and gives 1. Reset stands at 3, so a span of the first three entries must not find it.
TEST(IndexOfName, MatchesExactlyAndFindsTheFirst) {
    const std::string_view table[] = {"BUTTON_OK", "Help", "Help", "Reset"};
    EXPECT_EQ(IndexOfName("Help", table), 1);
    EXPECT_EQ(IndexOfName("Reset", table), 3);
    EXPECT_EQ(IndexOfName("help", table), -1);
    EXPECT_EQ(IndexOfName("Reset", std::span(table).first(3)), -1);
}

}  // namespace
}  // namespace vornex
