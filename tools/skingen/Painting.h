#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include "SkinDescription.h"

namespace vornex::skingen {

// A picture of `size` in the skin's units drawn at `scale` device pixels per unit:
// painters on it work in units, so the same drawing code makes the 2x pictures.
QImage NewPicture(QSize size, int scale, QImage::Format format = QImage::Format_RGB32);

// "name@2x.ext" for scale 2, the name itself for scale 1.
QString ScaledFileName(const QString& name, int scale);

// The four state pictures of a skin, in the order of the definition file.
enum class State { Normal, Over, Down, Disabled };

// Small drawing helpers shared by the looks, decorations and model pictures.
void FillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
                 const QColor& edge, qreal edgeWidth = 1.0);
// A skin set's font families travel with the painter of its pictures: every
// text then takes them, and its size and weight from the look that draws it.
void SetTypeface(QPainter& painter, const QStringList& families);
QFont TextFont(const QPainter& painter, const QFont& sizeAndWeight);

// Draws `text` in `font` as TextFont gives it, made smaller where it would not fit
// `rect` (its width, and its height when wrapped), down to three quarters.
void DrawText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
              const QColor& color, int flags = Qt::AlignCenter);
void DrawChevron(QPainter& painter, QPointF centre, qreal size, const QColor& color, bool up);
void DrawTick(QPainter& painter, const QRectF& box, const QColor& color);

// Paints element `element` as it looks in `state`. Sliders need the thumb width
// so their groove ends where the thumb's centre can go.
void PaintLook(QPainter& painter, const Element& element, State state, int thumbWidth);

// Paints a decoration; identical in every picture.
void PaintDecoration(QPainter& painter, const Decoration& decoration);

}  // namespace vornex::skingen
