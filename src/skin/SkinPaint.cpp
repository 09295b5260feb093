#include <algorithm>

#include "skin/PictureOps.h"
#include "skin/Skin.h"
#include "skin/SkinText.h"

namespace vornex {

const AreaPicture& Skin::PictureFor(const SkinElement& button, const HotArea& area) const {
    if (button.Checked) return down_;
    if (!button.Enabled) return disable_.isNull() ? normal_ : disable_;
    if (area.Hover) return area.Pressed ? down_ : over_;
    return normal_;
}

// Follows the main area, also for spinners and sliders.
const SkinFont& Skin::FontFor(const SkinElement& button) const {
    if (button.Checked) return button.DownFont;
    if (!button.Enabled || !button.MainArea.Hover) return button.NormalFont;
    return button.MainArea.Pressed ? button.DownFont : button.OverFont;
}

QFont Skin::TextFont(const SkinFont& font) const {
    return MakeSkinFont(fontFamily_, font);
}

void Skin::DrawText(const SkinElement& textOwner, const SkinFont& font) {
    if (textOwner.Text.isEmpty()) return;
    // The box may reach beyond the element's rectangles, so it joins the flush.
    if (textOwner.Kind == ButtonKind::Spin) {
        dirtyArea_ |= DrawSkinText(composition_, TextFont(font), font.Color, textOwner.Text,
                                   textOwner.SpinTextArea.rect, {TextPlacement::Spinner});
        return;
    }
    dirtyArea_ |=
        DrawSkinText(composition_, TextFont(font), font.Color, textOwner.Text, textOwner.TextRect,
                     {TextPlacement::Element, textOwner.Align, textOwner.Wrap});
}

void Skin::PaintSpin(const SkinElement& button) {
    normal_.CopyTo(composition_, button.SpinTextArea.rect);
    PictureFor(button, button.SpinUpArea).CopyTo(composition_, button.SpinUpArea.rect);
    PictureFor(button, button.SpinDownArea).CopyTo(composition_, button.SpinDownArea.rect);
}

void Skin::PaintSlider(const SkinElement& button) {
    const SkinRect& track = button.TrackArea.rect;
    const SkinRect& thumb = button.ThumbArea.rect;
    normal_.CopyTo(composition_, track);
    SkinRect filled = track;
    if (button.Vertical) {
        filled.bottom = button.HasThumb ? thumb.top + thumb.Height() / 2 : button.FillPoint.y();
    } else {
        filled.right = button.HasThumb ? thumb.left + thumb.Width() / 2 : button.FillPoint.x();
    }
    down_.CopyTo(composition_, filled);
    if (!button.HasThumb || thumb.IsEmpty()) return;
    const int index = button.ThumbIndex * 2 + (button.Enabled ? 0 : 1);
    DrawKeyed(composition_, thumbs_[index], thumb, thumbKeys_[index]);
}

void Skin::PaintPartner(const SkinElement& button) {
    if (button.PartnerRect.IsEmpty()) return;
    const AreaPicture* picture = &over_;
    if (button.Checked) {
        picture = &down_;
    } else if (!button.Enabled || !button.MainArea.Hover) {
        picture = &normal_;
    } else if (button.MainArea.Pressed) {
        picture = &down_;
    }
    picture->CopyTo(composition_, button.PartnerRect);
    if (const SkinElement* partner = FindButton(button.PartnerName)) {
        DrawText(*partner, FontFor(button));
    }
}

namespace {

QRect ToQRect(const SkinRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

}  // namespace

// Everything PaintButton may write: every copy, text and fill is clipped to one
// of these rectangles. A sheared copy spans its shear, give or take a rounding.
QRect Skin::PaintedArea(const SkinElement& button) const {
    const SkinRect& original = button.OriginalRect;
    QRect area(QPoint(std::min(original.left, original.left + button.ShearX) - 1,
                      original.top + button.ShearY),
               QPoint(std::max(original.right, original.right + button.ShearX) + 1,
                      original.bottom + button.ShearY));
    for (const SkinRect* rect :
         {&button.MainArea.rect, &button.TextRect, &button.SpinTextArea.rect,
          &button.SpinUpArea.rect, &button.SpinDownArea.rect, &button.TrackArea.rect,
          &button.ThumbArea.rect, &button.PartnerRect}) {
        if (!rect->IsEmpty()) area |= ToQRect(*rect);
    }
    if (const SkinElement* partner = FindButton(button.PartnerName)) {
        area |= ToQRect(partner->TextRect);
    }
    return area;
}

void Skin::PaintButton(SkinElement& button) {
    if (!button.Visible || !picturesHeld_) return;
    if (button.Kind == ButtonKind::Spin) {
        PaintSpin(button);
    } else if (button.Kind == ButtonKind::Slider) {
        PaintSlider(button);
    } else {
        PictureFor(button, button.MainArea)
            .CopyTo(composition_, button.OriginalRect, button.ShearX, button.ShearY);
    }
    DrawText(button, FontFor(button));
    if (button.Kind == ButtonKind::Swatch)
        FillNearWhite(composition_, button.MainArea.rect, button.Color);
    PaintPartner(button);
    dirty_ = true;
    dirtyArea_ |= PaintedArea(button);
}

void Skin::PaintAndShow(SkinElement& button) {
    PaintButton(button);
    Flush(false);
}

void Skin::PaintAll() {
    if (!picturesHeld_) return;
    for (const auto& button : buttons_)
        PaintButton(*button);
    Flush(true);
}

}  // namespace vornex
