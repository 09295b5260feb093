// Drawing helpers and the decorations painted alike into every picture.
#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>

#include "MouseDrawing.h"
#include "Painting.h"
#include "Theme.h"

namespace vornex::skingen {

using namespace theme;

// Supplies the painting primitives for the pictures and, in PaintDecoration, turns one Decoration
// into strokes, fills and text by its kind. Text painted here goes through DrawText, which takes
// the families from the painter's current font and shrinks the size to fit the rectangle.
// SetTypeface therefore has to run on the painter before the texts it should affect. The drawing
// helpers save and restore the painter, so pens, brushes and clips do not leak into the next
// decoration.
QImage NewPicture(QSize size, int scale, QImage::Format format) {
    // The size is in logical units: 200x100 at scale 2 holds 400x200 pixels but is still painted
    // in 200x100 coordinates. QImage leaves its pixels uninitialised, so the caller must fill or
    // fully cover them.
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

QString ScaledFileName(const QString& name, int scale) {
    if (scale == 1) return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QStringLiteral("@%1x").arg(scale);
    return dot < 0 ? name + suffix : name.left(dot) + suffix + name.mid(dot);
}

void FillRounded(QPainter& p, const QRectF& rect, qreal radius, const QColor& fill,
                 const QColor& edge, qreal edgeWidth) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Qt draws a pen of width 0 as a hairline, so "no edge" needs an explicit NoPen.
    p.setPen(edgeWidth > 0 && edge.alpha() > 0 ? QPen(edge, edgeWidth) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRoundedRect(rect, radius, radius);
    p.restore();
}

// Unlike the drawing helpers this does not restore the painter: the families stay set until they
// are changed or an enclosing restore() drops them.
void SetTypeface(QPainter& p, const QStringList& families) {
    QFont typeface = p.font();
    typeface.setFamilies(families);
    p.setFont(typeface);
}

// Size, weight and letter spacing come from the given font, the families from the painter. When
// the painter names no families, the font keeps its own.
QFont TextFont(const QPainter& p, const QFont& sizeAndWeight) {
    QFont font = sizeAndWeight;
    if (const QStringList families = p.font().families(); !families.isEmpty())
        font.setFamilies(families);
    return font;
}

namespace {

// German words run longer than English ones: such a text gets smaller to fit.
QFont FittedFont(QFont font, const QRectF& rect, const QString& text, int flags) {
    // The font must be sized in pixels, since pixelSize() is -1 for one sized in points.
    const int wanted = font.pixelSize();
    // The text may shrink to three quarters, but not below 8 pixels: 15 stops at 11, 13 at 9, and
    // 11 at 8.
    const int smallest = std::max(8, wanted * 3 / 4);
    const bool wrapped = (flags & Qt::TextWordWrap) != 0;
    for (int size = wanted; size > smallest; --size) {
        font.setPixelSize(size);
        const QRectF needed = QFontMetricsF(font).boundingRect(rect, flags, text);
        // A single line is judged by width alone. Wrapped text breaks at the rectangle's width, so
        // its overflow shows in the height; the width test still catches one word that is too
        // long.
        if (needed.width() <= rect.width() && (!wrapped || needed.height() <= rect.height()))
            return font;
    }
    // The smallest size is used without measuring, so a very long text may still not fit.
    font.setPixelSize(smallest);
    return font;
}

}  // namespace

void DrawText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font,
              const QColor& color, int flags) {
    if (text.isEmpty()) return;
    // The families are settled before fitting, because the measured width depends on them.
    const QFont fitted = FittedFont(TextFont(p, font), rect, text, flags);
    p.save();
    p.setFont(fitted);
    p.setPen(color);
    p.drawText(rect, flags, text);
    p.restore();
}

void DrawChevron(QPainter& p, QPointF c, qreal size, const QColor& color, bool up) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Y grows downwards, so a positive tip points down. Size 4 gives (-4,-2), (0,2), (4,-2) around
    // the centre; with up set, the y values change sign.
    const qreal tip = up ? -size / 2 : size / 2;
    const QPointF points[] = {c + QPointF(-size, -tip), c + QPointF(0, tip),
                              c + QPointF(size, -tip)};
    p.drawPolyline(points, 3);
    p.restore();
}

void DrawTick(QPainter& p, const QRectF& box, const QColor& color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Fractions let the tick grow with its box: 20x20 gives (4.4,10.4), (8.6,14.8) and (16,5.6).
    const QPointF points[] = {box.topLeft() + QPointF(box.width() * 0.22, box.height() * 0.52),
                              box.topLeft() + QPointF(box.width() * 0.43, box.height() * 0.74),
                              box.topLeft() + QPointF(box.width() * 0.80, box.height() * 0.28)};
    p.drawPolyline(points, 3);
    p.restore();
}

