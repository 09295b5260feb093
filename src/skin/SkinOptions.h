#pragma once

#include <QString>
#include <string_view>

#include "skin/SkinTypes.h"

namespace vornex {

// Size, colour and style of one font as a page asks for it; a negative colour
// keeps the font's current one.
struct FontChoice {
    int Size = 10;
    int Color = -1;
    FontStyle Style = FontStyle::Regular;
};

// The fonts of the three looks of an element's text.
struct FontChoices {
    FontChoice normal{};
    FontChoice over{};
    FontChoice down{};
};

// How an element shows its text.
struct TextOptions {
    TextAlign align = TextAlign::Left;
    bool wrap = false;
    bool disable = false;  // the element takes no input (a label)
    SkinRect textRect{};   // empty: keep the current one
    // The main area shrinks to the drawn text (none for an empty text).
    bool fitHotArea = false;
};

// The files whose element area becomes the element's state pictures; an empty
// or missing disable file takes the normal file again.
struct ButtonPictureFiles {
    std::string_view normal{};
    std::string_view over{};
    std::string_view down{};
    std::string_view disable{};
};

// Which corner of the files is copied to the element's area.
enum class PictureOrigin {
    FileCorner,   // the files' top-left corner
    OwnPosition,  // the element's own position in the files
};

// Whether a linked partner is still shown (with its text in the element's state).
enum class PartnerDisplay { Hidden, Shown };

// What a spinner's text area shows.
enum class SpinDisplay { Number, Text };

struct SpinOptions {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    SpinDisplay display = SpinDisplay::Number;
    QString text{};  // shown with SpinDisplay::Text
};

// The thumb of a slider: the standard one (up or left), the flipped one
// (down or right), or none, where the track fills up to the value.
enum class SliderThumb { Standard, Flipped, None };

struct SliderOptions {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    bool reversed = false;  // the value grows towards the track's start
    SliderThumb thumb = SliderThumb::Standard;
};

}  // namespace vornex
