/*
 * Paints elements into the shared composition_ from the pictures of the normal, over, down and
 * disabled states. PaintButton does the work for one element: it copies the picture its state
 * calls for, draws text and extras over it, and adds what it touched to dirtyArea_. PaintAndShow
 * flushes after one element, PaintAll once after all of them. Hidden elements are skipped, and
 * nothing is painted while the pictures are not held.
 */
#include <algorithm>

#include "skin/PictureOps.h"
#include "skin/PictureScale.h"
#include "skin/Skin.h"
#include "skin/SkinText.h"

namespace vornex {

// The order of the tests is the priority: a checked element shows the down picture even when
// disabled. Checked and Enabled come from the element, Hover and Pressed from the given area, so
// the two buttons of a spinner light up separately. An area pressed but not hovered looks normal.
const AreaPicture& Skin::PictureFor(const SkinElement& button, const HotArea& area) const {
    if (button.Checked) return down_;
    if (!button.Enabled) return disable_.isNull() ? normal_ : disable_;
    if (area.Hover) return area.Pressed ? down_ : over_;
    return normal_;
}

// Follows the main area, also for spinners and sliders.
const SkinFont& Skin::FontFor(const SkinElement& button) const {
    return FontInStateOf(button, button);
}

// A partner's text lights up with its element but keeps its own size and
// style: in the element's font, a label drawn by its button took the button's
// size until it was painted by itself again.
const SkinFont& Skin::FontInStateOf(const SkinElement& textOwner, const SkinElement& button) {
    if (button.Checked) return textOwner.DownFont;
    if (!button.Enabled || !button.MainArea.Hover) return textOwner.NormalFont;
    return button.MainArea.Pressed ? textOwner.DownFont : textOwner.OverFont;
}

QFont Skin::TextFont(const SkinFont& font) const {
    return MakeSkinFont(fontFamily_, font);
}

void Skin::DrawText(const SkinElement& textOwner, const SkinFont& font) {
    if (textOwner.Text.isEmpty()) return;
    // The box may reach beyond the element's rectangles, so it joins the flush.
    if (const SpinParts* spin = textOwner.Spin()) {
        dirtyArea_ |= DrawSkinText(composition_, TextFont(font), font.Color, textOwner.Text,
                                   spin->TextArea.rect, {TextPlacement::Spinner});
        return;
    }
    dirtyArea_ |=
        DrawSkinText(composition_, TextFont(font), font.Color, textOwner.Text, textOwner.TextRect,
                     {TextPlacement::Element, textOwner.Align, textOwner.Wrap});
}

void Skin::PaintSpin(const SkinElement& button, const SpinParts& spin) {
    // The text area takes the normal picture in every state; this also wipes the old number before
    // DrawText puts the new one there.
    normal_.CopyTo(composition_, spin.TextArea.rect);
    PictureFor(button, spin.UpArea).CopyTo(composition_, spin.UpArea.rect);
    PictureFor(button, spin.DownArea).CopyTo(composition_, spin.DownArea.rect);
}

void Skin::PaintSlider(const SkinElement& button, const SliderParts& slider) {
    const SkinRect& track = slider.TrackArea.rect;
    const SkinRect& thumb = slider.ThumbArea.rect;
    normal_.CopyTo(composition_, track);
    // The track is first copied whole in its normal look, then its start is covered with the down
    // picture up to the middle of the thumb. A vertical thumb with top 40 and height 10 fills down
    // to 45; without a thumb, FillPoint is the end.
    SkinRect filled = track;
    if (slider.Vertical) {
        filled.bottom = slider.HasThumb ? thumb.top + thumb.Height() / 2 : slider.FillPoint.y();
    } else {
        filled.right = slider.HasThumb ? thumb.left + thumb.Width() / 2 : slider.FillPoint.x();
    }
    down_.CopyTo(composition_, filled);
    if (!slider.HasThumb || thumb.IsEmpty()) return;
    // Thumbs lie in pairs, enabled before disabled: ThumbIndex 1 gives 2 when enabled and 3 when
    // disabled. The keys in thumbKeys_ follow the same order.
    const int index = slider.ThumbIndex * 2 + (button.Enabled ? 0 : 1);
    DrawKeyed(composition_, thumbs_[index], ScaledRect(thumb, scale_), thumbKeys_[index]);
}

// The picture follows the state of the linking element, not the partner's own. Unlike PictureFor,
// a disabled element gives the normal picture here, never the disabled one.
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
        DrawText(*partner, FontInStateOf(*partner, button));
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
    // Spans the place both with and without the horizontal shear, plus one pixel each side. An
    // original of 10..50 with ShearX -5 gives x 4..51. ShearY moves top and bottom alike.
    QRect area(QPoint(std::min(original.left, original.left + button.ShearX) - 1,
                      original.top + button.ShearY),
               QPoint(std::max(original.right, original.right + button.ShearX) + 1,
                      original.bottom + button.ShearY));
    for (const SkinRect* rect : {&button.MainArea.rect, &button.TextRect, &button.PartnerRect}) {
        if (!rect->IsEmpty()) area |= ToQRect(*rect);
    }
    for (const SkinRect& part : button.PartRects(ThumbPart::Included)) {
        if (!part.IsEmpty()) area |= ToQRect(part);
    }
    if (const SkinElement* partner = FindButton(button.PartnerName)) {
        area |= ToQRect(partner->TextRect);
    }
    return area;
}

void Skin::PaintButton(SkinElement& button) {
    if (!button.Visible || !picturesHeld_) return;
    const SwatchParts* swatch = std::get_if<SwatchParts>(&button.Parts);
    if (const SpinParts* spin = button.Spin()) {
        PaintSpin(button, *spin);
    } else if (const SliderParts* slider = button.Slider()) {
        PaintSlider(button, *slider);
    } else {
        PictureFor(button, button.MainArea)
            .CopyTo(composition_, button.OriginalRect, button.ShearX, button.ShearY);
    }
    // Text goes on after the picture, which would cover it. A swatch's colour is filled in after
    // the text, and the partner comes last, over anything of this element that reaches into its
    // rectangle.
    DrawText(button, FontFor(button));
    if (swatch)
        FillNearWhite(composition_, ScaledRect(button.MainArea.rect, scale_), swatch->Color);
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
    // Where elements overlap, the later one in buttons_ ends up on top.
    for (const auto& button : buttons_)
        PaintButton(*button);
    Flush(true);
}

}  // namespace vornex
