// The skins folder the generator writes into the program folder, checked with
// the engine that shows it.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <tuple>

#include "skin/MaskRegion.h"
#include "skin/Skin.h"
#include "skin/SkinDefinition.h"
#include "support/SkinProbe.h"
#include "ui/KnownSkins.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/Pages.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;

// The build's program folder; VORNEX_PROGRAM_DIR points elsewhere, for a copy to check.
fs::path ProgramFolder() {
    const char* folder = std::getenv("VORNEX_PROGRAM_DIR");
    // The variable wins whenever it is set; getenv gives null when it is not, and the folder
    // compiled in is used.
    return folder ? fs::path(folder) : fs::path(VORNEX_TEST_PROGRAM_DIR);
}

fs::path SkinsFolder() {
    return ProgramFolder() / "skins";
}

// The skin set these tests check: the English one, or the one VORNEX_SKIN_SET
// names ("de", "zh-Hans", "zh-Hant"), which must hold the same skins.
fs::path SetFolder() {
    const char* set = std::getenv("VORNEX_SKIN_SET");
    // The English set lies directly in the skins folder and the other sets in subfolders of it.
    return set ? SkinsFolder() / set : SkinsFolder();
}

// The skin is given the address of owner, so the two are kept together on the heap. Members are
// destroyed in reverse order, which removes the skin while its owner still exists.
struct LoadedSkin {
    QWidget owner;
    std::unique_ptr<Skin> skin;
};

std::unique_ptr<LoadedSkin> Load(std::string_view file) {
    auto loaded = std::make_unique<LoadedSkin>();
    Result<std::unique_ptr<Skin>> made =
        CreateSkin(SetFolder(), file, &loaded->owner, nullptr, 0, 0);
    // A failed creation leaves skin null instead of failing here, so callers check it before use
    // and can name the file in their message.
    if (made) loaded->skin = std::move(made).Value();
    return loaded;
}

QRect RectOf(const SkinRect& r) {
    // SkinRect holds edges with right and bottom outside the area, while QRect takes a size: left
    // 10 and right 30 give width 20, and QRect::right() is then 29.
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The area the engine copies for an element, shear included.
QRect CopiedArea(const ElementDefinition& e) {
    // A shear widens the area by its absolute value and, when negative, also moves the start to
    // the left. With x 50 and w 20, dx -6 gives 44 to 70 and dx 6 gives 50 to 76, the end being
    // exclusive. dy moves the area without changing its height.
    return QRect(e.x + std::min(e.dx, 0), e.y + e.dy, e.w + std::abs(e.dx), e.h);
}

bool SameArea(const QImage& a, const QImage& b, const QRect& area) {
    return a.copy(area) == b.copy(area);
}

int Luma(SkinColor c) {
    // The weights add up to 1000, so the result stays within 0 to 255: white gives 255 and pure
    // red 76.
    return (RedOf(c) * 299 + GreenOf(c) * 587 + BlueOf(c) * 114) / 1000;
}

// Elements that never react: places of controls, texts the program writes,
// painted captions and model pictures. They look the same in every picture,
// also the Disable one, because several of them are disabled for good.
const std::set<std::string, std::less<>> kStaticNames = {
    "Page position",  "Software Version", "Firmware Version", "Profile 1 name",   "Profile 2 name",
    "Profile 3 name", "Profile 4 name",   "Profile 5 name",   "red_edit",         "green_edit",
    "blue_edit",      "rgb_edit",         "color_select",     "color_select_bar", "MouseImage",
    "WebImage",       "HintImage",        "Pointer note",
};

// Places of controls: the control covers them, and only disabling shows.
const std::set<std::string, std::less<>> kControlPlaces = {
    "BUTTON_List_key_sequence",
    "BUTTON_List_MacroName",
    "Edit_Times",
    "Edit_Fixed_Delay",
    "Edit_Macro_Name",
    "Profile name",
    "Gaming path to executeable",
    "Single Key",
    "speed",
    "times",
    "btn",
};

// StatesAreVisible asks these for a difference in the Down picture, not for hover or dimming.
const std::set<std::string, std::less<>> kSliders = {
    "DPI1",
    "DPI2",
    "DPI3",
    "DPI4",
    "DPI5",
    "DPI6",
    "Slider Pointer Speed",
    "Slider Double Click Speed",
    "Scroll speed",
};

// Elements whose text takes the engine's default colour, the inverse of the
// picture at their centre, or whose control takes both colours from there.
const std::set<std::string, std::less<>> kDefaultTextColour = {
    "Spin Pointer Speed",
    "Spin Double Click Speed",
    "Spin scroll speed",
    "Macro_Select",
    "Macro",
    "btn",
    "speed",
    "times",
    "Single Key",
    "Profile name",
    "Gaming path to executeable",
    "BUTTON_List_key_sequence",
    "BUTTON_List_MacroName",
    "Edit_Times",
    "Edit_Fixed_Delay",
    "Edit_Macro_Name",
};

}  // namespace

