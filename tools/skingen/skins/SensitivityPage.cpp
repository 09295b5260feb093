// Sensitivity page: six DPI levels on the left, report rate and the desktop
// pointer settings on the right.
#include "ui/skinnames/SensitivityPage.h"

#include "Skins.h"

namespace vornex::skingen {
namespace {

// Six values separated by bars, matching the 6 passed with each DPI slider below; the two have to
// change together. They are plain numbers and so do not go through Words.
const QString kDpiSteps = QStringLiteral("800|1600|2400|3200|4000|4800");

// Makes one report rate choice. The number is filled in after the translation, so one table entry
// serves all four rates. For 125 the label is "125 Hz" and the spoken text "Report rate 125 Hz" in
// English, because the heading that explains the label is only painted.
Element RateChoice(std::string_view name, QRect rect, int hertz, const Words& w) {
    const QString label = w("%1 Hz").arg(hertz);
    return {name, rect, Look::Radio, label, 0, 0, {}, w("Report rate %1 Hz").arg(hertz)};
}

}  // namespace

SkinDescription SensitivityPageSkin(const Words& w) {
    using namespace skinnames::sensitivity_page;
    SkinDescription skin{kFile, "sensitivity", kPageSize, false};
    // The two end labels of a slider, joined by the same separator as the DPI values: "Slow|Fast"
    // in English.
    const QString slowFast = w("Slow") + u'|' + w("Fast");
    // This text and the next two are painted as captions and also spoken for the slider and the
    // spin box under them, so keeping each in one variable holds what is seen and heard together.
    const QString pointerSpeed = w("Pointer speed");
    const QString doubleClickSpeed = w("Double-click speed");
    const QString wheelLines = w("Wheel: lines per notch");
    const QString reportRate = w("Report rate");
    skin.decorations = {
        {Deco::Panel, {8, 8, 372, 384}},
        {Deco::Heading, {20, 16, 200, 20}, w("DPI levels")},
        {Deco::Muted, {20, 42, 40, 16}, w("On")},
        {Deco::Muted, {50, 42, 90, 16}, w("In use")},
        {Deco::Muted,
         {20, 362, 350, 28},
         w("Ticks are kept with the profile; the mouse does not use them.")},
        {Deco::Panel, {388, 8, 244, 384}},
        {Deco::Heading, {400, 16, 200, 20}, reportRate},
        {Deco::Heading, {400, 100, 200, 20}, w("Pointer")},
        {Deco::Text, {400, 150, 160, 18}, pointerSpeed},
        {Deco::Text, {400, 218, 160, 18}, doubleClickSpeed},
        {Deco::Text, {400, 286, 200, 18}, wheelLines},
    };
    // Each level has a tick, a choice and a slider on one line. The lines are 46 pixels apart,
    // from y 82 to 312, and the last ends at 334, above the note at 362.
    for (int i = 0; i < 6; ++i) {
        const int y = 82 + i * 46;
        const QString level = w("Level %1").arg(i + 1);
        // The tick has no label, as the column heading "On" is painted above it, so the spoken
        // text has to name the level as well. The empty values in between are there to reach that
        // last field.
        skin.elements.push_back({kDpiEnabled[i],
                                 {18, y, 26, 22},
                                 Look::Check,
                                 {},
                                 0,
                                 0,
                                 {},
                                 w("Level %1 on").arg(i + 1)});
        skin.elements.push_back({kDpiLevel[i],
                                 {48, y, 96, 22},
                                 Look::Radio,
                                 level,
                                 0,
                                 0,
                                 {},
                                 w("Level %1 DPI").arg(i + 1)});
        // One pixel lower and two less in height than the tick and the choice, which centres the
        // slider on their line.
        skin.elements.push_back({kDpiSlider[i],
                                 {150, y + 1, 218, 20},
                                 Look::Slider,
                                 kDpiSteps,
                                 0,
                                 6,
                                 {},
                                 w("Level %1 DPI setting").arg(i + 1)});
    }
    // Each slider here is 20 high and its spin box 24, starting 2 pixels higher, so the two share
    // a centre line: y 200 for the pointer speed. Moving one means moving the other. The wheel
    // slider passes 10 for its range of 1 to 10, while the two speed sliders pass 11.
    const std::vector<Element> right = {
        RateChoice(kRate125, {400, 42, 108, 22}, 125, w),
        RateChoice(kRate250, {514, 42, 108, 22}, 250, w),
        RateChoice(kRate500, {400, 68, 108, 22}, 500, w),
        RateChoice(kRate1000, {514, 68, 108, 22}, 1000, w),
        {kEnhancePrecision, {400, 122, 226, 22}, Look::Check, w("Enhance pointer precision")},
        {kPointerSpeedSlider, {400, 190, 160, 20}, Look::Slider, slowFast, 0, 11, {}, pointerSpeed},
        {kPointerSpeedSpin, {570, 188, 54, 24}, Look::Spin, {}, 0, 0, {}, pointerSpeed},
        // Reversed: the shortest double-click time is at the right end.
        {kDoubleClickSlider,
         {400, 258, 160, 20},
         Look::Slider,
         slowFast,
         0,
         11,
         {},
         doubleClickSpeed},
        {kDoubleClickSpin, {570, 256, 54, 24}, Look::Spin, {}, 0, 0, {}, doubleClickSpeed},
        {kScrollSlider,
         {400, 322, 160, 20},
         Look::Slider,
         QStringLiteral("1|10"),
         0,
         10,
         {},
         wheelLines},
        {kScrollSpin, {570, 320, 54, 24}, Look::Spin, {}, 0, 0, {}, wheelLines},
        {kScrollLines,
         {400, 346, 108, 22},
         Look::Radio,
         w("Lines"),
         0,
         0,
         {},
         w("Wheel scrolls lines")},
        {kScrollPage,
         {514, 346, 112, 22},
         Look::Radio,
         w("One page"),
         0,
         0,
         {},
         w("Wheel scrolls one page")},
        // The program writes here why greyed settings are greyed.
        {kPointerNote, {400, 369, 226, 22}, Look::Caption},
    };
    // Added after the loop, so all six level rows come before the right-hand settings in the list.
    skin.elements.insert(skin.elements.end(), right.begin(), right.end());
    return skin;
}

}  // namespace vornex::skingen
