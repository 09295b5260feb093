#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace vornex::skingen {

inline constexpr int kMouseButtonCount = 7;

// Top view of the trackball mouse, scaled into `rect`, with its seven buttons
// numbered 1 to 7 when `numbered`.
void DrawTrackballMouse(QPainter& painter, const QRectF& rect, bool numbered);

// Where the number of button `index` (0..6) sits in a drawing made in `rect`.
QPointF MouseButtonAnchor(const QRectF& rect, int index);

}  // namespace vornex::skingen
