#pragma once

#include <QImage>
#include <QPoint>
#include <filesystem>

#include "skin/Skin.h"
#include "skin/SkinMessage.h"
#include "skin/SkinView.h"

namespace vornex::test {

// What a test may look at inside a skin beyond what its users see: the state
// pictures as held, the pointer's capture and drag, painting one element.
class SkinProbe {
  public:
    explicit SkinProbe(const Skin& skin) : skin_(skin) {}

    [[nodiscard]] const QImage& NormalPicture() const { return skin_.normal_.Whole(); }
    [[nodiscard]] const QImage& OverPicture() const { return skin_.over_.Whole(); }
    [[nodiscard]] const QImage& DownPicture() const { return skin_.down_.Whole(); }
    [[nodiscard]] const QImage& DisablePicture() const { return skin_.disable_.Whole(); }
    [[nodiscard]] const QImage& ThumbPicture(int index) const { return skin_.thumbs_[index]; }
    [[nodiscard]] SkinColor ThumbKeyColor(int index) const { return skin_.thumbKeys_[index]; }
    [[nodiscard]] const std::filesystem::path& MaskFile() const { return skin_.maskFile_; }
    [[nodiscard]] bool PicturesHeld() const { return skin_.picturesHeld_; }
    [[nodiscard]] bool Dirty() const { return skin_.dirty_; }
    static void PaintButton(Skin& skin, SkinElement& button) { skin.PaintButton(button); }
    // As if the skin's window now showed on a screen of `ratio`.
    static void ShowAtRatio(Skin& skin, qreal ratio) { skin.MatchRatio(ratio); }

    [[nodiscard]] SkinElement* CapturedButton() const { return skin_.pointer_.capturedButton_; }
    [[nodiscard]] bool Dragging() const { return skin_.pointer_.dragging_; }
    [[nodiscard]] QPoint DragOrigin() const { return skin_.pointer_.dragOrigin_; }
    [[nodiscard]] bool HoverTimerActive() const { return skin_.pointer_.hoverTimer_.isActive(); }

    // What a view shows.
    static const QImage& Shown(const SkinView& view) { return view.picture_; }
    // The skin a message box shows, or nullptr between showings.
    static Skin* MessageSkin(const SkinMessageBox& box) { return box.messageSkin_.get(); }

  private:
    const Skin& skin_;
};

}  // namespace vornex::test