// It stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup
// in the namespace of KnownSkin. Otherwise failures would show the raw bytes of the parameter.
void PrintTo(const KnownSkin& skin, std::ostream* out) {
    *out << skin.file;
}

namespace {

class KnownSkinTest : public ::testing::TestWithParam<KnownSkin> {};

TEST_P(KnownSkinTest, BuildsAndDeclaresEveryNameItsWindowUses) {
    const KnownSkin& known = GetParam();
    const auto loaded = Load(known.file);
    ASSERT_TRUE(loaded->skin) << known.file;
    // The definition is read a second time on its own, because the test needs the parsed list and
    // the skipped lines, not the finished skin.
    const auto definition = LoadSkinDefinition(SetFolder() / known.file);
    ASSERT_TRUE(definition);
    // The message is evaluated only when the check fails, so skipped[0] exists whenever it is
    // read. The same holds for missing.front() below.
    EXPECT_TRUE(definition->skipped.empty()) << known.file << ": " << definition->skipped[0].value;
    const std::vector<std::string> missing = MissingElementNames(known, definition->elements);
    EXPECT_TRUE(missing.empty()) << known.file << " lacks " << missing.front();
    std::set<std::string> names;
    for (const ElementDefinition& e : definition->elements) {
        // insert reports false in second when the name is already in the set, so the second of two
        // equal names fails.
        EXPECT_TRUE(names.insert(e.name).second) << known.file << " repeats " << e.name;
    }
}

TEST_P(KnownSkinTest, PicturesShareOneSizeAndHoldEveryElement) {
    const KnownSkin& known = GetParam();
    const auto loaded = Load(known.file);
    ASSERT_TRUE(loaded->skin);
    const Skin& skin = *loaded->skin;
    const test::SkinProbe probe(skin);
    const QSize size = probe.NormalPicture().size();
    // A picture that did not load has an empty size. Without this stop, several empty pictures
    // would agree with each other below.
    ASSERT_FALSE(size.isEmpty()) << known.file;
    for (const QImage* picture :
         {&probe.OverPicture(), &probe.DownPicture(), &probe.DisablePicture()}) {
        EXPECT_EQ(picture->size(), size) << known.file;
    }
    if (known.kind == KnownSkinKind::Page) {
        // Pages are shown inside the frame, so a mask file for one is an error. Other skins need a
        // mask of the same size as their pictures, and a missing one reads as 0 x 0 and fails.
        EXPECT_FALSE(fs::is_regular_file(probe.MaskFile()))
            << known.file << ": a page has no window";
    } else {
        EXPECT_EQ(QImage(QString::fromStdString(probe.MaskFile().string())).size(), size)
            << known.file;
    }
    const auto definition = LoadSkinDefinition(SetFolder() / known.file);
    ASSERT_TRUE(definition);
    const QRect picture(QPoint(0, 0), size);
    for (const ElementDefinition& e : definition->elements) {
        // Uses the sheared area, because an element whose plain rectangle fits can still reach
        // past the picture's edge through its shear.
        EXPECT_TRUE(picture.contains(CopiedArea(e))) << known.file << ": " << e.name;
    }
}

// Every element that reacts shows hover or press, and disabling shows too; the
// elements that never react stay readable in the Disable picture.
TEST_P(KnownSkinTest, StatesAreVisible) {
    const KnownSkin& known = GetParam();
    const auto loaded = Load(known.file);
    ASSERT_TRUE(loaded->skin);
    const Skin& skin = *loaded->skin;
    const test::SkinProbe probe(skin);
    for (const auto& button : skin.Buttons()) {
        const QRect area = RectOf(button->OriginalRect).adjusted(0, 0, button->ShearX, 0);
        const bool sameOver = SameArea(probe.NormalPicture(), probe.OverPicture(), area);
        const bool sameDown = SameArea(probe.NormalPicture(), probe.DownPicture(), area);
        const bool sameDisabled = SameArea(probe.NormalPicture(), probe.DisablePicture(), area);
        const std::string& name = button->Name;
        // The lists are tried in order, and a name in none of them is held to the strictest rule
        // at the end. A new element that does not react must therefore be added to a list.
        if (kStaticNames.contains(name)) {
            EXPECT_TRUE(sameDisabled) << known.file << ": " << name;
        } else if (kControlPlaces.contains(name)) {
            EXPECT_FALSE(sameDisabled) << known.file << ": " << name;
        } else if (kSliders.contains(name)) {
            // The engine draws a slider's track from Normal and Down only; its
            // disabled look is the disabled thumb.
            EXPECT_FALSE(sameDown) << known.file << ": " << name << " never fills";
        } else {
            // A difference in either picture is enough: an element may change on hover alone or on
            // press alone.
            EXPECT_FALSE(sameOver && sameDown) << known.file << ": " << name << " never lights";
            EXPECT_FALSE(sameDisabled) << known.file << ": " << name << " never dims";
        }
    }
}

TEST_P(KnownSkinTest, DefaultTextColoursContrastWithTheirField) {
    const KnownSkin& known = GetParam();
    const auto loaded = Load(known.file);
    ASSERT_TRUE(loaded->skin);
    // The frame's "Macro" is a page tab: its centre may fall on its own label,
    // and no text takes the default colour there.
    const bool frame = known.file == skinnames::main_skin::kFile;
    for (const auto& button : loaded->skin->Buttons()) {
        if (!kDefaultTextColour.contains(button->Name)) continue;
        // IndexOfName gives a negative number for a name that is not in the list, so this skips
        // the page tabs, and only in the frame. The same name in another skin is still checked.
        if (frame && IndexOfName(button->Name, skinnames::kPageTabs) >= 0) continue;
        // For a grey background the inverse colour differs by 255 minus twice the grey: grey 40
        // gives text 215 and a difference of 175, which passes, while grey 100 gives 155 and only
        // 55. Fields must therefore be clearly dark or clearly light at their centre.
        EXPECT_GE(std::abs(Luma(button->TextColor) - Luma(button->BackColor)), 150)
            << known.file << ": " << button->Name;
    }
}

INSTANTIATE_TEST_SUITE_P(GeneratedSkins, KnownSkinTest, ::testing::ValuesIn(KnownSkins()),
                         [](const ::testing::TestParamInfo<KnownSkin>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them to be unique. The first five characters, the
                             // extension and hyphens are therefore removed or replaced:
                             // "skin_color_control.ini" becomes "color_control". A shorter file
                             // name than five characters would make substr throw.
                             std::string name(info.param.file.substr(5));
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(GeneratedSkins, PagesCoverTheFramePagePosition) {
    const auto frame = Load("skin_config.ini");
    ASSERT_TRUE(frame->skin);
    const SkinElement* marker = frame->skin->FindButton(skinnames::main_skin::kPagePosition);
    ASSERT_NE(marker, nullptr);
    const QRect page = RectOf(marker->OriginalRect);
    // The marker must lie wholly inside the frame's picture, or a page put there would be cut off.
    EXPECT_TRUE(
        QRect(QPoint(0, 0), test::SkinProbe(*frame->skin).NormalPicture().size()).contains(page));
    for (const KnownSkin& known : KnownSkins()) {
        if (known.kind != KnownSkinKind::Page) continue;
        const auto loaded = Load(known.file);
        ASSERT_TRUE(loaded->skin) << known.file;
        // A page must match the marker exactly: a smaller one would leave a strip of the frame
        // visible, a larger one would cover what is beside it.
        EXPECT_EQ(test::SkinProbe(*loaded->skin).NormalPicture().size(), page.size()) << known.file;
    }
}

// White is transparent: the rounded corners are cut, edges and inside are kept.
TEST(GeneratedSkins, MasksCutOnlyTheRoundCorners) {
    for (const KnownSkin& known : KnownSkins()) {
        // Pages have no mask, so there is nothing to build a region from.
        if (known.kind == KnownSkinKind::Page) continue;
        const auto loaded = Load(known.file);
        ASSERT_TRUE(loaded->skin);
        const QImage mask(
            QString::fromStdString(test::SkinProbe(*loaded->skin).MaskFile().string()));
        const QRegion region = BuildMaskRegion(mask, kWhite);
        const int w = mask.width();
        const int h = mask.height();
        // The last pixel is at w - 1 and h - 1; a point at w or h lies outside the mask and would
        // pass this check without testing anything.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
            EXPECT_FALSE(region.contains(corner)) << known.file;
        }
        // The middle of each edge and of the whole picture must remain, which catches a mask that
        // is cut along a side or is white throughout.
        for (const QPoint kept : {QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2),
                                  QPoint(w / 2, h - 1), QPoint(w / 2, h / 2)}) {
            EXPECT_TRUE(region.contains(kept)) << known.file;
        }
    }
}

TEST(GeneratedSkins, SwatchesShowTheirColourInsideTheirRing) {
    const auto loaded = Load("skin_color_control.ini");
    ASSERT_TRUE(loaded->skin);
    Skin& skin = *loaded->skin;
    const SkinColor orange = MakeSkinColor(255, 120, 0);
    for (std::string_view name : {"DPIColor1", "UserDef9", "current color"}) {
        // The element is made a swatch before it gets its colour, and the composition is read only
        // after both calls.
        skin.MakeSwatch(name);
        skin.SetButtonColor(name, orange);
        const QRect area = RectOf(skin.FindButton(name)->OriginalRect);
        EXPECT_EQ(skin.Composition().pixelColor(area.center()), ToQColor(orange)) << name;
        // One pixel in from the left edge, at half height, is on the ring. If the fill covered the
        // whole rectangle, this pixel would be orange too.
        EXPECT_NE(skin.Composition().pixelColor(area.left() + 1, area.center().y()),
                  ToQColor(orange))
            << name << ": the ring must stay";
    }
}

// The pages' sliders: the DPI sliders use the up thumb, the others the down thumb.
TEST(GeneratedSkins, SlidersTakeTheirThumbsAndReachBothEnds) {
    const auto loaded = Load("skin_sensitivity.ini");
    ASSERT_TRUE(loaded->skin);
    Skin& skin = *loaded->skin;
    struct Slider {
        std::string_view name;
        int min;
        int max;
        bool flip;
    };
    // The ranges start below, at and above zero, so a position must be measured from the minimum:
    // for -5 to 5, the value -5 belongs at the left end and 5 at the right.
    const Slider sliders[] = {
        {"DPI1", 0, 5, false},
        {"DPI6", 0, 5, false},
        {"Slider Pointer Speed", -5, 5, true},
        {"Slider Double Click Speed", 0, 10, true},
        {"Scroll speed", 1, 10, true},
    };
    for (const Slider& s : sliders) {
        // Starting at the minimum puts the thumb at the left end, which is read before the slider
        // is moved.
        skin.InitSlider(s.name, {.minimum = s.min,
                                 .maximum = s.max,
                                 .position = s.min,
                                 .thumb = s.flip ? SliderThumb::Flipped : SliderThumb::Standard});
        const SkinElement* button = skin.FindButton(s.name);
        ASSERT_NE(button, nullptr) << s.name;
        const QRect track = RectOf(button->Slider()->TrackArea.rect);
        const QRect atMin = RectOf(button->Slider()->ThumbArea.rect);
        // An empty thumb area means the thumb found no room in the track. Comparing its edges
        // would then say nothing, so the test stops.
        ASSERT_FALSE(atMin.isEmpty()) << s.name << ": the thumb does not fit";
        EXPECT_EQ(atMin.left(), track.left()) << s.name;
        skin.SetSliderPosition(s.name, s.max);
        // The area is read again after the move, because atMin is a copy taken at the old
        // position.
        const QRect atMax = RectOf(button->Slider()->ThumbArea.rect);
        // Both values come from QRect::right(), which is the last pixel inside, so equal values
        // mean the thumb ends flush with the track.
        EXPECT_EQ(atMax.right(), track.right()) << s.name;
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(test::SkinProbe(skin).ThumbPicture(i).isNull()) << i;
        // Pure magenta is the key colour of each thumb picture.
        EXPECT_EQ(test::SkinProbe(skin).ThumbKeyColor(i), MakeSkinColor(255, 0, 255)) << i;
    }
}

TEST(GeneratedSkins, ModelPicturesCoverTheirElements) {
    const std::pair<std::string_view, const char*> pictures[] = {{"MouseImage", "P21_Mouse.png"},
                                                                 {"WebImage", "P21_Web.png"},
                                                                 {"HintImage", "P21_Hint.png"}};
    for (const auto& [element, file] : pictures) {
        const QImage picture(QString::fromStdString((SetFolder() / file).string()));
        ASSERT_FALSE(picture.isNull()) << file;
        EXPECT_FALSE(picture.isGrayscale()) << file;
        for (const KnownSkin& known : KnownSkins()) {
            const auto loaded = Load(known.file);
            const SkinElement* button = loaded->skin ? loaded->skin->FindButton(element) : nullptr;
            // Many skins do not have the element and are passed over. A skin that did not load is
            // passed over too; KnownSkinTest reports that.
            if (!button) continue;
            const QRect area = RectOf(button->OriginalRect);
            // The picture may be larger than the element but not smaller in either direction, or
            // part of the element would stay uncovered.
            EXPECT_LE(area.width(), picture.width()) << known.file << ": " << element;
            EXPECT_LE(area.height(), picture.height()) << known.file << ": " << element;
        }
    }
}

TEST(GeneratedSkins, TrayIconsHoldEverySizeWithTransparency) {
    // The index follows the order of the file list: 0 connected, 1 unplugged, 2 low battery. The
    // comparisons at the end rely on it.
    QImage largest[3];
    QImage smallest[3];
    int index = 0;
    for (const char* file : {"Icon.ico", "IconUnplug.ico", "IconLow.ico"}) {
        QImageReader reader(QString::fromStdString((ProgramFolder() / file).string()), "ico");
        ASSERT_EQ(reader.imageCount(), 4) << file;
        std::set<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            // An icon file holds several images, and read() takes the current one, so each is
            // selected first.
            ASSERT_TRUE(reader.jumpToImage(i));
            // One common format gives each pixel an alpha value and lets images from different
            // files be compared.
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(image.isNull()) << file;
            EXPECT_EQ(image.width(), image.height()) << file;
            sizes.insert(image.width());
            // The corner must be fully transparent and the centre fully opaque, at each size.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << file << " " << image.width();
            EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << file;
            if (image.width() == 48) largest[index] = image;
            if (image.width() == 16) smallest[index] = image;
        }
        // Four images with these four different widths mean that each size occurs exactly once.
        EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48})) << file;
        ++index;
    }
    // Connected and unplugged are compared at 48 pixels only, while the low battery icon must
    // differ from both at 16 as well.
    EXPECT_NE(largest[0], largest[1]) << "connected and unplugged must differ";
    // The low battery shows down to the smallest size.
    for (const QImage* pictures : {largest, smallest}) {
        EXPECT_NE(pictures[2], pictures[0]) << "low battery and connected must differ";
        EXPECT_NE(pictures[2], pictures[1]) << "low battery and unplugged must differ";
    }
}

