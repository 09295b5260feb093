// Lighting page ("Mode Settings"): the colour of each DPI level, from the
// standard grid, the picker or the user's own colours.
#include "ui/skinnames/LightingPage.h"

#include "Skins.h"
#include "profiles/StandardColors.h"

namespace vornex::skingen {
namespace {

// The grid shows the mouse's standard LED colours, stored as 0x00BBGGRR.
QColor GridColor(int cell) {
    const std::uint32_t bgr = StandardColorTable[static_cast<std::size_t>(cell)];
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace

SkinDescription LightingPageSkin() {
    using namespace skinnames::lighting_page;
    SkinDescription skin{kFile, "color_control", kPageSize, false};
    skin.decorations = {
        {Deco::Panel, {8, 8, 168, 384}},
        {Deco::Heading, {20, 16, 150, 20}, QStringLiteral("DPI levels")},
        {Deco::Muted,
         {20, 318, 150, 60},
         QStringLiteral("Pick a level, then its colour. The level in use lights the mouse.")},
        {Deco::Panel, {184, 8, 256, 384}},
        {Deco::Heading, {196, 226, 200, 20}, QStringLiteral("My colours")},
        {Deco::Panel, {448, 8, 184, 384}},
        {Deco::Heading, {460, 16, 160, 20}, QStringLiteral("Colour picker")},
        {Deco::Text, {460, 250, 14, 24}, QStringLiteral("R")},
        {Deco::Text, {518, 250, 14, 24}, QStringLiteral("G")},
        {Deco::Text, {576, 250, 14, 24}, QStringLiteral("B")},
    };
    for (int i = 0; i < 6; ++i) {
        const int y = 46 + i * 44;
        skin.elements.push_back(
            {kDpiLevel[i], {16, y, 92, 26}, Look::Radio, QStringLiteral("Level %1").arg(i + 1)});
        skin.elements.push_back({kDpiColor[i], {112, y, 56, 26}, Look::Swatch});
    }
    skin.elements.push_back(
        {kStandardColor, {196, 16, 118, 22}, Look::Radio, QStringLiteral("Standard")});
    skin.elements.push_back(
        {kCustomColor, {318, 16, 112, 22}, Look::Radio, QStringLiteral("Custom")});
    for (int cell = 0; cell < kStandardColorCount; ++cell) {
        const int r = cell / kColorGridColumns;
        const int c = cell % kColorGridColumns;
        skin.elements.push_back({kGridCell[static_cast<std::size_t>(cell)],
                                 {196 + c * 33, 50 + r * 33, 32, 32},
                                 Look::ColorCell,
                                 {},
                                 0,
                                 0,
                                 GridColor(cell)});
    }
    for (int i = 0; i < 9; ++i) {
        skin.elements.push_back(
            {kUserColor[static_cast<std::size_t>(i)], {196 + i * 26, 252, 24, 26}, Look::Swatch});
    }
    const std::vector<Element> rest = {
        {kAppendToUser, {196, 290, 232, 32}, Look::Button, QStringLiteral("Add to my colours")},
        {kColorField,
         {460, 44, 128, 128},
         Look::Marker,
         {},
         0,
         0,
         {},
         QStringLiteral("Colour: hue and saturation")},
        {kColorBar,
         {598, 44, 22, 128},
         Look::Marker,
         {},
         0,
         0,
         {},
         QStringLiteral("Colour: brightness")},
        {kCurrentColor, {460, 184, 160, 34}, Look::Swatch},
        {kRgbCaption, {460, 226, 160, 20}, Look::Caption, QStringLiteral("Red, green, blue")},
        {kRed, {474, 250, 38, 24}, Look::Value},
        {kGreen, {532, 250, 38, 24}, Look::Value},
        {kBlue, {588, 250, 32, 24}, Look::Value},
    };
    skin.elements.insert(skin.elements.end(), rest.begin(), rest.end());
    return skin;
}

}  // namespace vornex::skingen
