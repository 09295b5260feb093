#include <gtest/gtest.h>

#include <QWidget>

#include "SkinFixture.h"
#include "skin/Skin.h"
#include "skin/SkinView.h"
#include "support/SkinProbe.h"

namespace vornex {
namespace {

using test::kDisableColor;
using test::kDownColor;
using test::kOverColor;
using test::Solid;

const std::vector<std::string> kElements = {
    "Toggle,10,10,20,20",  "Label,40,10,30,12",   "Sheared,80,10,20,16,6,2", "Spin,10,40,50,20",
    "Slider,70,40,100,10", "Swatch,10,70,20,20",  "Owner,40,70,20,20",       "Partner,70,70,30,20",
    "Model,110,70,20,20",  "Hidden,150,70,20,20", "Hidden2,175,70,20,20",
};

// The same calls on every skin: one of each kind of element and state.
void Prepare(Skin& skin, const std::filesystem::path& folder) {
    skin.MakeToggle("Toggle", 0);
    skin.SetButtonChecked("Toggle", true);
    skin.SetTextFont("Label", "text", {.Size = 8, .Color = 0}, {.disable = true});
    skin.SetButtonChecked("Sheared", true);
    skin.InitSpin("Spin", {.minimum = 0, .maximum = 9, .value = 4});
    skin.InitSlider("Slider",
                    {.minimum = 0, .maximum = 10, .position = 6, .thumb = SliderThumb::None});
    skin.MakeSwatch("Swatch");
    skin.SetButtonColor("Swatch", 0x00FF00FF);
    skin.LinkButton("Owner", "Partner", PartnerDisplay::Hidden);
    skin.SetButtonPictures("Model", folder, {"model.bmp", "model.bmp", "model.bmp", {}},
                           PictureOrigin::FileCorner);
    skin.SetButtonVisible("Model", false);
    skin.SetButtonVisible("Hidden", false);
    skin.SetButtonVisible("Hidden2", false);
    skin.PaintAll();
}

class PicturesHeldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WritePicture(fixture.folder, "model.bmp", Solid(20, 20, Qt::yellow));
        skin = fixture.Create();
        Prepare(*skin, fixture.folder.path());
        reference = fixture.Create();
        Prepare(*reference, fixture.folder.path());
    }

    test::SkinFixture fixture{kElements, 200, 100};
    std::unique_ptr<Skin> skin;
    std::unique_ptr<Skin> reference;  // never lets go of its pictures
};

TEST_F(PicturesHeldTest, ReleasedSkinsHoldNoPictureAndKeepTheirSize) {
    skin->ReleasePictures();
    EXPECT_FALSE(test::SkinProbe(*skin).PicturesHeld());
    EXPECT_TRUE(skin->Composition().isNull());
    EXPECT_TRUE(test::SkinProbe::Shown(*skin->View()).isNull());
    EXPECT_TRUE(test::SkinProbe(*skin).NormalPicture().isNull());
    EXPECT_EQ(skin->View()->size(), QSize(200, 100));
    // Painting waits; the elements still change.
    skin->SetButtonChecked("Toggle", false);
    skin->SetButtonText("Label", "other");
    EXPECT_TRUE(skin->Composition().isNull());
    EXPECT_FALSE(test::SkinProbe(*skin).Dirty());
    EXPECT_FALSE(skin->IsButtonChecked("Toggle"));
}

// What comes back is what a skin that never let go shows, including the
// changes made while released and the copied-in pictures.
TEST_F(PicturesHeldTest, RestoringShowsWhatASkinThatKeptThemShows) {
    skin->ReleasePictures();
    skin->SetButtonChecked("Toggle", false);
    skin->SetSpinValue("Spin", 7, {});
    skin->SetButtonEnabled("Swatch", false);
    reference->SetButtonChecked("Toggle", false);
    reference->SetSpinValue("Spin", 7, {});
    reference->SetButtonEnabled("Swatch", false);
    ASSERT_TRUE(skin->RestorePictures());
    EXPECT_TRUE(test::SkinProbe(*skin).PicturesHeld());
    EXPECT_EQ(skin->Composition(), reference->Composition());
    EXPECT_EQ(test::SkinProbe::Shown(*skin->View()), reference->Composition());
    EXPECT_EQ(skin->Composition().pixelColor(115, 75), QColor(Qt::yellow));
    EXPECT_EQ(skin->Composition().pixelColor(15, 75), kDisableColor);
    EXPECT_TRUE(skin->RestorePictures());  // held: nothing to do
}

// After a restore only the areas the elements paint from are kept: every look
// of every element still paints as with the whole pictures.
TEST_F(PicturesHeldTest, TheKeptAreasPaintEveryLook) {
    skin->ReleasePictures();
    ASSERT_TRUE(skin->RestorePictures());
    EXPECT_TRUE(test::SkinProbe(*skin).NormalPicture().isNull());  // areas only
    for (Skin* s : {skin.get(), reference.get()}) {
        s->Pointer().Track(45, 75, false, true);  // hover over the partner's owner
        s->SetButtonChecked("Sheared", false);
        s->SetSpinValue("Spin", 2, {});
        s->SetSliderPosition("Slider", 3);
        s->SetButtonEnabled("Toggle", false);
        s->SetButtonChecked("Toggle", false);
    }
    EXPECT_EQ(skin->Composition().pixelColor(75, 75), kOverColor);  // the partner
    EXPECT_EQ(skin->Composition().pixelColor(15, 15), kDisableColor);
    EXPECT_EQ(skin->Composition(), reference->Composition());
}

// An element shown, or a partner linked, after the restore paints from areas
// that were not kept: the skin reads its pictures again.
TEST_F(PicturesHeldTest, ElementsShownOrLinkedLaterPaintFromTheirOwnLooks) {
    skin->ReleasePictures();
    ASSERT_TRUE(skin->RestorePictures());
    for (Skin* s : {skin.get(), reference.get()}) {
        s->SetButtonChecked("Hidden", true);
        s->SetButtonVisible("Hidden", true);
        s->SetButtonChecked("Label", true);
        s->LinkButton("Label", "Hidden2", PartnerDisplay::Hidden);
        s->PaintAll();
    }
    EXPECT_EQ(skin->Composition().pixelColor(155, 75), kDownColor);
    EXPECT_EQ(skin->Composition().pixelColor(180, 75), kDownColor);  // the label's look
    EXPECT_EQ(skin->Composition(), reference->Composition());
}

TEST_F(PicturesHeldTest, APictureThatCannotBeReadAnyMoreLeavesThemReleased) {
    skin->ReleasePictures();
    fixture.folder.Write("over.bmp", "BM broken");
    const Status restored = skin->RestorePictures();
    ASSERT_FALSE(restored);
    EXPECT_NE(restored.Reason().find("over.bmp"), std::string::npos) << restored.Reason();
    EXPECT_FALSE(test::SkinProbe(*skin).PicturesHeld());
    skin->SetButtonChecked("Toggle", false);
    skin->PaintAll();
    EXPECT_TRUE(skin->Composition().isNull());
    EXPECT_EQ(skin->View()->size(), QSize(200, 100));
}

}  // namespace
}  // namespace vornex
