/*
 * Paints the slider thumbs, one enabled and one disabled for each direction, as pictures without
 * transparency. ThumbShape turns a single upward outline into the direction asked for, PaintThumb
 * draws it and settles each pixel as key colour or blend, and PaintSliderThumbs adds the file
 * names. The outline and the transforms have the 14 x 20 size built in, so they must change
 * together with kHorizontalThumbSize.
 */
#include "Thumbs.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "Painting.h"
#include "Theme.h"

namespace vornex::skingen {
namespace {

const QColor kKeyColor{255, 0, 255};

enum class Pointing { Up, Down, Left, Right };

// The arrow pointing up in the 14 x 20 box, turned for the other directions.
QPainterPath ThumbShape(Pointing pointing) {
    QPainterPath up;
    // The outline spans 1.5 to 12.5 across and ends at 18.5. The pen of width 1 adds half a unit,
    // reaching 1, 13 and 19, so the outermost unit of the box stays free.
    up.moveTo(7, 1.5);
    up.lineTo(12.5, 7);
    up.lineTo(12.5, 17);
    up.quadTo(12.5, 18.5, 11, 18.5);
    up.lineTo(3, 18.5);
    up.quadTo(1.5, 18.5, 1.5, 17);
    up.lineTo(1.5, 7);
    up.closeSubpath();
    QTransform turn;
    switch (pointing) {
        case Pointing::Up:
            return up;
        case Pointing::Down:
            // The tip (7, 1.5) shows what each transform does: Down maps y to 20 - y and puts it
            // at (7, 18.5), Left swaps x and y for (1.5, 7), and Right gives (20 - y, x), which is
            // (18.5, 7).
            turn = QTransform(1, 0, 0, -1, 0, 20);
            break;
        case Pointing::Left:
            turn = QTransform(0, 1, 1, 0, 0, 0);
            break;
        case Pointing::Right:
            turn = QTransform(0, 1, -1, 0, 20, 0);
            break;
    }
    return turn.map(up);
}

// Drawn smooth on a transparent image, then every pixel less than half covered
// becomes the key colour and the rest is blended over the page colour.
QImage PaintThumb(Pointing pointing, bool enabled, int scale) {
    const bool vertical = pointing == Pointing::Left || pointing == Pointing::Right;
    const QSize size = vertical ? kHorizontalThumbSize.transposed() : kHorizontalThumbSize;
    QImage shape = NewPicture(size, scale, QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    {
        // The inner block ends this painter before the pixels of `shape` are read.
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(8, 12, 18), 1));
        p.setBrush(enabled ? theme::kText : QColor(92, 100, 114));
        const QPainterPath path = ThumbShape(pointing);
        p.drawPath(path);
        // The grip line is centred on the outline, at (7, 10) for Up, and runs along the thumb's
        // longer side.
        const QPointF c = path.boundingRect().center();
        p.setPen(QPen(enabled ? theme::kAccent : QColor(64, 72, 84), 2));
        if (vertical) {
            p.drawLine(QPointF(c.x() - 3, c.y()), QPointF(c.x() + 3, c.y()));
        } else {
            p.drawLine(QPointF(c.x(), c.y() - 3), QPointF(c.x(), c.y() + 3));
        }
    }
    QImage thumb = NewPicture(size, scale);
    // These are device pixels, not units: at scale 2 an upright thumb has 28 x 40 of them.
    for (int y = 0; y < thumb.height(); ++y) {
        for (int x = 0; x < thumb.width(); ++x) {
            const QColor pixel = shape.pixelColor(x, y);
            if (pixel.alpha() < 128) {
                thumb.setPixelColor(x, y, kKeyColor);
                continue;
            }
            const qreal a = pixel.alphaF();
            // The colour read back is not premultiplied by alpha, so it is weighted here. Red 230
            // at alpha 0.8 over the page's red 28 gives 184 + 5.6, about 190.
            thumb.setPixelColor(
                x, y,
                QColor::fromRgbF(pixel.redF() * a + theme::kPage.redF() * (1 - a),
                                 pixel.greenF() * a + theme::kPage.greenF() * (1 - a),
                                 pixel.blueF() * a + theme::kPage.blueF() * (1 - a)));
        }
    }
    return thumb;
}

}  // namespace

std::vector<NamedImage> PaintSliderThumbs(int scale) {
    struct Entry {
        const char* name;
        Pointing pointing;
    };
    constexpr Entry kEntries[] = {
        {"up", Pointing::Up},
        {"down", Pointing::Down},
        {"left", Pointing::Left},
        {"right", Pointing::Right},
    };
    std::vector<NamedImage> thumbs;
    for (const Entry& entry : kEntries) {
        const QString stem = QStringLiteral("scroll_arrow_%1").arg(QLatin1StringView(entry.name));
        // The ".bmp" ending also makes Encoded in Output.cpp store these as BMP instead of PNG.
        thumbs.push_back({stem + QStringLiteral(".bmp"), PaintThumb(entry.pointing, true, scale)});
        thumbs.push_back(
            {stem + QStringLiteral("_dis.bmp"), PaintThumb(entry.pointing, false, scale)});
    }
    return thumbs;
}

}  // namespace vornex::skingen
