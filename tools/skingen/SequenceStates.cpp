/*
 * Draws a strip of 16-pixel squares on the field colour, with a key cap or mouse at the left of a
 * used square and an arrow at its right. The helpers share one painter and each sets its own pen
 * and brush, so they can be called in any order.
 */
#include "SequenceStates.h"

#include <QPainter>
#include <QPainterPath>

#include "Theme.h"
#include "ui/skinnames/MacroEditor.h"

namespace vornex::skingen {
namespace {

constexpr int kSquare = 16;

// An arrow down (press) or up (release) on the right half of a square.
void DrawArrow(QPainter& p, QPointF tip, bool down, const QColor& color) {
    // y grows downwards, so the base of an arrow down lies above its tip. A tip at 13.5 puts the
    // base at 9.5 and the end of the shaft at 13.5 - 8.8 = 4.7; an arrow up from 2.5 gives 6.5 and
    // 11.3.
    const double dy = down ? -4.0 : 4.0;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - 3.5, tip.y() + dy);
    head.lineTo(tip.x() + 3.5, tip.y() + dy);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(head);
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(tip.x(), tip.y() + dy), QPointF(tip.x(), tip.y() + 2.2 * dy));
}

void DrawKeyCap(QPainter& p, double x, const QColor& edge) {
    p.setPen(QPen(edge, 1.2));
    p.setBrush(theme::kButton);
    p.drawRoundedRect(QRectF(x + 1.5, 3.5, 8, 9), 2, 2);
}

void DrawMouse(QPainter& p, double x, const QColor& edge) {
    p.setPen(QPen(edge, 1.2));
    p.setBrush(theme::kButton);
    p.drawRoundedRect(QRectF(x + 2, 2.5, 7, 11), 3.5, 3.5);
    p.drawLine(QPointF(x + 5.5, 2.5), QPointF(x + 5.5, 7));
}

}  // namespace

NamedImage PaintSequenceStates() {
    QImage strip(5 * kSquare, kSquare, QImage::Format_RGB32);
    strip.fill(theme::kField);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor press = theme::kAccent;
    const QColor release = theme::kTextMuted;
    DrawKeyCap(p, 0, press);
    DrawArrow(p, {12.5, 13.5}, true, press);
    DrawKeyCap(p, kSquare, release);
    DrawArrow(p, {kSquare + 12.5, 2.5}, false, release);
    // Square 2 (x from 32 to 47) keeps the plain fill, so the mouse squares start at 48 and 64.
    DrawMouse(p, 3 * kSquare, press);
    DrawArrow(p, {3 * kSquare + 12.5, 13.5}, true, press);
    DrawMouse(p, 4 * kSquare, release);
    DrawArrow(p, {4 * kSquare + 12.5, 2.5}, false, release);
    p.end();
    const std::string_view file = skinnames::macro_editor::kStatePicturesFile;
    return {QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size())), strip};
}

}  // namespace vornex::skingen