namespace {

void PaintHeading(QPainter& p, const QRect& r, const QString& text) {
    // The bar covers six rows on either side of the centre row; the text starts 10 pixels in to
    // clear it.
    p.fillRect(QRect(r.left(), r.center().y() - 6, 3, 13), kAccent);
    QFont font = Font(12, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    DrawText(p, r.adjusted(10, 0, 0, 0), text.toUpper(), font, kTextMuted,
             Qt::AlignLeft | Qt::AlignVCenter);
}

// The title bar follows the window's rounded top corners and keeps its border.
void PaintTitle(QPainter& p, const QRect& r, const QString& text) {
    p.save();
    // The rounded shape reaches two radii below the bar and the clip cuts it off there, so the
    // lower corners come out square.
    p.setClipRect(r);
    FillRounded(p, QRectF(r).adjusted(0.5, 0.5, -0.5, kWindowRadius * 2), kWindowRadius, kTitle,
                kPanelEdge, 1.5);
    p.restore();
    // QRect::bottom() is the last row inside the rectangle, so this line belongs to the bar, not
    // to what lies below it.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kPanelEdge);
    p.fillRect(QRect(r.left() + 16, r.center().y() - 7, 4, 15), kAccent);
    DrawText(p, r.adjusted(28, 0, -40, 0), text, Font(15, true), kText,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintLogo(QPainter& p, const QRect& r, const QString& subtitle) {
    QFont brand = Font(22, true);
    brand.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const QString name = QStringLiteral("VORNEX");
    DrawText(p, r, name, brand, kAccent, Qt::AlignLeft | Qt::AlignVCenter);
    const int width = QFontMetrics(brand).horizontalAdvance(name);
    // Moving the top down by 2 shifts the vertically centred subtitle down by 1 pixel.
    DrawText(p, r.adjusted(width + 12, 2, 0, 0), subtitle, Font(13), kTextMuted,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintSign(QPainter& p, const QRect& r, bool warning) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const QRectF box(r);
    if (warning) {
        QPainterPath triangle;
        triangle.moveTo(box.center().x(), box.top() + 2);
        triangle.lineTo(box.right() - 1, box.bottom() - 2);
        triangle.lineTo(box.left() + 1, box.bottom() - 2);
        triangle.closeSubpath();
        p.setBrush(kWarn);
        p.drawPath(triangle);
        // The triangle is widest at the bottom, so the mark's rectangle starts a fifth lower: 6
        // pixels in a 30-pixel box.
        DrawText(p, box.adjusted(0, box.height() * 0.2, 0, 0), QStringLiteral("!"),
                 Font(r.height() / 2, true), QColor(30, 20, 6));
    } else {
        p.setBrush(kAccent);
        p.drawEllipse(box.adjusted(1, 1, -1, -1));
        DrawText(p, box, QStringLiteral("i"), Font(r.height() / 2, true), QColor(8, 22, 28));
    }
    p.restore();
}

void PaintLeader(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(90, 102, 118), 1, Qt::DashLine));
    p.drawLine(r.topLeft(), r.bottomRight());
    // The dot at the line's start is filled without the dashed pen, which would give it a broken
    // outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 102, 118));
    p.drawEllipse(QPointF(r.topLeft()), 2, 2);
    p.restore();
}

}  // namespace

void PaintDecoration(QPainter& p, const Decoration& d) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRect& r = d.rect;
    // There is no default branch: a kind without a case paints nothing, so a new kind needs its
    // own case here.
    switch (d.kind) {
        case Deco::Panel:
            // A stroke is centred on its path. The half-pixel inset keeps a one-pixel edge inside
            // the rectangle and on whole pixels instead of blurred across two.
            FillRounded(p, QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 8, kPanel, kPanelEdge);
            break;
        case Deco::Well:
            FillRounded(p, QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, kField, kFieldEdge);
            break;
        case Deco::Heading:
            PaintHeading(p, r, d.text);
            break;
        case Deco::Text:
            DrawText(p, r, d.text, Font(13), kText, Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case Deco::TextRight:
            DrawText(p, r, d.text, Font(13), kTextMuted, Qt::AlignRight | Qt::AlignVCenter);
            break;
        case Deco::TextCenter:
            DrawText(p, r, d.text, Font(13), kTextMuted, Qt::AlignCenter);
            break;
        case Deco::Muted:
            // With TextWordWrap the fitting looks at the height too, so a long paragraph gets
            // smaller before it overruns its rectangle.
            DrawText(p, r, d.text, Font(11), kTextMuted,
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
            break;
        case Deco::Body:
            DrawText(p, r, d.text, Font(13), kText,
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
            break;
        case Deco::Title:
            PaintTitle(p, r, d.text);
            break;
        case Deco::Logo:
            PaintLogo(p, r, d.text);
            break;
        case Deco::Rule:
            // Just the top row of the rectangle is painted; its height has no effect.
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), kPanelEdge);
            break;
        case Deco::AccentRule:
            p.fillRect(QRect(r.left(), r.top(), r.width(), 2), kAccent);
            break;
        case Deco::WarnIcon:
            PaintSign(p, r, true);
            break;
        case Deco::InfoIcon:
            PaintSign(p, r, false);
            break;
        case Deco::Page:
            p.fillRect(r, kPage);
            break;
        case Deco::Mouse:
            DrawTrackballMouse(p, r, true);
            break;
        case Deco::Leader:
            PaintLeader(p, r);
            break;
    }
    p.restore();
}

}  // namespace vornex::skingen
