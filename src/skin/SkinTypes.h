#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace vornex {

// Colours are 0x00BBGGRR values, as skins and profiles store them.
using SkinColor = std::uint32_t;

inline constexpr SkinColor kWhite = 0xFFFFFF;

constexpr SkinColor MakeSkinColor(int red, int green, int blue) {
    return static_cast<SkinColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(SkinColor color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GreenOf(SkinColor color) {
    return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int BlueOf(SkinColor color) {
    return static_cast<int>((color >> 16) & 0xFF);
}
// The colour of one pixel of a 24-bit RGB row.
constexpr SkinColor ColorOfRgb(const unsigned char* rgb) {
    return static_cast<SkinColor>(rgb[0] | (rgb[1] << 8) | (rgb[2] << 16));
}
inline QColor ToQColor(SkinColor color) {
    return {RedOf(color), GreenOf(color), BlueOf(color)};
}

// Left and top inclusive, right and bottom exclusive.
struct SkinRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int Width() const { return right - left; }
    [[nodiscard]] constexpr int Height() const { return bottom - top; }
    [[nodiscard]] constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    friend constexpr bool operator==(const SkinRect&, const SkinRect&) = default;
};

// trunc(count * factor + 0.5 + origin) for a factor held in single precision.
// Only the factor is rounded: the product and the sums are exact in double, so a
// factor that rounds down leaves an exact half below the next integer.
// The result is held within +-2^30: a pointer far from a steeply sheared element
// scales a distance past int, and sums of the result with an element's size must
// still fit.
inline int RoundScaled(int count, float factor, int origin = 0) {
    constexpr double kLimit = 1 << 30;
    const double value = static_cast<double>(count) * static_cast<double>(factor) + 0.5 +
                         static_cast<double>(origin);
    if (std::isnan(value)) return origin;  // 0 * infinity of an empty length
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// Where a sheared edge starts `distance` rows (or columns) from the far edge:
// trunc(distance * (shear / length) + 0.5 + origin), as the painted copies and
// the hit test both compute it.
inline int ShearedStart(int origin, int distance, int shear, int length) {
    return RoundScaled(distance, static_cast<float>(shear) / static_cast<float>(length), origin);
}

// One clickable part of an element and the pointer's relation to it.
struct HotArea {
    SkinRect rect;
    bool Pressed = false;
    bool Hover = false;
    bool Captured = false;
    bool Clicked = false;

    void ClearFlags() { Pressed = Hover = Captured = Clicked = false; }
};

// Font style bits, combinable with |.
enum class FontStyle : std::uint8_t {
    Regular = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    StrikeOut = 8,
};
constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
// True when `style` has every bit of `bits`.
constexpr bool HasStyle(FontStyle style, FontStyle bits) {
    return (static_cast<std::uint8_t>(style) & static_cast<std::uint8_t>(bits)) ==
           static_cast<std::uint8_t>(bits);
}

// Where a text sits across its rectangle; left and right keep a small inset.
enum class TextAlign { Left = -1, Center = 0, Right = 1 };

struct SkinFont {
    int Size = 10;  // points, drawn as on a 96-dpi screen
    FontStyle Style = FontStyle::Regular;
    SkinColor Color = 0;
    friend bool operator==(const SkinFont&, const SkinFont&) = default;
};

enum class ButtonKind { Push, Toggle, Swatch, Spin, Slider };

class Skin;
struct SkinElement;

// Receives every element event of a skin; the element is already repainted.
using SkinEventHandler = std::function<void(Skin* skin, SkinElement* button)>;

}  // namespace vornex
