/*
 * Shows hue across and saturation upwards as a picture, with a cross-hair on the current pair, and
 * lets mouse and keys move it. HueAt and SaturationAt turn pixels into coordinates, and CrossHair
 * goes the other way. The picture does not depend on the current colour, so it is built on resize
 * only and a move repaints just the area around the cross. As in the bar, the public setter is
 * silent and MoveByUser emits moved().
 */
#include "ui/widgets/ColorField.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "skin/SkinTypes.h"
#include "ui/widgets/ColorAccessible.h"
#include "ui/widgets/PickerColorSpace.h"

namespace vornex {
namespace {

constexpr int kArm = 6;  // cross-hair arm length from its centre
constexpr int kGap = 2;  // clear pixels around the centre

}  // namespace

ColorField::ColorField(QWidget* parent) : QWidget(parent) {
    InstallColorAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent must fill every exposed pixel, since Qt does not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void ColorField::SetHueSaturation(int hue, int saturation) {
    // Hue is clamped and does not wrap: a step left from 0 stays at 0.
    hue = std::clamp(hue, 0, kPickerHueSteps - 1);
    saturation = std::clamp(saturation, 0, kPickerLevelMax);
    if (hue == hue_ && saturation == saturation_) return;
    // Taken before the members change, because the old cross has to be erased as well as the new
    // one drawn.
    const QRect before = CrossHairRect();
    hue_ = hue;
    saturation_ = saturation;
    update(before.united(CrossHairRect()));
}

int ColorField::HueAt(int x) const {
    // At least 1, so that a widget one pixel wide does not lead to a division by zero.
    const int last = std::max(1, width() - 1);
    return ScaleRounded(std::clamp(x, 0, last), kPickerHueSteps - 1, last);
}

int ColorField::SaturationAt(int y) const {
    const int last = std::max(1, height() - 1);
    // Row 0 is full saturation and the last row is 0, the reverse of the y direction.
    return kPickerLevelMax - ScaleRounded(std::clamp(y, 0, last), kPickerLevelMax, last);
}

QPoint ColorField::CrossHair() const {
    return {
        ScaleRounded(hue_, std::max(1, width() - 1), kPickerHueSteps - 1),
        ScaleRounded(kPickerLevelMax - saturation_, std::max(1, height() - 1), kPickerLevelMax)};
}

QRect ColorField::CrossHairRect() const {
    const QPoint centre = CrossHair();
    // The extra pixel on each side makes room for the wider dark pen. A centre of (50, 40) gives a
    // square of 15 pixels, columns 43 to 57 and rows 33 to 47; longer arms or a wider pen need a
    // larger one, or moves leave traces.
    return {centre.x() - kArm - 1, centre.y() - kArm - 1, 2 * kArm + 3, 2 * kArm + 3};
}

void ColorField::resizeEvent(QResizeEvent* /*event*/) {
    field_ = QImage(size(), QImage::Format_RGB32);
    for (int y = 0; y < field_.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(field_.scanLine(y));
        // Constant along a row, so it is worked out once outside the inner loop.
        const int saturation = SaturationAt(y);
        for (int x = 0; x < field_.width(); ++x)
            row[x] = ToQColor(ColorOfHsv({HueAt(x), saturation, kPickerLevelMax})).rgb();
    }
}

void ColorField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    // The picture has the widget's size, so the same rectangle serves as source and target.
    painter.drawImage(event->rect(), field_, event->rect());
    const QPoint c = CrossHair();
    // The arms stop short of the centre so that the chosen colour stays visible: with the centre
    // at column 50 the white ones cover 44 to 48 and 52 to 56.
    const QLine arms[] = {{c.x() - kArm, c.y(), c.x() - kGap, c.y()},
                          {c.x() + kGap, c.y(), c.x() + kArm, c.y()},
                          {c.x(), c.y() - kArm, c.x(), c.y() - kGap},
                          {c.x(), c.y() + kGap, c.x(), c.y() + kArm}};
    // A dark rim keeps the white cross visible over the pale bottom rows.
    painter.setPen(QPen(QColor(0, 0, 0, 160), 3));
    painter.drawLines(arms, 4);
    painter.setPen(QPen(Qt::white, 1));
    // Drawn second, over the middle of the wider dark lines.
    painter.drawLines(arms, 4);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        // One less in width and height, or the right and bottom edges would fall outside the
        // widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ColorField::MoveByUser(int hue, int saturation) {
    const int oldHue = hue_;
    const int oldSaturation = saturation_;
    SetHueSaturation(hue, saturation);
    // One signal even when both coordinates change, and none when clamping leaves the pair as it
    // was.
    if (hue_ != oldHue || saturation_ != oldSaturation) emit moved();
}

void ColorField::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    MoveByUser(HueAt(at.x()), SaturationAt(at.y()));
}

void ColorField::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint at = event->position().toPoint();
    MoveByUser(HueAt(at.x()), SaturationAt(at.y()));
}

void ColorField::keyPressEvent(QKeyEvent* event) {
    // One key moves the cross-hair by a pixel; with Shift by one colour step.
    const bool fine = event->modifiers() & Qt::ShiftModifier;
    const QPoint at = CrossHair();
    // Each key replaces one coordinate and keeps the other at its exact value; reading both back
    // from the pixel position could round the untouched one.
    int hue = hue_;
    int saturation = saturation_;
    switch (event->key()) {
        case Qt::Key_Left:
            hue = fine ? hue_ - 1 : HueAt(at.x() - 1);
            break;
        case Qt::Key_Right:
            hue = fine ? hue_ + 1 : HueAt(at.x() + 1);
            break;
        case Qt::Key_Up:
            saturation = fine ? saturation_ + 1 : SaturationAt(at.y() - 1);
            break;
        case Qt::Key_Down:
            saturation = fine ? saturation_ - 1 : SaturationAt(at.y() + 1);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // The Shift steps may lie one outside the range here; SetHueSaturation clamps them.
    MoveByUser(hue, saturation);
    event->accept();
}

}  // namespace vornex
