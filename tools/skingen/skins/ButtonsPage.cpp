// Buttons page: the mouse with its numbered buttons, a callout per button on
// the drawing ("BtnExt") and a row per button on the right ("Btn").
#include "ui/skinnames/ButtonsPage.h"

#include "MouseDrawing.h"
#include "Skins.h"

namespace vornex::skingen {
namespace {

namespace buttons_page = skinnames::buttons_page;

const QRect kMouse{148, 40, 132, 200};

// Leader from the callout's inner edge to the button's number on the drawing.
Decoration Leader(const QRect& callout, int button, bool leftSide) {
    const QPoint from(leftSide ? callout.right() + 2 : callout.left() - 2, callout.center().y());
    return {Deco::Leader, QRect(from, MouseButtonAnchor(kMouse, button).toPoint())};
}

QString ButtonName(int index, const Words& w) {
    return w("Mouse button %1").arg(index + 1);
}

}  // namespace

SkinDescription ButtonsPageSkin(const Words& w) {
    SkinDescription skin{buttons_page::kFile, "main_control", kPageSize, false};
    // Callouts in button order; buttons 1, 4 and 5 on the left of the drawing. Two
    // lines high, so that long function names and hot keys wrap instead of being cut.
    const QRect callouts[] = {
        {4, 55, 136, 36}, {290, 75, 138, 36},  {290, 35, 138, 36},  {4, 135, 136, 36},
        {4, 95, 136, 36}, {290, 155, 138, 36}, {290, 115, 138, 36},
    };
    const bool leftSide[] = {true, false, false, true, true, false, false};
    skin.decorations = {
        {Deco::Mouse, kMouse},
        {Deco::Muted,
         {16, 300, 380, 60},
         w("Click a button's name, here or in the list, to give it another function. "
           "The mouse learns it when you press OK or Apply.")},
        {Deco::Heading, {438, 14, 194, 20}, w("Button functions")},
    };
    for (int i = 0; i < 7; ++i)
        skin.decorations.push_back(Leader(callouts[i], i, leftSide[i]));
    // The program writes each button's function into both; a screen reader
    // reads it after the button's name.
    for (int i = 0; i < 7; ++i) {
        skin.elements.push_back({buttons_page::kCallout[i],
                                 callouts[i],
                                 Look::Callout,
                                 QString::number(i + 1),
                                 0,
                                 0,
                                 {},
                                 ButtonName(i, w)});
    }
    for (int i = 0; i < 7; ++i) {
        skin.elements.push_back({buttons_page::kButton[i],
                                 {438, 44 + i * 48, 194, 40},
                                 Look::Assignment,
                                 QString::number(i + 1),
                                 0,
                                 0,
                                 {},
                                 ButtonName(i, w)});
    }
    return skin;
}

}  // namespace vornex::skingen
