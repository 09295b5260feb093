/*
 * Paints the mouse, web and hint pictures in memory and returns them with their file names; saving
 * is left to the caller. PaintModelPictures runs one painter for each, which takes its size from
 * the header, asks NewPicture for an image at the given scale and fills it with the page colour
 * before drawing. Positions are computed from the unscaled size, so the layout is the same at any
 * scale. The two pictures with text set the typeface from Words before their first DrawText.
 */
#include "ModelPictures.h"

#include <QLinearGradient>
#include <QPainter>

#include "MouseDrawing.h"
#include "Painting.h"
#include "Theme.h"

namespace vornex::skingen {
namespace {

using namespace theme;

QImage PaintMousePicture(int scale) {
    const QSize size = kMousePictureSize;
    QImage image = NewPicture(size, scale);
    image.fill(kPage);
    QPainter p(&image);
    DrawTrackballMouse(p, QRectF(8, 8, size.width() - 16, size.height() - 16), true);
    return image;
}

void PaintGlobe(QPainter& p, QPointF c, qreal r, const QColor& color) {
    p.setPen(QPen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    // The narrow ellipse is the meridian; the lines after it stand for the equator and two slanted
    // circles.
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
    // The ends lie about 0.99 r from the centre, so the lines stop just inside the outline: for r
    // 18 that is 15.3 across and 9 up.
    p.drawLine(c - QPointF(r * 0.85, r * 0.5), c + QPointF(r * 0.85, -r * 0.5));
    p.drawLine(c - QPointF(r * 0.85, -r * 0.5), c + QPointF(r * 0.85, r * 0.5));
}

QImage PaintWebPicture(int scale, const Words& w) {
    const QSize size = kWebPictureSize;
    QImage image = NewPicture(size, scale);
    image.fill(kPage);
    QPainter p(&image);
    SetTypeface(p, w.Families());
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, QColor(16, 84, 106));
    band.setColorAt(1, QColor(30, 40, 54));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 8, 8);
    PaintGlobe(p, QPointF(36, size.height() / 2.0), 18, QColor(170, 228, 242));
    DrawText(p, QRectF(68, 12, 200, 24), w("VORNEX online"), Font(16, true), Qt::white,
             Qt::AlignLeft | Qt::AlignVCenter);
    DrawText(p, QRectF(68, 38, 200, 20), w("Drivers, manuals and support"), Font(12),
             QColor(190, 214, 224), Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage PaintHintPicture(int scale, const Words& w) {
    const QSize size = kHintPictureSize;
    QImage image = NewPicture(size, scale);
    image.fill(kPage);
    QPainter p(&image);
    SetTypeface(p, w.Families());
    p.setRenderHint(QPainter::Antialiasing, true);
    FillRounded(p, QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 8, kPanel, kPanelEdge);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(26, size.height() / 2.0), 12, 12);
    DrawText(p, QRectF(14, size.height() / 2.0 - 12, 24, 24), QStringLiteral("i"), Font(15, true),
             QColor(8, 22, 28));
    // The box starts past the disc, which ends at 38, and is 220 by 48 pixels. Wrapping lets a
    // sentence too long for one line continue below.
    DrawText(p, QRectF(50, 8, size.width() - 60, size.height() - 16),
             w("Changes reach the mouse when you press OK or Apply."), Font(12), kText,
             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    return image;
}

}  // namespace

std::vector<NamedImage> PaintModelPictures(int scale, const Words& w) {
    return {
        {QStringLiteral("P21_Mouse.png"), PaintMousePicture(scale)},
        {QStringLiteral("P21_Web.png"), PaintWebPicture(scale, w)},
        {QStringLiteral("P21_Hint.png"), PaintHintPicture(scale, w)},
    };
}

}  // namespace vornex::skingen
