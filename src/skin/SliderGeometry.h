#pragma once

#include <QSize>

#include "skin/SkinElement.h"

namespace vornex {

// Puts the thumb (or the fill boundary) at the slider's position; `thumb` is
// the size of the thumb picture, empty without a thumb.
void PlaceSliderThumb(SliderParts& slider, QSize thumb);

// The value under (x, y), the pointer held to the track.
int SliderValueAt(const SliderParts& slider, int x, int y);
// True when the value under the pointer differs from the slider's position.
bool SliderValueChangesAt(const SliderParts& slider, int x, int y);

// Centres the thumb on the pointer along the track, kept inside it; without a
// thumb the fill boundary follows the pointer.
void DragSliderThumb(SliderParts& slider, int x, int y);

}  // namespace vornex
