/*
 * Draws a strip of brightness shades with an arrow at the current value, and turns mouse and key
 * input into new values. StripRect fixes the geometry that ValueAt, YOfValue, the shading and the
 * painting share, so shade, arrow and pointer position agree. The shades are kept as an image and
 * rendered again only when the size, hue or saturation changes. User input goes through
 * MoveByUser, which emits moved(), while SetValue stays silent so that the owner can set the bar
 * without an echo.
 */
#include "ui/widgets/ColorBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "skin/SkinTypes.h"
#include "ui/widgets/ColorAccessible.h"
#include "ui/widgets/PickerColorSpace.h"

namespace vornex {
namespace {

constexpr int kPageStep = 32;

}  // namespace

ColorBar::ColorBar(QWidget* parent) : QWidget(parent) {
    InstallColorAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The shaded strip, clear of the arrows at the right and of their tips at the
// ends.
QRect ColorBar::StripRect() const {
    // A widget of 20 by 138 gets a strip over columns 1 to 12 and rows 5 to 132. The minimum
    // height of 2 keeps the divisor in ValueAt and YOfValue at 1 or more on a tiny widget.
    return {1, kArrowWidth, std::max(1, width() - kArrowWidth - 3),
            std::max(2, height() - 2 * kArrowWidth)};
}

void ColorBar::SetValue(int value) {
    value = std::clamp(value, 0, kPickerLevelMax);
    if (value == value_) return;
    value_ = value;
    // The arrow lies outside the strip, so the whole widget is repainted.
    update();
}

void ColorBar::SetHueSaturation(int hue, int saturation) {
    // The null test lets a first call with 0, 0 through: it equals the initial members, but no
    // shades exist yet.
    if (hue == hue_ && saturation == saturation_ && !shades_.isNull()) return;
    hue_ = hue;
    saturation_ = saturation;
    RenderShades();
    update(StripRect());
}

int ColorBar::ValueAt(int y) const {
    const QRect strip = StripRect();
    const int last = strip.height() - 1;
    // Rows count downwards and brightness upwards, hence the subtraction. With strip rows 5 to
    // 132, y = 5 or above gives kPickerLevelMax and y = 132 or below gives 0, so a drag past
    // either end stays at the limit.
    return kPickerLevelMax -
           ScaleRounded(std::clamp(y - strip.top(), 0, last), kPickerLevelMax, last);
}

int ColorBar::YOfValue(int value) const {
    const QRect strip = StripRect();
    return strip.top() + ScaleRounded(kPickerLevelMax - value, strip.height() - 1, kPickerLevelMax);
}

void ColorBar::RenderShades() {
    const QRect strip = StripRect();
    shades_ = QImage(strip.size(), QImage::Format_RGB32);
    for (int y = 0; y < shades_.height(); ++y) {
        const QRgb shade =
            ToQColor(ColorOfHsv({hue_, saturation_, ValueAt(strip.top() + y)})).rgb();
        // Format_RGB32 stores one 32-bit QRgb per pixel, which is what makes this cast fit;
        // another format would need other code.
        auto* row = reinterpret_cast<QRgb*>(shades_.scanLine(y));
        std::fill(row, row + shades_.width(), shade);
    }
}

void ColorBar::resizeEvent(QResizeEvent* /*event*/) {
    RenderShades();
}

void ColorBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(StripRect().topLeft(), shades_);
    const int y = YOfValue(value_);
    const int tip = width() - kArrowWidth - 1;
    // The tip points left at the strip: at width 20 and y = 50 the corners are (14, 50), (19, 45)
    // and (19, 55).
    const QPolygon arrow({QPoint(tip, y), QPoint(tip + kArrowWidth, y - kArrowWidth),
                          QPoint(tip + kArrowWidth, y + kArrowWidth)});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
        // height, so this frame runs just outside the strip on all four sides.
        painter.drawRect(StripRect().adjusted(-1, -1, 0, 0));
    }
}

void ColorBar::MoveByUser(int value) {
    const int old = value_;
    SetValue(value);
    // Compared after clamping, so a key press at the end of the range emits nothing.
    if (value_ != old) emit moved();
}

void ColorBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) MoveByUser(ValueAt(event->position().toPoint().y()));
}

void ColorBar::mouseMoveEvent(QMouseEvent* event) {
    // A move event reports no button of its own; the held ones are in buttons().
    if (event->buttons() & Qt::LeftButton) MoveByUser(ValueAt(event->position().toPoint().y()));
}

void ColorBar::keyPressEvent(QKeyEvent* event) {
    // One key moves the arrows by a pixel; with Shift by one colour step.
    const bool fine = event->modifiers() & Qt::ShiftModifier;
    int value = value_;
    switch (event->key()) {
        case Qt::Key_Up:
            // Goes by way of pixels: on a strip with fewer rows than levels one press skips
            // several values, and Shift reaches those between. Past the ends ValueAt clamps.
            value = fine ? value_ + 1 : ValueAt(YOfValue(value_) - 1);
            break;
        case Qt::Key_Down:
            value = fine ? value_ - 1 : ValueAt(YOfValue(value_) + 1);
            break;
        case Qt::Key_PageUp:
            value = value_ + kPageStep;
            break;
        case Qt::Key_PageDown:
            value = value_ - kPageStep;
            break;
        case Qt::Key_Home:
            value = kPickerLevelMax;
            break;
        case Qt::Key_End:
            value = 0;
            break;
        default:
            // The base class ignores the event, which lets the parent widget see keys the bar does
            // not use.
            QWidget::keyPressEvent(event);
            return;
    }
    MoveByUser(value);
    event->accept();
}

}  // namespace vornex
