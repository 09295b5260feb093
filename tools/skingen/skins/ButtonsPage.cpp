// Buttons page: the mouse with its numbered buttons, a callout per button on
// the drawing ("BtnExt") and a row per button on the right ("Btn").
#include "MouseDrawing.h"
#include "Skins.h"

namespace vornex::skingen {
namespace {

const QRect kMouse{120, 34, 180, 240};

// Leader from the callout's inner edge to the button's number on the drawing.
Decoration Leader(const QRect& callout, int button, bool leftSide) {
    const QPoint from(leftSide ? callout.right() + 2 : callout.left() - 2, callout.center().y());
    return {Deco::Leader, QRect(from, MouseButtonAnchor(kMouse, button).toPoint())};
}

}  // namespace

SkinSpec ButtonsPageSkin() {
    SkinSpec spec{"skin_main_control.ini", "main_control", kPageSize, false};
    const QRect callouts[] = {
        {8, 82, 104, 24},  {308, 82, 96, 24},  {308, 40, 96, 24},  {8, 168, 104, 24},
        {8, 126, 104, 24}, {308, 170, 96, 24}, {308, 128, 96, 24},
    };
    const bool leftSide[] = {true, false, false, true, true, false, false};
    spec.decorations = {
        {Deco::Mouse, kMouse},
        {Deco::Muted,
         {16, 300, 380, 60},
         QStringLiteral("Click a button's name, here or in the list, to give it another function. "
                        "The mouse learns it when you press OK or Apply.")},
        {Deco::Heading, {412, 14, 212, 20}, QStringLiteral("Button functions")},
    };
    for (int i = 0; i < 7; ++i)
        spec.decorations.push_back(Leader(callouts[i], i, leftSide[i]));
    for (int i = 0; i < 7; ++i) {
        const QString number = QString::number(i + 1);
        spec.elements.push_back({"BtnExt" + number.toStdString(), callouts[i], Look::Callout});
    }
    for (int i = 0; i < 7; ++i) {
        const QString number = QString::number(i + 1);
        spec.elements.push_back(
            {"Btn" + number.toStdString(), {412, 44 + i * 48, 216, 40}, Look::Assignment, number});
    }
    return spec;
}

}  // namespace vornex::skingen
