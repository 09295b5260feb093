/*
 * Converts between a slider's value and a place on its track, in both directions. Placing goes
 * from Position to a pixel, the value lookup goes from the pointer to a value, and dragging moves
 * the thumb or the fill point by the pointer alone, leaving Position as it is. Vertical sliders
 * count up from the track's bottom; Reversed swaps the ends at which Min and Max lie.
 */
#include "skin/SliderGeometry.h"

#include <algorithm>

namespace vornex {

void PlaceSliderThumb(SliderParts& slider, QSize thumb) {
    const SkinRect& track = slider.TrackArea.rect;
    SkinRect& area = slider.ThumbArea.rect;
    const int range = slider.Max - slider.Min;
    // A range of zero would divide by zero below. The emptied area also makes later calls stop
    // here until it is set again.
    if (area.IsEmpty() || range <= 0) {
        area = {};
        return;
    }
    // Offset from the minimum's end; reversed sliders count from the maximum.
    const int offset =
        slider.Reversed ? slider.Max - slider.Position : slider.Position - slider.Min;
    const QSize size = slider.HasThumb ? thumb : QSize(0, 0);
    const int free =
        slider.Vertical ? track.Height() - size.height() : track.Width() - size.width();
    // Only the track left over by the thumb can be travelled: a horizontal track 100 wide, a thumb
    // 20 wide and a range of 10 give 8 pixels per step, so an offset of 5 lands 40 from the left.
    const float scale = static_cast<float>(free) / static_cast<float>(range);
    const int r = RoundScaled(offset, scale);
    const QPoint topLeft = slider.Vertical ? QPoint(track.left, track.bottom - size.height() - r)
                                           : QPoint(track.left + r, area.top);
    slider.FillPoint = topLeft;
    if (slider.HasThumb) {
        area = {topLeft.x(), topLeft.y(), topLeft.x() + size.width(), topLeft.y() + size.height()};
    }
}

int SliderValueAt(const SliderParts& slider, int x, int y) {
    const SkinRect& track = slider.TrackArea.rect;
    const int length = slider.Vertical ? track.Height() : track.Width();
    const int d = slider.Vertical ? track.bottom - std::clamp(y, track.top, track.bottom)
                                  : std::clamp(x, track.left, track.right) - track.left;
    const float scale = static_cast<float>(slider.Max - slider.Min) / static_cast<float>(length);
    const int m = RoundScaled(d, scale);
    return slider.Reversed ? slider.Max - m : slider.Min + m;
}

bool SliderValueChangesAt(const SliderParts& slider, int x, int y) {
    const SkinRect& track = slider.TrackArea.rect;
    // Tested first because SliderValueAt divides by the track's length.
    if (slider.Max <= slider.Min || track.IsEmpty()) return false;
    return SliderValueAt(slider, x, y) != slider.Position;
}

void DragSliderThumb(SliderParts& slider, int x, int y) {
    const SkinRect& track = slider.TrackArea.rect;
    if (!slider.HasThumb) {
        slider.FillPoint =
            QPoint(std::clamp(x, track.left, track.right), std::clamp(y, track.top, track.bottom));
        return;
    }
    SkinRect& thumb = slider.ThumbArea.rect;
    const bool vertical = slider.Vertical;
    int shift =
        vertical ? y - (thumb.top + thumb.Height() / 2) : x - (thumb.left + thumb.Width() / 2);
    const int start = (vertical ? thumb.top : thumb.left) + shift;
    const int end = (vertical ? thumb.bottom : thumb.right) + shift;
    const int trackStart = vertical ? track.top : track.left;
    const int trackEnd = vertical ? track.bottom : track.right;
    // The shift is corrected before it is applied, so the thumb stops flush with the track's end:
    // a start 3 pixels short of the track adds 3 to the shift.
    if (start < trackStart) {
        shift += trackStart - start;
    } else if (end > trackEnd) {
        shift -= end - trackEnd;
    }
    if (vertical) {
        thumb.top += shift;
        thumb.bottom += shift;
    } else {
        thumb.left += shift;
        thumb.right += shift;
    }
}

}  // namespace vornex
