#pragma once

#include <string_view>

#include "skin/Skin.h"

class QWidget;

namespace vornex {

class Skin;

// Colour value that lets the element supply the colour.
inline constexpr int kElementColor = -1;

// Lays `control` (a child of the skin's owner) over the element `name`: the
// element's main area, its font size, text colour and back colour (-1 takes the
// element's own). Edit boxes are centred vertically at the height of one line.
// The element is hidden without a repaint; the control takes its place in the
// skin's Tab order and its spoken name. Without the skin or the element the
// control is hidden and the answer is false.
bool PlaceControl(Skin* skin, std::string_view name, QWidget* control, int textColor,
                  int backColor);

// PlaceControl with the element's text colour and, as back colour, the pixel of
// the composition at the element's top-left corner moved by (dx, dy).
bool PlaceControlSampled(Skin* skin, std::string_view name, QWidget* control, int dx, int dy);

// A text that takes no input, left-aligned, whose area shrinks to the text.
[[nodiscard]] inline TextOptions LabelOptions() {
    TextOptions options;
    options.align = TextAlign::Left;
    options.disable = true;
    options.fitHotArea = true;
    return options;
}

// The pixel size of a font of `points` on a 96-dpi screen.
[[nodiscard]] constexpr int PixelSizeOfPoints(int points) {
    return points * 96 / 72;
}

}  // namespace vornex
