// The trackball mouse, drawn in a 200 x 260 design box and scaled to fit.
#include "MouseDrawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "Painting.h"
#include "Theme.h"

namespace vornex::skingen {
namespace {

// All shapes and anchors below are in these units; DesignToRect alone turns them into the caller's
// coordinates.
constexpr qreal kDesignWidth = 200;
constexpr qreal kDesignHeight = 260;

// Button numbers: left, right, wheel, back, forward, DPI down, DPI up.
constexpr std::array<QPointF, kMouseButtonCount> kAnchors = {
    QPointF(56, 62),  QPointF(146, 62),  QPointF(101, 28),  QPointF(30, 116),
    QPointF(58, 106), QPointF(150, 136), QPointF(150, 104),
};

QTransform DesignToRect(const QRectF& rect) {
    const qreal scale = std::min(rect.width() / kDesignWidth, rect.height() / kDesignHeight);
    const qreal x = rect.left() + (rect.width() - kDesignWidth * scale) / 2;
    const qreal y = rect.top() + (rect.height() - kDesignHeight * scale) / 2;
    return QTransform(scale, 0, 0, scale, x, y);
}

QPainterPath BodyPath() {
    QPainterPath body;
    body.moveTo(100, 10);
    body.cubicTo(152, 6, 190, 40, 188, 112);
    body.cubicTo(186, 184, 166, 250, 110, 253);
    body.cubicTo(58, 256, 14, 226, 12, 160);
    body.cubicTo(10, 98, 44, 14, 100, 10);
    return body;
}

// The shadow is the same path moved by 3 and 5, painted first so that the body covers all but its
// lower right rim.
void DrawBody(QPainter& p) {
    const QPainterPath body = BodyPath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(body.translated(3, 5));
    QLinearGradient shade(0, 0, 200, 260);
    shade.setColorAt(0, QColor(74, 84, 98));
    shade.setColorAt(1, QColor(38, 44, 54));
    p.setBrush(shade);
    p.setPen(QPen(QColor(104, 116, 132), 1.6));
    p.drawPath(body);

    // The two main buttons end in a seam across the body.
    p.setPen(QPen(QColor(22, 26, 32), 2));
    QPainterPath seam;
    seam.moveTo(18, 98);
    seam.cubicTo(60, 110, 140, 110, 186, 96);
    p.drawPath(seam);
    // The wheel, drawn next, covers the middle of this line, so the body has to come before it.
    p.drawLine(QPointF(100, 11), QPointF(100, 104));
}

void DrawWheel(QPainter& p) {
    const QRectF wheel(91, 36, 20, 48);
    p.setPen(QPen(QColor(16, 20, 26), 1.5));
    p.setBrush(QColor(26, 30, 37));
    p.drawRoundedRect(wheel, 9, 9);
    p.setPen(QPen(QColor(90, 100, 114), 1.2));
    // Gives six grooves, at y 44 to 74, clear of the rounded ends.
    for (qreal y = wheel.top() + 8; y < wheel.bottom() - 6; y += 6) {
        p.drawLine(QPointF(wheel.left() + 5, y), QPointF(wheel.right() - 5, y));
    }
}

// The numbers do not follow these rectangles: moving a button also means changing its entry in
// kAnchors. The DPI anchors are the centres of their buttons, the other two lie 13 units above.
void DrawSmallButtons(QPainter& p) {
    p.setPen(QPen(QColor(16, 20, 26), 1.2));
    p.setBrush(QColor(52, 60, 72));
    p.drawRoundedRect(QRectF(20, 122, 22, 14), 5, 5);   // back
    p.drawRoundedRect(QRectF(46, 112, 24, 14), 5, 5);   // forward
    p.drawRoundedRect(QRectF(138, 129, 24, 14), 5, 5);  // DPI down
    p.drawRoundedRect(QRectF(138, 97, 24, 14), 5, 5);   // DPI up
}

void DrawBall(QPainter& p) {
    const QPointF centre(64, 176);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 22, 28));
    p.drawEllipse(centre, 40, 40);
    // The gradient's centre is up and to the left of the ball's, which puts the light there, under
    // the highlight drawn last.
    QRadialGradient ball(centre + QPointF(-12, -14), 46);
    ball.setColorAt(0, QColor(150, 226, 244));
    ball.setColorAt(0.35, theme::kAccent);
    ball.setColorAt(1, QColor(8, 60, 78));
    p.setBrush(ball);
    p.drawEllipse(centre, 34, 34);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(centre + QPointF(-14, -16), 8, 5);
}

// Numbers keep a readable size however small the drawing is.
void DrawNumbers(QPainter& p, const QRectF& rect) {
    // m11 is the scale of the drawing. Below about 0.89 the minimum of 8 takes over; at 1.015 the
    // radius is about 9.1 and the font size 11.
    const qreal radius = std::max(8.0, 9 * DesignToRect(rect).m11());
    for (int i = 0; i < kMouseButtonCount; ++i) {
        const QPointF c = MouseButtonAnchor(rect, i);
        p.setPen(QPen(QColor(8, 22, 28), 1.2));
        p.setBrush(theme::kAccent);
        p.drawEllipse(c, radius, radius);
        DrawText(p, QRectF(c - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                 QString::number(i + 1), theme::Font(static_cast<int>(radius * 1.3), true),
                 QColor(8, 22, 28));
    }
}

}  // namespace

// The outer save keeps the caller's hints, the inner one confines the design transform. The
// numbers come after the inner restore because their anchors are already mapped into rect; under
// the transform they would be scaled twice.
void DrawTrackballMouse(QPainter& painter, const QRectF& rect, bool numbered) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.save();
    // The second argument combines this with the painter's current transform instead of replacing
    // it, so a scale set by the caller still applies.
    painter.setTransform(DesignToRect(rect), true);
    DrawBody(painter);
    DrawWheel(painter);
    DrawSmallButtons(painter);
    DrawBall(painter);
    painter.restore();
    if (numbered) DrawNumbers(painter, rect);
    painter.restore();
}

// Takes an index from 0, one less than the number drawn. An index out of range gives the nearest
// valid anchor: -1 the left button, too large a value the last entry.
QPointF MouseButtonAnchor(const QRectF& rect, int index) {
    const int i = std::clamp(index, 0, kMouseButtonCount - 1);
    return DesignToRect(rect).map(kAnchors[static_cast<std::size_t>(i)]);
}

}  // namespace vornex::skingen
