/*
 * Puts real Qt widgets over skin elements so that they look and behave like part of the skin.
 * PlaceControl finds the element, maps its area to the widget's parent, applies font and colours,
 * and then shows the widget in the element's place. PlaceControlSampled only picks the back colour
 * from the drawn skin first and leaves the rest to PlaceControl.
 */
#include "ui/shared/PlaceControl.h"

#include <QAbstractSpinBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "skin/PictureScale.h"
#include "skin/Skin.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinKeyboard.h"
#include "skin/SkinView.h"

namespace vornex {
namespace {

bool IsEditBox(const QWidget* control) {
    return qobject_cast<const QLineEdit*>(control) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(control) != nullptr;
}

// The element's main area in the coordinates of the control's parent.
QRect AreaOnParent(const Skin& skin, const SkinElement& button, const QWidget* control) {
    const SkinRect& area = button.MainArea.rect;
    QPoint origin(area.left, area.top);
    // A widget without a parent is placed in screen coordinates, hence the global mapping. With no
    // view, the skin's own coordinates are used unchanged.
    if (const SkinView* view = skin.View()) {
        origin = control->parentWidget() ? view->mapTo(control->parentWidget(), origin)
                                         : view->mapToGlobal(origin);
    }
    return {origin, QSize(area.Width(), area.Height())};
}

// Sets several palette roles because widgets differ in which they paint with: edit boxes use Text
// on Base, labels WindowText on Window.
void SetColors(QWidget* control, SkinColor text, SkinColor back) {
    QPalette palette = control->palette();
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, ToQColor(text));
    }
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) {
        palette.setColor(role, ToQColor(back));
    }
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

}  // namespace

bool PlaceControl(Skin* skin, std::string_view name, QWidget* control, int textColor,
                  int backColor) {
    if (!control) return false;
    SkinElement* button = skin ? skin->FindButton(name) : nullptr;
    if (!button) {
        control->hide();
        return false;
    }
    QRect rect = AreaOnParent(*skin, *button, control);
    SkinColor text = textColor < 0 ? button->TextColor : static_cast<SkinColor>(textColor);
    const SkinColor back = backColor < 0 ? button->BackColor : static_cast<SkinColor>(backColor);
    button->Visible = false;

    QFont font = control->font();
    // A 9-point element font, for example, becomes 9 * 96 / 72 = 12 pixels.
    const int pixels = PixelSizeOfPoints(button->NormalFont.Size);
    if (font.pixelSize() != pixels) {
        font.setPixelSize(pixels);
        control->setFont(font);
    }
    if (IsEditBox(control)) {
        // Edit boxes take the colour of the element's normal font, whatever textColor the caller
        // passed.
        text = button->NormalFont.Color;
        const int height = 4 + QFontMetrics(font).height();
        // With an area 30 high and a line of 16, the box is 20 high and starts 5 below the area's
        // top.
        rect.moveTop(rect.top() + (rect.height() - height) / 2);
        rect.setHeight(height);
    }
    control->setGeometry(rect);
    SetColors(control, text, back);
    // The control stands in for the element it hides: in the Tab order and by
    // the name the skin gives the element.
    control->setAccessibleName(SpokenNameOf(*button));
    skin->Keyboard().AddControl(*button, *control);
    control->show();
    control->raise();
    return true;
}

bool PlaceControlSampled(Skin* skin, std::string_view name, QWidget* control, int dx, int dy) {
    const SkinElement* button = skin ? skin->FindButton(name) : nullptr;
    // Still calls PlaceControl, which hides the control when there is no element.
    if (!button) return PlaceControl(skin, name, control, kElementColor, kElementColor);
    const QImage& composition = skin->Composition();
    // The composition holds as many pixels per unit as the screen needs.
    const QPoint at = QPoint(button->MainArea.rect.left + dx, button->MainArea.rect.top + dy) *
                      ScaleOf(composition);
    // Stays in force when the sampled point lies outside the composition, so the element's own
    // back colour is used.
    int back = kElementColor;
    if (composition.valid(at)) {
        const QRgb pixel = composition.pixel(at);
        back = static_cast<int>(MakeSkinColor(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    }
    return PlaceControl(skin, name, control, static_cast<int>(button->TextColor), back);
}

}  // namespace vornex
