// The looks of the elements in the four state pictures.
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

#include "Painting.h"
#include "Theme.h"

namespace vornex::skingen {
namespace {

using namespace theme;

// Members are filled by position in the brace lists below, always fill, edge, text. Reordering
// them would recolour the looks without a compile error.
struct Colors {
    QColor fill;
    QColor edge;
    QColor text;
};

// Over and Down share the accent edge in the plain set, so there only fill tells them apart. The
// switch has no default: a value outside the four states reaches the last return and gets invalid
// colours.
Colors ButtonColors(State state, bool primary) {
    switch (state) {
        case State::Normal:
            return primary ? Colors{kAccentDark, kAccent, Qt::white}
                           : Colors{kButton, kButtonEdge, kText};
        case State::Over:
            return primary ? Colors{kAccent, QColor(120, 214, 238), QColor(8, 22, 28)}
                           : Colors{kButtonOver, kAccent, Qt::white};
        case State::Down:
            return primary ? Colors{QColor(12, 78, 98), kAccent, Qt::white}
                           : Colors{kButtonDown, kAccent, Qt::white};
        case State::Disabled:
            return {kDisabledFill, kPanelEdge, kDisabledText};
    }
    return {};
}

// Moves the outline to pixel centres, so that a one-pixel pen covers whole pixels and stays inside
// the element. An element at x 10 with width 100 spans 10 to 110 as a QRectF; the result runs from
// 10.5 to 109.5, and the pen fills pixels 10 and 109.
QRectF Inner(const QRect& rect) {
    return QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
}

void PaintButton(QPainter& p, const Element& e, State state, bool primary) {
    const Colors c = ButtonColors(state, primary);
    FillRounded(p, Inner(e.rect), 6, c.fill, c.edge);
    DrawText(p, e.rect, e.label, Font(13, primary || state == State::Down), c.text);
}

// The bottom edge lies under the element's rectangle and the top edge is moved sideways by e.dx,
// so with a positive dx the tab paints beyond the rectangle's right side.
void PaintTab(QPainter& p, const Element& e, State state) {
    const QRectF r(e.rect);
    // The engine copies row y from x = left + shear * (bottom - y) / height, so
    // the tab is the parallelogram it copies, one pixel narrower on each side.
    QPainterPath path;
    // With left 10, width 80 and dx 12 the top edge runs from 23 to 101 and the bottom edge from
    // 11 to 89.
    path.moveTo(r.left() + e.dx + 1, r.top());
    path.lineTo(r.left() + e.dx + r.width() - 1, r.top());
    path.lineTo(r.left() + r.width() - 1, r.bottom());
    path.lineTo(r.left() + 1, r.bottom());
    path.closeSubpath();
    QColor fill(33, 40, 50);
    QColor text = kTextMuted;
    if (state == State::Over) {
        fill = kButtonOver;
        text = Qt::white;
    } else if (state == State::Down) {
        // The selected tab takes the page colour, so it reads as one surface with a page of that
        // colour; the accent bar below then marks it.
        fill = kPage;
        text = Qt::white;
    } else if (state == State::Disabled) {
        fill = kDisabledFill;
        text = kDisabledText;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    if (state == State::Down) {
        QPainterPath bar;
        bar.moveTo(r.left() + e.dx + 1, r.top());
        bar.lineTo(r.left() + e.dx + r.width() - 1, r.top());
        // How far the slanted side moves over the bar's three pixels of height. With dx 12 and
        // height 36 it is 1, so both ends of the bar stay on the sides of the tab instead of
        // sticking out.
        const qreal shift = e.dx * 3.0 / r.height();
        bar.lineTo(r.left() + e.dx + r.width() - 1 - shift, r.top() + 3);
        bar.lineTo(r.left() + e.dx + 1 - shift, r.top() + 3);
        p.setBrush(kAccent);
        p.drawPath(bar);
    }
    // Halfway up, the slant has moved the tab by half of dx, so the text box moves by the same
    // amount to sit evenly in the parallelogram. Starting two pixels lower keeps it off most of
    // the accent bar.
    const QRectF textBox(r.left() + e.dx / 2.0, r.top() + 2, r.width(), r.height() - 2);
    DrawText(p, textBox, e.label, Font(13, state == State::Down), text);
}

void PaintBadge(QPainter& p, const Element& e, State state) {
    // The shorter side less 3 leaves room for the 1.5-pixel pen, half of which falls outside the
    // circle. In a 24-pixel square d is 21, the circle starts 1.5 pixels in and its outline 0.75
    // pixels in.
    const qreal d = std::min(e.rect.width(), e.rect.height()) - 3;
    const QRectF circle(QRectF(e.rect).center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    Colors c{kButton, kButtonEdge, kText};
    if (state == State::Over) c = {kButtonOver, kAccent, Qt::white};
    if (state == State::Down) c = {kAccent, QColor(120, 214, 238), QColor(8, 22, 28)};
    if (state == State::Disabled) c = {kDisabledFill, kPanelEdge, kDisabledText};
    p.setPen(QPen(c.edge, 1.5));
    p.setBrush(c.fill);
    p.drawEllipse(circle);
    DrawText(p, circle, e.label, Font(15, true), c.text);
}

// Radio and check: a 16-pixel mark at the left, the label after it.
void PaintChoice(QPainter& p, const Element& e, State state, bool radio) {
    const QRectF r(e.rect);
    // Centred on the row's height: in a row 24 pixels high the box runs from 4.5 to 19.5, on half
    // pixels like Inner.
    const QRectF mark(r.left() + 4.5, r.center().y() - 8 + 0.5, 15, 15);
    QColor edge = kFieldEdge;
    QColor text = kText;
    if (state == State::Over || state == State::Down) {
        edge = kAccent;
        text = Qt::white;
    }
    if (state == State::Disabled) {
        edge = kPanelEdge;
        text = kDisabledText;
    }
    // For these two looks Down means chosen, not just pressed: it is the picture with the dot or
    // the tick.
    const bool on = state == State::Down;
    p.setPen(QPen(edge, 1.5));
    // A chosen check box is filled with the accent behind a dark tick. A radio keeps the field
    // colour, since its accent dot would vanish on an accent fill.
    p.setBrush(radio || !on ? kField : kAccent);
    if (radio) {
        p.drawEllipse(mark);
        if (on) {
            p.setPen(Qt::NoPen);
            p.setBrush(kAccent);
            p.drawEllipse(mark.center(), 4, 4);
        }
    } else {
        p.drawRoundedRect(mark, 3, 3);
        if (on) DrawTick(p, mark, QColor(8, 22, 28));
    }
    // The halo goes over the finished mark, so kAccentSoft has to let the mark show through. Its
    // centre is 12 pixels from the left and its radius 11, so it ends at 23, before the label at
    // 26. Rows lower than 22 pixels would have it spill out above and below.
    if (state == State::Over) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccentSoft);
        p.drawEllipse(mark.center(), 11, 11);
    }
    const QRectF label(r.left() + 26, r.top(), r.width() - 28, r.height());
    DrawText(p, label, e.label, Font(13), text, Qt::AlignLeft | Qt::AlignVCenter);
}

// Mark and text are centred together as one group, so the left edge depends on the width of
// whichever label is shown. Down swaps the round dot for a white square and e.label for
// e.downLabel.
void PaintRecord(QPainter& p, const Element& e, State state) {
    const bool on = state == State::Down;
    Colors c = ButtonColors(state, false);
    if (on) c = {QColor(110, 30, 34), kRecord, Qt::white};
    FillRounded(p, Inner(e.rect), 6, c.fill, c.edge);
    const QString text = on ? e.downLabel : e.label;
    // The same font is measured here and handed to DrawText below; measuring another one would put
    // the group off centre.
    const QFont font = TextFont(p, Font(13, true));
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    // The 18 pixels are a 10-pixel mark and a gap of 8. With the centre at 59 and a text 62 wide,
    // left is 19, the mark spans 19 to 29 and the text starts at 37.
    const qreal left = e.rect.center().x() - (textWidth + 18) / 2.0;
    const QPointF dot(left + 5, QRectF(e.rect).center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(state == State::Disabled ? kDisabledText : kRecord);
    if (on) {
        // Replaces the brush set just above, because a kRecord mark would hardly show on the dark
        // red fill of Down.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(dot - QPointF(4.5, 4.5), QSizeF(9, 9)));
    } else {
        p.drawEllipse(dot, 5, 5);
    }
    // The box is two pixels wider than the measured text, as slack for rounding.
    DrawText(p, QRectF(left + 18, e.rect.top(), textWidth + 2, e.rect.height()), text, font, c.text,
             Qt::AlignLeft | Qt::AlignVCenter);
}

// Shared by the field-like looks. The text colour also serves as the arrow colour of the drop-down
// and the assignment row, which is why it turns to the accent in Over.
Colors FieldColors(State state) {
    switch (state) {
        case State::Normal:
            return {kField, kFieldEdge, kTextMuted};
        case State::Over:
            return {kField, kAccent, kAccent};
        case State::Down:
            return {QColor(16, 40, 50), kAccent, Qt::white};
        case State::Disabled:
            return {kDisabledFill, kPanelEdge, kDisabledText};
    }
    return {};
}

// Draws only the frame and the arrow; e.label is not used here.
void PaintDropDown(QPainter& p, const Element& e, State state) {
    const Colors c = FieldColors(state);
    FillRounded(p, Inner(e.rect), 5, c.fill, c.edge);
    // QRect::right() is the last pixel inside, not the edge after it: an element at 0 with width
    // 100 has right() 99, which puts the middle of the arrow at 88.
    DrawChevron(p, QPointF(e.rect.right() - 11, QRectF(e.rect).center().y()), 4, c.text, false);
}

// A Buttons page row: the program writes the function from 30 pixels in.
void PaintAssignment(QPainter& p, const Element& e, State state) {
    const Colors c = FieldColors(state);
    FillRounded(p, Inner(e.rect), 6, c.fill, c.edge);
    // With radius 10 the badge covers 5.5 to 25.5 from the left edge, clear of the text that
    // starts at 30. Enlarging or moving it has to keep that gap.
    const QPointF centre(e.rect.left() + 15.5, QRectF(e.rect).center().y());
    // The badge has its own colours, apart from FieldColors, so that the number stays dark on the
    // accent in both Over and Down.
    QColor badge = kButton;
    QColor digit = kText;
    if (state == State::Over || state == State::Down) {
        badge = kAccent;
        digit = QColor(8, 22, 28);
    }
    if (state == State::Disabled) {
        badge = kDisabledFill;
        digit = kDisabledText;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(badge);
    p.drawEllipse(centre, 10, 10);
    DrawText(p, QRectF(centre - QPointF(10, 10), QSizeF(20, 20)), e.label, Font(12, true), digit);
    DrawChevron(p, QPointF(e.rect.right() - 12, centre.y()), 4, c.text, false);
}

// A callout on the mouse drawing: like a row, the program writes from 30 pixels in.
void PaintCallout(QPainter& p, const Element& e, State state) {
    Colors c{kPanel, kPanelEdge, kText};
    if (state == State::Over) c = {kButtonOver, kAccent, Qt::white};
    if (state == State::Down) c = {kButtonDown, kAccent, Qt::white};
    if (state == State::Disabled) c = {kDisabledFill, kPanelEdge, kDisabledText};
    // Nearly half the height, which rounds the ends into a pill: a callout 24 pixels high gets a
    // radius of 11.
    FillRounded(p, Inner(e.rect), e.rect.height() / 2.0 - 1, c.fill, c.edge);
    // The badge is smaller than in a row, radius 8.5, and covers 5.5 to 22.5, so it too ends
    // before the text at 30.
    const QPointF centre(e.rect.left() + 14, QRectF(e.rect).center().y());
    const bool lit = state == State::Over || state == State::Down;
    p.setPen(Qt::NoPen);
    // Disabled keeps the same badge as Normal; only the number in it dims, through c.text.
    p.setBrush(lit ? kAccent : kButtonEdge);
    p.drawEllipse(centre, 8.5, 8.5);
    DrawText(p, QRectF(centre - QPointF(9, 9), QSizeF(18, 18)), e.label, Font(11, true),
             lit ? QColor(8, 22, 28) : c.text);
}

void PaintField(QPainter& p, const Element& e, State state, bool sameInEveryState) {
    // Over and Down are painted as Normal, so a field reacts to nothing but being disabled, and
    // with sameInEveryState not even to that.
    const bool dim = state == State::Disabled && !sameInEveryState;
    const Colors c = FieldColors(dim ? State::Disabled : State::Normal);
    FillRounded(p, Inner(e.rect), 4, c.fill, c.edge);
    if (!e.label.isEmpty()) {
        DrawText(p, e.rect.adjusted(6, 0, -6, 0), e.label, Font(12), kTextMuted,
                 Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Tick labels above the groove, the same in every picture.
void PaintSliderTicks(QPainter& p, const Element& e, qreal start, qreal span) {
    // One label per tick, split at the bar: "1|2|3" with three steps labels each tick. An empty
    // label splits into one empty string, so the ticks are drawn without text.
    const QStringList labels = e.label.split(u'|');
    // At least two steps, as the division by steps - 1 below would otherwise be by zero.
    const int steps = std::max(e.steps, 2);
    // Two labels for more than two ticks name the ends of the scale: "Slow|Fast" with ten steps
    // labels ticks 0 and 9 and leaves the eight between them bare.
    const bool endsOnly = labels.size() == 2 && steps > 2;
    for (int i = 0; i < steps; ++i) {
        // The first tick falls on start and the last on start + span. With start 8, span 184 and
        // five steps they are at 8, 54, 100, 146 and 192.
        const qreal x = start + span * i / (steps - 1);
        p.setPen(QPen(kFieldEdge, 1));
        p.drawLine(QPointF(x, e.rect.top() - 4), QPointF(x, e.rect.top() - 1));
        QString text;
        if (endsOnly) {
            if (i == 0) text = labels.front();
            if (i == steps - 1) text = labels.back();
        } else if (i < labels.size()) {
            text = labels[i];
        }
        if (text.isEmpty()) continue;
        int flags = Qt::AlignHCenter | Qt::AlignBottom;
        // Text and ticks lie above the element's rectangle, up to 20 pixels over its top, so a
        // layout has to keep that strip free.
        QRectF box(x - 40, e.rect.top() - 20, 80, 15);
        // End labels align with the element's outer edges rather than centring on their ticks, so
        // long words do not hang over the sides. The second branch sees only the last tick,
        // because the middle ones have no text and were skipped.
        if (endsOnly && i == 0) {
            box = QRectF(e.rect.left(), e.rect.top() - 20, 80, 15);
            flags = Qt::AlignLeft | Qt::AlignBottom;
        } else if (endsOnly) {
            box = QRectF(e.rect.right() - 79, e.rect.top() - 20, 80, 15);
            flags = Qt::AlignRight | Qt::AlignBottom;
        }
        DrawText(p, box, text, Font(11), kTextMuted, flags);
    }
}

void PaintSlider(QPainter& p, const Element& e, State state, int thumbWidth) {
    // The groove is measured between the thumb's centre at its two extremes. A thumb 16 wide in an
    // element 200 wide gives start 8 and span 184, so a thumb centred on a tick never leaves the
    // element at either end.
    const qreal start = e.rect.left() + thumbWidth / 2.0;
    const qreal span = e.rect.width() - thumbWidth;
    const qreal y = QRectF(e.rect).center().y();
    // Only Down differs, with the whole groove in the accent colour; Over and Disabled look like
    // Normal.
    const bool filled = state == State::Down;
    const QRectF groove(start - 2, y - 2.5, span + 4, 5);
    FillRounded(p, groove, 2.5, filled ? kAccent : kField, filled ? kAccent : kFieldEdge);
    const int steps = std::max(e.steps, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(filled ? kAccentDark : kPanelEdge);
    // Dots mark the inner steps only; a slider with two steps has none.
    for (int i = 1; i < steps - 1; ++i) {
        p.drawEllipse(QPointF(start + span * i / (steps - 1), y), 1.5, 1.5);
    }
    PaintSliderTicks(p, e, start, span);
}

// Spinner: field with the value, and an up and a down half in the right 16 pixels.
void PaintSpin(QPainter& p, const Element& e, State state) {
    const QRect r = e.rect;
    // Over and Down change the two halves but not the field, which keeps its normal colours around
    // the value.
    const Colors c = FieldColors(state == State::Disabled ? State::Disabled : State::Normal);
    FillRounded(p, Inner(r), 4, c.fill, c.edge);
    // Rounds the upper half up, so an odd row goes to it: with height 21 the middle is 11 rows
    // below the top. The upper half then fills rows 1 to 10, row 11 stays as a divider, and the
    // lower half fills rows 12 to 19, leaving row 20 to the edge.
    const int mid = r.top() + r.height() - r.height() / 2;  // engine's M, exclusive bottom
    const QRectF up(r.right() - 14, r.top() + 1, 14, mid - r.top() - 1);
    const QRectF down(r.right() - 14, mid + 1, 14, r.bottom() - mid - 1);
    QColor fill = kButton;
    QColor arrow = kText;
    if (state == State::Over) {
        fill = kButtonOver;
        arrow = kAccent;
    } else if (state == State::Down) {
        fill = kButtonDown;
        arrow = Qt::white;
    } else if (state == State::Disabled) {
        fill = kDisabledFill;
        arrow = kDisabledText;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(up);
    p.drawRect(down);
    DrawChevron(p, up.center(), 3.5, arrow, true);
    DrawChevron(p, down.center(), 3.5, arrow, false);
}

// The engine paints every near-white pixel of a swatch in its colour: the well
// is pure white, everything around it stays dark.
void PaintSwatch(QPainter& p, const Element& e, State state) {
    const QRect r = e.rect;
    QColor edge = kFieldEdge;
    qreal width = 1;
    if (state == State::Over) edge = kAccent;
    if (state == State::Down) {
        edge = kAccent;
        width = 2.5;
    }
    if (state == State::Disabled) edge = kPanelEdge;
    FillRounded(p, Inner(r), 4, kField, edge, width);
    // Smoothing would blend the border of the well into pixels that are neither white nor dark,
    // and some of those could miss the colour. Without it the well ends sharply.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Four pixels in on each side: a swatch of 24 by 20 has a well of 16 by 12.
    p.fillRect(r.adjusted(4, 4, -4, -4), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
}

void PaintColorCell(QPainter& p, const Element& e, State state) {
    const QRectF r(e.rect);
    QColor color = e.color;
    // Fades the cell towards a dark blue-grey yet keeps the colours distinguishable: white becomes
    // 0.46, 0.47, 0.48 and black 0.06, 0.07, 0.08, so no channel can leave the range up to 1.
    if (state == State::Disabled)
        color = QColor::fromRgbF(color.redF() * 0.4 + 0.06, color.greenF() * 0.4 + 0.07,
                                 color.blueF() * 0.4 + 0.08);
    // The ring goes down first and the colour is painted over it 3.5 pixels in, which leaves the
    // ring visible around the colour. Normal and Disabled have no ring.
    if (state == State::Down) {
        FillRounded(p, r.adjusted(0.75, 0.75, -0.75, -0.75), 5, kField, Qt::white, 1.5);
    } else if (state == State::Over) {
        FillRounded(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 5, kField, kTextMuted);
    }
    FillRounded(p, r.adjusted(3.5, 3.5, -3.5, -3.5), 3, color, QColor(0, 0, 0, 90));
    if (state == State::Down) {
        // Picks a tick that contrasts with the cell. Lightness runs from 0 to 255: a white cell
        // has 255 and gets the dark tick, pure red has 127 and gets the white one.
        const QColor mark = color.lightness() > 140 ? QColor(10, 14, 20) : Qt::white;
        DrawTick(p, r.adjusted(7, 7, -7, -7), mark);
    }
}

void PaintLink(QPainter& p, const Element& e, State state) {
    QColor color = kAccent;
    if (state == State::Over) color = QColor(120, 214, 238);
    if (state == State::Down) color = kAccentDark;
    if (state == State::Disabled) color = kDisabledText;
    QFont font = Font(13);
    // The underline appears only in Over and Down, so the resting link is told by its colour
    // alone.
    font.setUnderline(state == State::Over || state == State::Down);
    DrawText(p, e.rect, e.label, font, color, Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintWindowCommand(QPainter& p, const Element& e, State state, bool close) {
    const QRectF r = Inner(e.rect);
    // Normal and Disabled keep this transparent fill, so just the mark is drawn and the background
    // shows through.
    QColor fill = Qt::transparent;
    QColor mark = kTextMuted;
    if (state == State::Over) {
        fill = close ? kRecord : kButtonOver;
        mark = Qt::white;
    } else if (state == State::Down) {
        fill = close ? QColor(160, 40, 44) : kButtonDown;
        mark = Qt::white;
    } else if (state == State::Disabled) {
        mark = kDisabledText;
    }
    FillRounded(p, r, 6, fill, Qt::transparent, 0);
    p.setPen(QPen(mark, 1.8, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = r.center();
    // The cross reaches 5 pixels each way from the centre; the minimise bar is 12 wide and sits 4
    // below it.
    if (close) {
        p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
        p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
    } else {
        p.drawLine(c + QPointF(-6, 4), c + QPointF(6, 4));
    }
}

// The body fills the element but for the terminal on the right; the program
// copies the Down picture over it up to the level, so only the inside differs.
void PaintBattery(QPainter& p, const Element& e, State state) {
    const QRectF r(e.rect);
    // The terminal is a fourteenth of the width but at least 3 pixels: 4 for a width of 56, and 3
    // for a width of 28, where the division gives 2.
    const qreal nub = std::max(3.0, r.width() / 14);
    const QRectF body = r.adjusted(0.75, 0.75, -nub - 0.75, -0.75);
    // Two fifths of the height, centred: it starts a fifth above the middle. At width 56 the body
    // ends at 51.25 and the terminal at 55.25, still inside the element.
    const QRectF terminal(body.right(), r.center().y() - r.height() / 5, nub, r.height() / 2.5);
    const QColor edge = state == State::Disabled ? kDisabledText : kTextMuted;
    FillRounded(p, terminal, 1.5, edge, edge, 0);
    FillRounded(p, body, 3, kField, edge, 1.5);
    // Body and edge must stay identical in Normal and Down, or a partly copied Down picture would
    // show a step at the level.
    if (state == State::Down) {
        FillRounded(p, body.adjusted(2.5, 2.5, -2.5, -2.5), 1.5, QColor(46, 150, 84),
                    Qt::transparent, 0);
    }
}

}  // namespace

// Picks the painter for the element's look. The save and restore around the switch let the
// painters leave pen, brush and hints changed without affecting the next element. Only the slider
// uses thumbWidth, and a look without a case would draw nothing.
void PaintLook(QPainter& p, const Element& e, State state, int thumbWidth) {
    p.save();
    switch (e.look) {
        case Look::Button:
            PaintButton(p, e, state, false);
            break;
        case Look::PrimaryButton:
            PaintButton(p, e, state, true);
            break;
        case Look::Tab:
            PaintTab(p, e, state);
            break;
        case Look::Badge:
            PaintBadge(p, e, state);
            break;
        case Look::Radio:
            PaintChoice(p, e, state, true);
            break;
        case Look::Check:
            PaintChoice(p, e, state, false);
            break;
        case Look::Record:
            PaintRecord(p, e, state);
            break;
        case Look::DropDown:
            PaintDropDown(p, e, state);
            break;
        case Look::Assignment:
            PaintAssignment(p, e, state);
            break;
        case Look::Callout:
            PaintCallout(p, e, state);
            break;
        case Look::Field:
            PaintField(p, e, state, false);
            break;
        case Look::Value:
            // Passes Normal whatever the state, so all four pictures of a value are the same.
            PaintField(p, e, State::Normal, true);
            break;
        case Look::Caption:
            DrawText(p, e.rect, e.label, Font(13), kText, Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case Look::Slider:
            PaintSlider(p, e, state, thumbWidth);
            break;
        case Look::Spin:
            PaintSpin(p, e, state);
            break;
        case Look::Swatch:
            PaintSwatch(p, e, state);
            break;
        case Look::ColorCell:
            PaintColorCell(p, e, state);
            break;
        case Look::Marker:
            p.fillRect(e.rect, kField);
            break;
        case Look::Picture:
            FillRounded(p, Inner(e.rect), 8, kPanel, kPanelEdge);
            break;
        case Look::Link:
            PaintLink(p, e, state);
            break;
        case Look::Close:
            PaintWindowCommand(p, e, state, true);
            break;
        case Look::Minimise:
            PaintWindowCommand(p, e, state, false);
            break;
        case Look::Battery:
            PaintBattery(p, e, state);
            break;
    }
    p.restore();
}

}  // namespace vornex::skingen
