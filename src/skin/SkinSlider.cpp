#include <algorithm>

#include "skin/Skin.h"

namespace vornex {

QSize Skin::ThumbSize(int thumbIndex) const {
    return thumbs_[thumbIndex * 2].size();
}

void Skin::InitSlider(std::string_view name, const SliderOptions& options) {
    SkinElement* button = FindButton(name);
    if (!button) return;
    const SkinRect track = button->MainArea.rect;
    const bool wide = track.Width() >= track.Height();
    const bool flip = options.thumb == SliderThumb::Flipped;
    const bool hasThumb = options.thumb != SliderThumb::None;
    button->ThumbIndex = wide ? (flip ? 1 : 0) : (flip ? 3 : 2);
    const QSize thumb = ThumbSize(button->ThumbIndex);
    button->Kind = ButtonKind::Slider;
    button->SliderMin = options.minimum;
    button->SliderMax = options.maximum;
    button->Reversed = options.reversed;
    button->HasThumb = hasThumb;
    button->Vertical = track.Height() > track.Width();
    button->TrackArea = HotArea{track};
    button->ThumbArea = HotArea{};
    if (!hasThumb) {
        button->ThumbArea.rect = track;
    } else if (!thumb.isEmpty()) {
        const bool fits =
            button->Vertical
                ? thumb.width() <= track.Width() && thumb.height() / 2 < track.Height()
                : thumb.width() / 2 < track.Width() && thumb.height() <= track.Height();
        if (fits) {
            button->ThumbArea.rect = {track.left, track.top, track.left + thumb.width(),
                                      track.top + thumb.height()};
        }
    }
    button->FillPoint = QPoint(button->ThumbArea.rect.left, button->ThumbArea.rect.top);
    SetSliderValue(*button, options.position);
}

void Skin::SetSliderValue(SkinElement& button, int position) {
    if (position < button.SliderMin) position = button.SliderMin;
    if (position > button.SliderMax) position = button.SliderMax;
    button.SliderPosition = position;
    if (!button.ThumbArea.Captured) PlaceThumb(button);  // the user is dragging it
}

void Skin::SetSliderPosition(std::string_view name, int position) {
    SkinElement* button = FindButton(name);
    if (!button) return;
    if (button->Kind == ButtonKind::Slider) SetSliderValue(*button, position);
    PaintAndShow(*button);
}

void Skin::PlaceThumb(SkinElement& button) {
    const SkinRect& track = button.TrackArea.rect;
    SkinRect& thumb = button.ThumbArea.rect;
    const int range = button.SliderMax - button.SliderMin;
    if (thumb.IsEmpty() || range <= 0) {
        thumb = {};
        return;
    }
    // Offset from the minimum's end; reversed sliders count from the maximum.
    const int offset = button.Reversed ? button.SliderMax - button.SliderPosition
                                       : button.SliderPosition - button.SliderMin;
    const QSize size = button.HasThumb ? ThumbSize(button.ThumbIndex) : QSize(0, 0);
    const int free =
        button.Vertical ? track.Height() - size.height() : track.Width() - size.width();
    const float scale = static_cast<float>(free) / static_cast<float>(range);
    const int r = RoundScaled(offset, scale);
    const QPoint topLeft = button.Vertical ? QPoint(track.left, track.bottom - size.height() - r)
                                           : QPoint(track.left + r, thumb.top);
    button.FillPoint = topLeft;
    if (button.HasThumb) {
        thumb = {topLeft.x(), topLeft.y(), topLeft.x() + size.width(), topLeft.y() + size.height()};
    }
}

int Skin::ValueAt(const SkinElement& button, int x, int y) const {
    const SkinRect& track = button.TrackArea.rect;
    const int length = button.Vertical ? track.Height() : track.Width();
    const int d = button.Vertical ? track.bottom - std::clamp(y, track.top, track.bottom)
                                  : std::clamp(x, track.left, track.right) - track.left;
    const float scale =
        static_cast<float>(button.SliderMax - button.SliderMin) / static_cast<float>(length);
    const int m = RoundScaled(d, scale);
    return button.Reversed ? button.SliderMax - m : button.SliderMin + m;
}

bool Skin::ValueChangesAt(const SkinElement& button, int x, int y) const {
    const SkinRect& track = button.TrackArea.rect;
    if (button.SliderMax <= button.SliderMin || track.IsEmpty()) return false;
    return ValueAt(button, x, y) != button.SliderPosition;
}

bool Skin::TakeValueAt(SkinElement& button, int x, int y) {
    if (!ValueChangesAt(button, x, y)) return false;
    SetSliderValue(button, ValueAt(button, x, y));
    return true;
}

void Skin::DragThumb(SkinElement& button, int x, int y) {
    const SkinRect& track = button.TrackArea.rect;
    if (!button.HasThumb) {
        button.FillPoint =
            QPoint(std::clamp(x, track.left, track.right), std::clamp(y, track.top, track.bottom));
        return;
    }
    SkinRect& thumb = button.ThumbArea.rect;
    // Centre on the pointer along the axis, then back inside the track.
    int shift = button.Vertical ? y - (thumb.top + thumb.Height() / 2)
                                : x - (thumb.left + thumb.Width() / 2);
    const int start = (button.Vertical ? thumb.top : thumb.left) + shift;
    const int end = (button.Vertical ? thumb.bottom : thumb.right) + shift;
    const int trackStart = button.Vertical ? track.top : track.left;
    const int trackEnd = button.Vertical ? track.bottom : track.right;
    if (start < trackStart) {
        shift += trackStart - start;
    } else if (end > trackEnd) {
        shift -= end - trackEnd;
    }
    if (button.Vertical) {
        thumb.top += shift;
        thumb.bottom += shift;
    } else {
        thumb.left += shift;
        thumb.right += shift;
    }
}

}  // namespace vornex
