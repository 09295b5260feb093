// Sensitivity page: six DPI levels on the left, report rate and the desktop
// pointer settings on the right.
#include "Skins.h"

namespace vornex::skingen {
namespace {

const QString kDpiSteps = QStringLiteral("800|1600|2400|3200|4000|4800");
const QString kSlowFast = QStringLiteral("Slow|Fast");

}  // namespace

SkinDescription SensitivityPageSkin() {
    SkinDescription skin{"skin_sensitivity.ini", "sensitivity", kPageSize, false};
    skin.decorations = {
        {Deco::Panel, {8, 8, 372, 384}},
        {Deco::Heading, {20, 16, 200, 20}, QStringLiteral("DPI levels")},
        {Deco::Muted, {20, 42, 40, 16}, QStringLiteral("On")},
        {Deco::Muted, {50, 42, 90, 16}, QStringLiteral("In use")},
        {Deco::Muted,
         {20, 362, 350, 28},
         QStringLiteral("Tick the levels the DPI button steps through.")},
        {Deco::Panel, {388, 8, 244, 384}},
        {Deco::Heading, {400, 16, 200, 20}, QStringLiteral("Report rate")},
        {Deco::Heading, {400, 100, 200, 20}, QStringLiteral("Pointer")},
        {Deco::Text, {400, 150, 160, 18}, QStringLiteral("Pointer speed")},
        {Deco::Text, {400, 218, 160, 18}, QStringLiteral("Double-click speed")},
        {Deco::Text, {400, 286, 200, 18}, QStringLiteral("Wheel: lines per notch")},
    };
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        const int y = 82 + i * 46;
        skin.elements.push_back({"DPICheck" + n, {18, y, 26, 22}, Look::Check});
        skin.elements.push_back(
            {"Mode" + n, {48, y, 96, 22}, Look::Radio, QStringLiteral("Level %1").arg(i + 1)});
        skin.elements.push_back({"DPI" + n, {150, y + 1, 218, 20}, Look::Slider, kDpiSteps, 0, 6});
    }
    const std::vector<Element> right = {
        {"125Hz", {400, 42, 108, 22}, Look::Radio, QStringLiteral("125 Hz")},
        {"250Hz", {514, 42, 108, 22}, Look::Radio, QStringLiteral("250 Hz")},
        {"500Hz", {400, 68, 108, 22}, Look::Radio, QStringLiteral("500 Hz")},
        {"1000Hz", {514, 68, 108, 22}, Look::Radio, QStringLiteral("1000 Hz")},
        {"Enhance pointer precision",
         {400, 122, 226, 22},
         Look::Check,
         QStringLiteral("Enhance pointer precision")},
        {"Slider Pointer Speed", {400, 190, 160, 20}, Look::Slider, kSlowFast, 0, 11},
        {"Spin Pointer Speed", {570, 188, 54, 24}, Look::Spin},
        // Reversed: the shortest double-click time is at the right end.
        {"Slider Double Click Speed", {400, 258, 160, 20}, Look::Slider, kSlowFast, 0, 11},
        {"Spin Double Click Speed", {570, 256, 54, 24}, Look::Spin},
        {"Scroll speed", {400, 326, 160, 20}, Look::Slider, QStringLiteral("1|10"), 0, 10},
        {"Spin scroll speed", {570, 324, 54, 24}, Look::Spin},
        {"Radio scrollspeed_ON_OFF", {400, 358, 108, 22}, Look::Radio, QStringLiteral("Lines")},
        {"Radio one page", {514, 358, 112, 22}, Look::Radio, QStringLiteral("One page")},
    };
    skin.elements.insert(skin.elements.end(), right.begin(), right.end());
    return skin;
}

}  // namespace vornex::skingen