// Every set is drawn from the same descriptions as the English one: the same
// files, elements and pictures' sizes, only the words differ, and they show.
TEST(GeneratedSkins, EverySetHasTheEnglishLayoutInItsOwnWords) {
    std::set<fs::path> english;
    for (const auto& file : fs::directory_iterator(SkinsFolder())) {
        // The folder also contains the subfolders of the other sets, so only regular files count
        // as English ones.
        if (file.is_regular_file()) english.insert(file.path().filename());
    }
    for (const char* set : {"de", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(set);
        std::set<fs::path> files;
        for (const auto& file : fs::directory_iterator(SkinsFolder() / set))
            files.insert(file.path().filename());
        // Equal sets of names fail on a missing file as well as on an extra one, also on a
        // subfolder inside the set.
        EXPECT_EQ(files, english);
        for (const KnownSkin& known : KnownSkins()) {
            const auto ours = LoadSkinDefinition(SkinsFolder() / set / known.file);
            const auto theirs = LoadSkinDefinition(SkinsFolder() / known.file);
            ASSERT_TRUE(ours && theirs) << known.file;
            // Equal counts are required before the loop, since the index of ours is used on theirs
            // as well.
            ASSERT_EQ(ours->elements.size(), theirs->elements.size()) << known.file;
            for (std::size_t i = 0; i < ours->elements.size(); ++i) {
                const ElementDefinition& a = ours->elements[i];
                const ElementDefinition& b = theirs->elements[i];
                // Elements are compared by position in the file, so a changed order fails even
                // when names and areas are the same.
                EXPECT_EQ(std::tie(a.name, a.x, a.y, a.w, a.h, a.dx, a.dy),
                          std::tie(b.name, b.x, b.y, b.w, b.h, b.dx, b.dy))
                    << known.file;
            }
            // Each skin paints words, so its Normal picture is not the English one.
            const QImage normal(
                QString::fromStdString((SkinsFolder() / set / ours->normal).string()));
            const QImage englishNormal(
                QString::fromStdString((SkinsFolder() / theirs->normal).string()));
            EXPECT_EQ(normal.size(), englishNormal.size()) << known.file;
            // Two pictures that both failed to load would be equal, so this check fails for them
            // instead of passing unnoticed.
            EXPECT_NE(normal, englishNormal) << known.file;
            // A skin whose English title is empty may have an empty title here too: the "-" takes
            // its place in the comparison. When there is an English title, this set must have a
            // different one.
            EXPECT_NE(ours->title, theirs->title.empty() ? "-" : theirs->title) << known.file;
        }
    }
}

}  // namespace
}  // namespace vornex
