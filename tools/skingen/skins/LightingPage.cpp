// Lighting page ("Mode Settings"): the colour of each DPI level, from the
// standard grid, the picker or the user's own colours.
#include "ui/skinnames/LightingPage.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Skins.h"
#include "profiles/StandardColors.h"

namespace vornex::skingen {
namespace {

// The grid shows the mouse's standard LED colours, stored as 0x00BBGGRR.
QColor GridColor(int cell) {
    // The cell is not checked here, so it must be a valid index of the table. Red is in the lowest
    // byte: 0x000000FF becomes QColor(255, 0, 0).
    const std::uint32_t bgr = StandardColorTable[static_cast<std::size_t>(cell)];
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// A screen reader's words for a grid cell: the hue in plain words (the grid
// has no names of its own) and the cell's number, which tells alike ones apart.
QString SpokenColor(const QColor& color, int number, const Words& w) {
    // Qt gives lightness and HSL saturation from 0 to 255 and the hue from 0 to 359.
    const int lightness = color.lightness();
    std::string words;
    // Colours this weak are named by lightness alone. The branch also keeps pure greys away from
    // the hue table: Qt reports their hue as -1, which would match the first entry and be called
    // red.
    if (color.hslSaturation() < 48) {
        words = lightness < 64 ? "Black" : lightness > 200 ? "White" : "Grey";
    } else {
        struct Hue {
            int upTo;
            const char* name;
        };
        // Upper bounds in rising order; the search takes the first one that reaches the hue, so
        // the order matters. Red stands at both ends because the hue circle wraps round: 10 and
        // 350 are both red. The last bound is above the largest hue, so the search finds an entry
        // for every coloured cell and the result can be used without a check.
        constexpr Hue kHues[] = {{15, "red"},     {45, "orange"}, {70, "yellow"},
                                 {165, "green"},  {200, "cyan"},  {255, "blue"},
                                 {290, "purple"}, {335, "pink"},  {360, "red"}};
        const int hue = color.hslHue();
        const auto* at = std::find_if(std::begin(kHues), std::end(kHues),
                                      [hue](const Hue& h) { return hue <= h.upTo; });
        // At most one prefix is added, as lightness cannot be below 96 and above 180 at once. The
        // capital comes last so that it falls on the prefix if there is one: QColor(128, 0, 0) has
        // hue 0 and lightness 64 and becomes "Dark red".
        words = at->name;
        if (lightness < 96) words = "dark " + words;
        if (lightness > 180) words = "light " + words;
        words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    }
    // The finished phrase is translated as one text, so "Dark red" needs its own entry beside
    // "Red"; without one it is noted as untranslated.
    return w("%1, colour %2").arg(w(words)).arg(number);
}

}  // namespace

SkinDescription LightingPageSkin(const Words& w) {
    using namespace skinnames::lighting_page;
    SkinDescription skin{kFile, "color_control", kPageSize, false};
    skin.decorations = {
        {Deco::Panel, {8, 8, 168, 384}},
        {Deco::Heading, {20, 16, 150, 20}, w("DPI levels")},
        {Deco::Muted,
         {20, 318, 150, 60},
         w("Pick a level, then its colour. The level in use lights the mouse.")},
        {Deco::Panel, {184, 8, 256, 384}},
        {Deco::Heading, {196, 226, 200, 20}, w("My colours")},
        {Deco::Panel, {448, 8, 184, 384}},
        {Deco::Heading, {460, 16, 160, 20}, w("Colour picker")},
        {Deco::Text, {460, 250, 14, 24}, w("R")},
        {Deco::Text, {518, 250, 14, 24}, w("G")},
        {Deco::Text, {576, 250, 14, 24}, w("B")},
    };
    // One row per level, 44 pixels apart: the first at y 46, the last at 266, ending above the
    // note at 318.
    for (int i = 0; i < 6; ++i) {
        const int y = 46 + i * 44;
        skin.elements.push_back(
            {kDpiLevel[i], {16, y, 92, 26}, Look::Radio, w("Level %1").arg(i + 1)});
        skin.elements.push_back({.name = kDpiColor[i],
                                 .rect = {112, y, 56, 26},
                                 .look = Look::Swatch,
                                 .spoken = w("Level %1 colour").arg(i + 1)});
    }
    skin.elements.push_back({kStandardColor, {196, 16, 118, 22}, Look::Radio, w("Standard")});
    skin.elements.push_back({kCustomColor, {318, 16, 112, 22}, Look::Radio, w("Custom")});
    // Cells are filled row by row, 32 pixels wide with a gap of 1. Five rows end at y 214; a sixth
    // would run into the heading at 226. The spoken number counts from 1, the cell from 0.
    for (int cell = 0; cell < kStandardColorCount; ++cell) {
        const int r = cell / kColorGridColumns;
        const int c = cell % kColorGridColumns;
        skin.elements.push_back({.name = kGridCell[static_cast<std::size_t>(cell)],
                                 .rect = {196 + c * 33, 50 + r * 33, 32, 32},
                                 .look = Look::ColorCell,
                                 .color = GridColor(cell),
                                 .spoken = SpokenColor(GridColor(cell), cell + 1, w)});
    }
    // The ninth swatch ends at x 428, level with the right edge of the button below, so there is
    // no room for a tenth at this spacing.
    for (int i = 0; i < 9; ++i) {
        skin.elements.push_back({.name = kUserColor[static_cast<std::size_t>(i)],
                                 .rect = {196 + i * 26, 252, 24, 26},
                                 .look = Look::Swatch,
                                 .spoken = w("My colour %1").arg(i + 1)});
    }
    // The painted letters R, G and B are decorations, so the value fields speak the full colour
    // names instead. Blue is narrower than the other two, which keeps it inside the column's right
    // edge at x 620.
    const std::vector<Element> rest = {
        {kAppendToUser, {196, 290, 232, 32}, Look::Button, w("Add to my colours")},
        {.name = kColorField,
         .rect = {460, 44, 128, 128},
         .look = Look::Marker,
         .spoken = w("Colour: hue and saturation")},
        {.name = kColorBar,
         .rect = {598, 44, 22, 128},
         .look = Look::Marker,
         .spoken = w("Colour: brightness")},
        {kCurrentColor, {460, 184, 160, 34}, Look::Swatch},
        {kRgbCaption, {460, 226, 160, 20}, Look::Caption, w("Red, green, blue")},
        {.name = kRed, .rect = {474, 250, 38, 24}, .look = Look::Value, .spoken = w("Red")},
        {.name = kGreen, .rect = {532, 250, 38, 24}, .look = Look::Value, .spoken = w("Green")},
        {.name = kBlue, .rect = {588, 250, 32, 24}, .look = Look::Value, .spoken = w("Blue")},
    };
    skin.elements.insert(skin.elements.end(), rest.begin(), rest.end());
    return skin;
}

}  // namespace vornex::skingen
