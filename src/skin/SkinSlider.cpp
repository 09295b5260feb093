/*
 * Sets up the sliders of a skin and changes their values. InitSlider turns a named element into a
 * slider, choosing its thumb picture and its track and thumb areas from the element's shape, and
 * ends in SetSliderValue. That method is the shared way to store a position: it keeps the range
 * and moves the thumb unless the pointer holds it.
 */
#include "skin/Skin.h"
#include "skin/SliderGeometry.h"

namespace vornex {

QSize Skin::ThumbSize(int thumbIndex) const {
    // Each thumb has two entries in unitThumbs_, and the first gives the size: index 3 reads entry
    // 6.
    return unitThumbs_[thumbIndex * 2].size();
}

void Skin::InitSlider(std::string_view name, const SliderOptions& options) {
    SkinElement* button = FindButton(name);
    if (!button) return;
    SettleHeldFit(*button);
    const SkinRect track = button->MainArea.rect;
    const bool wide = track.Width() >= track.Height();
    const bool flip = options.thumb == SliderThumb::Flipped;
    const bool hasThumb = options.thumb != SliderThumb::None;
    // A slider made again keeps the part holding the pointer.
    if (!button->Slider()) button->Parts.emplace<SliderParts>();
    SliderParts& slider = *button->Slider();
    // Indexes 0 and 1 are the plain and flipped thumbs of a horizontal slider, 2 and 3 those of a
    // vertical one. A square track counts as horizontal, here and in Vertical below.
    slider.ThumbIndex = wide ? (flip ? 1 : 0) : (flip ? 3 : 2);
    const QSize thumb = ThumbSize(slider.ThumbIndex);
    slider.Min = options.minimum;
    slider.Max = options.maximum;
    slider.Reversed = options.reversed;
    slider.HasThumb = hasThumb;
    slider.Vertical = track.Height() > track.Width();
    slider.TrackArea = HotArea{track};
    slider.ThumbArea = HotArea{};
    if (!hasThumb) {
        // Without a thumb the whole track acts as one, so a press anywhere on it starts a drag.
        slider.ThumbArea.rect = track;
    } else if (!thumb.isEmpty()) {
        // The thumb may be as thick as the track but no thicker: on a 100 by 20 track a 30 by 20
        // thumb fits and a 30 by 21 one leaves the thumb area empty.
        const bool fits =
            slider.Vertical ? thumb.width() <= track.Width() && thumb.height() / 2 < track.Height()
                            : thumb.width() / 2 < track.Width() && thumb.height() <= track.Height();
        if (fits) {
            slider.ThumbArea.rect = {track.left, track.top, track.left + thumb.width(),
                                     track.top + thumb.height()};
        }
    }
    // Taken before SetSliderValue places the thumb, so it is the starting corner and not that of
    // the current position.
    slider.FillPoint = QPoint(slider.ThumbArea.rect.left, slider.ThumbArea.rect.top);
    SetSliderValue(slider, options.position);
}

void Skin::SetSliderValue(SliderParts& slider, int position) {
    // A position of 120 in a range of 0 to 100 is stored as 100.
    if (position < slider.Min) position = slider.Min;
    if (position > slider.Max) position = slider.Max;
    slider.Position = position;
    if (!slider.ThumbArea.Captured) PlaceThumb(slider);  // the user is dragging it
}

void Skin::SetSliderPosition(std::string_view name, int position) {
    SkinElement* button = FindButton(name);
    if (!button) return;
    if (SliderParts* slider = button->Slider()) SetSliderValue(*slider, position);
    PaintAndShow(*button);
}

void Skin::PlaceThumb(SliderParts& slider) {
    PlaceSliderThumb(slider, ThumbSize(slider.ThumbIndex));
}

}  // namespace vornex
