/*
 * Draws and measures the text of skin elements. Font sizes in points become pixel sizes at a fixed
 * 96 dpi, so the screen's own resolution does not enter. DrawSkinText handles a spinner's text,
 * wrapped text and a single line in turn, each clipped to the box it returns. Wrapped text is
 * measured and painted with the same wrap mode, so that the height used for centring matches the
 * lines drawn.
 */
#include "skin/SkinText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace vornex {
namespace {

constexpr int kAlignInset = 4;
// Tall enough that a wrapped text does not reach the bottom of the measuring column.
constexpr int kUnbounded = 1 << 20;

QRect ToQRect(const SkinRect& rect) {
    // QRect takes a width and a height, not the far edges: left 2 and right 10 give a width of 8.
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

// The rectangle after the alignment inset, and the Qt flags for the alignment.
SkinRect AlignedRect(SkinRect rect, TextAlign align, Qt::Alignment& flags) {
    if (align == TextAlign::Left) {
        rect.left += kAlignInset;
        flags = Qt::AlignLeft;
    } else if (align == TextAlign::Right) {
        rect.right -= kAlignInset;
        flags = Qt::AlignRight;
    } else {
        flags = Qt::AlignHCenter;
    }
    return rect;
}

// Word breaks as an edit control makes them: a word wider than the line is
// broken inside instead of running out of it.
QTextOption WrapOption(Qt::Alignment horizontal) {
    QTextOption option(horizontal | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The box of wrapped text in a column `width` wide, laid out as it is drawn.
QRect WrappedBounds(const QFont& font, const QString& text, int width) {
    // Measuring needs a painter on some device; nothing is drawn, so one pixel is enough.
    QImage scratch(1, 1, QImage::Format_RGB888);
    QPainter painter(&scratch);
    painter.setFont(font);
    const QRectF column(0, 0, std::max(width, 1), kUnbounded);
    // Rounds outwards to whole pixels, so a height of 10.2 becomes 11 and no line is cut.
    return painter.boundingRect(column, text, WrapOption(Qt::AlignLeft)).toAlignedRect();
}

}  // namespace

int PointsToPixels(int points) {
    const int scaled = points * 96;
    // Adding half the divisor rounds to the nearest pixel: 11 points give 1056, then 1092 / 72 =
    // 15. Negative sizes subtract it, because integer division truncates towards zero.
    return scaled >= 0 ? (scaled + 36) / 72 : (scaled - 36) / 72;
}

QFont MakeSkinFont(const QString& family, const SkinFont& font) {
    QFont result(family);
    // QFont needs a pixel size above zero, so a size of 0 or less becomes one pixel.
    result.setPixelSize(std::max(1, PointsToPixels(font.Size)));
    result.setBold(HasStyle(font.Style, FontStyle::Bold));
    result.setItalic(HasStyle(font.Style, FontStyle::Italic));
    result.setUnderline(HasStyle(font.Style, FontStyle::Underline));
    result.setStrikeOut(HasStyle(font.Style, FontStyle::StrikeOut));
    return result;
}

QRect DrawSkinText(QImage& target, const QFont& font, SkinColor color, const QString& text,
                   const SkinRect& rect, const TextLayout& layout) {
    if (text.isEmpty() || target.isNull()) return {};
    QPainter painter(&target);
    painter.setFont(font);
    painter.setPen(ToQColor(color));
    const QFontMetrics metrics(font);
    // A spinner's text ignores alignment and wrap, and so takes no inset.
    if (layout.placement == TextPlacement::Spinner) {
        const QRect box = ToQRect(rect);
        painter.setClipRect(box);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
                         metrics.elidedText(text, Qt::ElideRight, box.width()));
        return box;
    }
    Qt::Alignment horizontal;
    SkinRect area = AlignedRect(rect, layout.align, horizontal);
    if (layout.wrap) {
        // The block is centred by moving the top, then drawn from the top.
        area.top += (area.Height() - WrappedBounds(font, text, area.Width()).height()) / 2;
        const QRect box = ToQRect(area);
        painter.setClipRect(box);
        painter.drawText(QRectF(box), text, WrapOption(horizontal));
        return box;
    }
    const QRect box = ToQRect(area);
    painter.setClipRect(box);
    painter.drawText(box, horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(text, Qt::ElideRight, box.width()));
    return box;
}

SkinRect MeasureTextBox(const QFont& font, const QString& text, const SkinRect& rect,
                        const TextLayout& layout) {
    const QFontMetrics metrics(font);
    int width = 0;
    int height = 0;
    if (layout.wrap) {
        const QRect bounds = WrappedBounds(font, text, rect.Width());
        width = bounds.width();
        height = bounds.height();
    } else {
        // The width is that of the whole text, without an ellipsis, so the box can be wider than
        // the rectangle.
        width = metrics.horizontalAdvance(text);
        height = metrics.height();
    }
    const int top = layout.wrap ? rect.top : rect.top + (rect.Height() - height) / 2;
    // Centred unless a case below replaces it: a text 30 wide in a rectangle from 0 to 100 starts
    // at 35, at 4 when left-aligned and at 66 when right-aligned.
    int left = rect.left + (rect.Width() - width) / 2;
    if (layout.align == TextAlign::Left) left = rect.left + kAlignInset;
    if (layout.align == TextAlign::Right) left = rect.right - kAlignInset - width;
    return {left, top, left + width, top + height};
}

}  // namespace vornex
