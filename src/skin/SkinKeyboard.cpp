/*
 * Gives a skin keyboard focus, Tab movement and keys that act as clicks do. Stops() builds the
 * reading order afresh on each call from the skin's elements and the widgets placed over it;
 * MoveFocus, EnterSide and TabOrder work on that list. KeyPress acts on the focused element
 * through Press or SetValue, which hand a change to Fire to repaint and run the program's handler.
 * That handler may destroy the skin and this object, so members may be used afterwards only if
 * alive_ still holds. A placed widget with the Qt focus takes precedence over focused_.
 */
#include "skin/SkinKeyboard.h"

#include <QKeyEvent>
#include <algorithm>

#include "skin/Skin.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinView.h"

namespace vornex {
namespace {

bool TakesKeyboard(const SkinElement& button) {
    // Stops() and Focused() share this test, so an element that is hidden or disabled leaves the
    // Tab order and loses the focus at the same moment.
    return button.Visible && button.Enabled && button.TakesFocus && !button.MainArea.rect.IsEmpty();
}

// The value change an arrow asks of a slider: along the track the key moves
// the thumb that way; across it up and right mean more.
int SliderArrowStep(const SliderParts& slider, int key) {
    const int towardsEnd = slider.Reversed ? -1 : 1;  // value change as the thumb goes right/down
    const int alongBack = slider.Vertical ? Qt::Key_Up : Qt::Key_Left;
    const int alongForward = slider.Vertical ? Qt::Key_Down : Qt::Key_Right;
    // The keys along the track are tested first, so the general rules below see only the keys
    // across it. On a reversed horizontal slider Right gives -1 and Left 1, while Up still gives 1
    // and Down -1.
    if (key == alongForward) return towardsEnd;
    if (key == alongBack) return -towardsEnd;
    if (key == Qt::Key_Up || key == Qt::Key_Right) return 1;
    if (key == Qt::Key_Down || key == Qt::Key_Left) return -1;
    return 0;
}

// The new value a key asks for, or `value` when the key does not step.
int SteppedValue(int value, int min, int max, int arrowStep, int key) {
    switch (key) {
        case Qt::Key_PageUp:
            return std::min(max, value + PageStep(min, max));
        case Qt::Key_PageDown:
            return std::max(min, value - PageStep(min, max));
        case Qt::Key_Home:
            return min;
        case Qt::Key_End:
            return max;
        default:
            // An arrowStep of 0 leaves a value that is within the range as it is.
            return std::clamp(value + arrowStep, min, max);
    }
}

// The column of each span (a stop's left and right): stops whose spans
// overlap or lie closer than `gap` share a column, numbered left to right.
std::vector<int> ColumnsOf(const std::vector<std::pair<int, int>>& spans, int gap) {
    // Indices are sorted instead of the spans, so the result can be returned in the caller's
    // order.
    std::vector<std::size_t> byLeft(spans.size());
    for (std::size_t i = 0; i < byLeft.size(); ++i)
        byLeft[i] = i;
    std::sort(byLeft.begin(), byLeft.end(),
              [&](std::size_t a, std::size_t b) { return spans[a].first < spans[b].first; });
    std::vector<int> columns(spans.size(), 0);
    int column = 0;
    int reach = 0;
    // With gap 20, the spans 10-50, 200-260 and 30-80 are visited as 10, 30, 200. The second
    // starts before reach 50 and stays in column 0, reach grows to 80, and 200 - 80 is at least
    // 20, so column 1 begins. The result is 0, 1, 0.
    for (std::size_t k = 0; k < byLeft.size(); ++k) {
        const auto [left, right] = spans[byLeft[k]];
        if (k > 0 && left - reach >= gap) ++column;
        // The furthest right edge counts, not the last one: a wide stop may reach beyond narrower
        // ones that start after it.
        reach = k == 0 ? right : std::max(reach, right);
        columns[byLeft[k]] = column;
    }
    return columns;
}

bool IsArrow(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// Sets `flag` for a handler's run and restores it afterwards, unless the
// handler destroyed the keyboard that holds it.
class FlagWhileHandling {
  public:
    FlagWhileHandling(bool& flag, std::weak_ptr<int> alive)
        : flag_(flag), before_(flag), alive_(std::move(alive)) {
        flag_ = true;
    }
    ~FlagWhileHandling() {
        // The flag lives in the keyboard, so writing to it after the keyboard is gone would touch
        // freed memory. Restoring the earlier value, not false, keeps the flag set for an outer
        // run when handlers nest.
        if (!alive_.expired()) flag_ = before_;
    }
    FlagWhileHandling(const FlagWhileHandling&) = delete;
    FlagWhileHandling& operator=(const FlagWhileHandling&) = delete;

  private:
    bool& flag_;
    bool before_;
    std::weak_ptr<int> alive_;
};

}  // namespace

int PageStep(int min, int max) {
    // The lower bound keeps the keys working on short ranges: 0 to 100 gives 10, but 0 to 5 would
    // give 0 by integer division and is raised to 1.
    return std::max(1, (max - min) / 10);
}

QColor RingColorOver(const QImage& picture, const QRect& ring) {
    // Clipped because pixel() may only be asked for points inside the picture. A ring wholly
    // outside leaves an empty area, both loops do nothing, and the count of 0 below yields black.
    const QRect area = ring & picture.rect();
    long long lightness = 0;
    long long count = 0;
    auto add = [&](int x, int y) {
        lightness += qGray(picture.pixel(x, y));
        ++count;
    };
    // The corners are added by both loops and so weigh double in the average.
    for (int x = area.left(); x <= area.right(); ++x) {
        add(x, area.top());
        add(x, area.bottom());
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        add(area.left(), y);
        add(area.right(), y);
    }
    if (count == 0) return Qt::black;
    // An average of 128 already counts as light and gets a black ring; 127 gets a white one.
    return lightness / count >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

// Hands Tab and Shift+Tab in a placed widget back to its skin's keyboard.
class ControlTabs : public QObject {
  public:
    explicit ControlTabs(SkinKeyboard& keyboard) : keyboard_(keyboard) {}

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // RingRect depends on which widget has the Qt focus, so the ring is redrawn on either
        // change. The event still goes on to the widget.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            keyboard_.ShowRingChange();
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Tab with Ctrl or Alt is left to the widget.
        if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
        // Shift+Tab may come as Key_Backtab or as Key_Tab with Shift; both go backwards.
        keyboard_.TabFromControl(key->key() == Qt::Key_Tab &&
                                 !key->modifiers().testFlag(Qt::ShiftModifier));
        // Swallowing the key keeps Qt from moving the focus a second time by its own Tab order.
        return true;
    }

  private:
    SkinKeyboard& keyboard_;
};

SkinKeyboard::SkinKeyboard(Skin& skin)
    : skin_(skin), controlTabs_(std::make_unique<ControlTabs>(*this)) {}

SkinKeyboard::~SkinKeyboard() {
    // Placed widgets may outlive the keyboard. The filter object still exists here, since members
    // are destroyed after this body, and the guarded pointers are null for widgets already gone.
    for (const Control& control : controls_)
        if (control.widget) control.widget->removeEventFilter(controlTabs_.get());
}

void SkinKeyboard::AddControl(const SkinElement& place, QWidget& control) {
    // Removes the widget's earlier place along with entries of destroyed widgets, so a widget has
    // one stop at most.
    std::erase_if(controls_, [&](const Control& c) { return !c.widget || c.widget == &control; });
    // The rectangle is copied: if the element is moved later, the stop stays where it was until
    // the widget is added again.
    controls_.push_back({&control, place.MainArea.rect});
    control.installEventFilter(controlTabs_.get());  // installed once however often placed
}

bool SkinKeyboard::HasControl(const QWidget& control) const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [&](const Control& c) { return c.widget == &control; });
}

std::vector<SkinKeyboard::Stop> SkinKeyboard::Stops() const {
    std::vector<Stop> order;
    for (const auto& button : skin_.Buttons())
        if (TakesKeyboard(*button)) order.push_back({button->MainArea.rect, button.get(), nullptr});
    for (const Control& control : controls_) {
        QWidget* widget = control.widget;
        if (widget && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus))
            order.push_back({control.area, nullptr, widget});
    }
    auto top = [](const Stop& stop) { return stop.area.top; };
    // Sorting by top first makes each row a contiguous run, which the loop below then orders by
    // left edge.
    std::stable_sort(order.begin(), order.end(),
                     [&](const Stop& a, const Stop& b) { return top(a) < top(b); });
    // Rows: a stop joins the row whose first stop's upper half holds its top. A
    // placed widget (a list, a colour field) may be tall: its row is the line
    // of the first element beside or below its top.
    auto rowStart = order.begin();
    while (rowStart != order.end()) {
        const SkinRect& first = rowStart->area;
        int rowHeight = first.Height();
        const auto element =
            std::find_if(rowStart, order.end(), [](const Stop& stop) { return stop.element; });
        if (rowStart->control && element != order.end())
            rowHeight = std::min(rowHeight, element->area.Height());
        // With top 100 and height 24 the limit is 112: a stop at 111 joins the row, one at 112
        // starts the next. The minimum of 1 puts the first stop in its own row even if it has no
        // height, so the loop moves on.
        const int rowLimit = first.top + std::max(1, rowHeight / 2);
        auto rowEnd = std::find_if(rowStart, order.end(),
                                   [&](const Stop& stop) { return top(stop) >= rowLimit; });
        std::stable_sort(rowStart, rowEnd,
                         [](const Stop& a, const Stop& b) { return a.area.left < b.area.left; });
        rowStart = rowEnd;
    }
    // Must come after the rows are ordered, since the column sort keeps the order it finds within
    // a column.
    if (columnGap_ > 0) SortByColumns(order);
    return order;
}

void SkinKeyboard::SortByColumns(std::vector<Stop>& order) const {
    std::vector<std::pair<int, int>> spans;
    for (const Stop& stop : order)
        spans.emplace_back(stop.area.left, stop.area.right);
    const std::vector<int> columns = ColumnsOf(spans, columnGap_);
    std::vector<std::pair<int, Stop>> keyed;
    for (std::size_t i = 0; i < order.size(); ++i)
        keyed.emplace_back(columns[i], order[i]);
    // Compares the column alone; stability is what preserves the rows within each column.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = keyed[i].second;
}

std::vector<SkinElement*> SkinKeyboard::TabOrder() const {
    std::vector<SkinElement*> order;
    for (const Stop& stop : Stops())
        if (stop.element) order.push_back(stop.element);
    return order;
}

SkinElement* SkinKeyboard::Focused() const {
    // focused_ is kept while the element cannot take the focus, so the focus is back once it can
    // again.
    return focused_ && TakesKeyboard(*focused_) ? focused_ : nullptr;
}

void SkinKeyboard::SetFocus(SkinElement* button) {
    // Focusing the same element again neither repaints nor announces anything.
    if (focused_ == button) return;
    focused_ = button;
    ShowRingChange();
    if (SkinView* view = skin_.View(); view && button) TellFocusMoved(*view, *button);
}

bool SkinKeyboard::PastBreak(const SkinRect& area) const {
    // A stop starting exactly at the break is past it: with a break at 300, a top of 299 is before
    // and 300 past. Without a break, everything is on the one side.
    return tabBreak_ >= 0 && area.top >= tabBreak_;
}

const SkinKeyboard::Control* SkinKeyboard::FocusedControl() const {
    const auto at = std::find_if(controls_.begin(), controls_.end(),
                                 [](const Control& c) { return c.widget && c.widget->hasFocus(); });
    // Points into controls_, so it must not be kept across AddControl.
    return at != controls_.end() ? &*at : nullptr;
}

bool SkinKeyboard::FocusPastBreak() const {
    // The widget is asked first because it can take the Qt focus, by a click for instance, while
    // focused_ still names an element.
    if (const Control* control = FocusedControl()) return PastBreak(control->area);
    if (const SkinElement* focused = Focused()) return PastBreak(focused->MainArea.rect);
    return false;
}

bool SkinKeyboard::EnterSide(bool pastBreak, bool forward) {
    std::vector<Stop> side = Stops();
    // Filtering keeps the reading order, so front and back are the ends of this side alone.
    std::erase_if(side, [&](const Stop& stop) { return PastBreak(stop.area) != pastBreak; });
    if (side.empty()) return false;
    FocusStop(forward ? side.front() : side.back(), forward);
    return true;
}

std::vector<SkinKeyboard::Stop>::const_iterator SkinKeyboard::CurrentStop(
    const std::vector<Stop>& stops) const {
    // A placed widget with the Qt focus is where Tab goes on from, whoever
    // gave it the focus (its dialog as it opens, a click).
    const Control* control = FocusedControl();
    const SkinElement* element = control ? nullptr : Focused();
    // Gives end() when nothing is focused, and also when the focused widget is no Tab stop;
    // MoveFocus then starts from an end of the order.
    return std::find_if(stops.begin(), stops.end(), [&](const Stop& stop) {
        return control ? stop.control == control->widget : element && stop.element == element;
    });
}

// An element is focused within the skin's view, which takes the Qt focus back
// from a placed widget; a placed widget takes the Qt focus itself.
void SkinKeyboard::FocusStop(const Stop& stop, bool forward) {
    if (stop.control) {
        // Dropped first, so that no element counts as focused beside the widget.
        SetFocus(nullptr);
        stop.control->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
    FocusElement(*stop.element);
}

void SkinKeyboard::FocusElement(SkinElement& button) {
    // Set before the view takes the Qt focus, so the element is already known when the view's
    // focus event runs.
    SetFocus(&button);
    if (SkinView* view = skin_.View(); view && !view->hasFocus())
        view->setFocus(Qt::OtherFocusReason);
}

bool SkinKeyboard::MoveFocus(bool forward) {
    const std::vector<Stop> order = Stops();
    if (order.empty()) return false;
    const auto at = CurrentStop(order);
    if (at == order.end()) {
        FocusStop(forward ? order.front() : order.back(), forward);
        return true;
    }
    // Tested before the neighbour is read, as there is none beyond either end.
    if (forward ? at + 1 == order.end() : at == order.begin()) return false;
    const Stop& next = forward ? *(at + 1) : *(at - 1);
    // Refusing to cross the break leaves the focus where it is; the owner can come in on the other
    // side through EnterSide.
    if (PastBreak(next.area) != PastBreak(at->area)) return false;
    FocusStop(next, forward);
    return true;
}

void SkinKeyboard::TabFromControl(bool forward) {
    // Tab in a placed widget is a use of the keyboard like one in the view, so the ring appears.
    ringShown_ = true;
    if (MoveFocus(forward)) return;
    // Past the last stop: the skin's view passes the focus on, as from its own
    // last element.
    if (SkinView* view = skin_.View()) view->PassFocusOn(forward);
}

QRect SkinKeyboard::RingRect() const {
    if (!ringShown_) return {};
    // A placed box draws no focus of its own: the ring goes round it.
    const Control* control = FocusedControl();
    const SkinView* view = skin_.View();
    if (control && view) {
        const QWidget& widget = *control->widget;
        // Goes through global coordinates, which works whether or not the widget is a child of the
        // view.
        const QPoint corner = view->mapFromGlobal(widget.mapToGlobal(QPoint(0, 0)));
        // Three pixels of room on each side: a 100 by 20 widget gets a 106 by 26 ring.
        return QRect(corner, widget.size()).adjusted(-3, -3, 3, 3);
    }
    const SkinElement* button = Focused();
    if (!button || !view || !view->hasFocus()) return {};
    const SkinRect& rect = button->MainArea.rect;
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

QColor SkinKeyboard::RingColor(const QImage& picture, const QRect& ring) const {
    return ringColor_ ? ToQColor(*ringColor_) : RingColorOver(picture, ring);
}

void SkinKeyboard::ShowRingChange() {
    if (SkinView* view = skin_.View()) view->update();
}

bool SkinKeyboard::KeyPress(int key) {
    SkinElement* button = Focused();
    if (!button) return false;
    switch (button->Kind()) {
        case ButtonKind::Toggle:
            // Arrows walk radio groups only. On a check box they fall through to the push case,
            // which does not take them.
            if (button->Group() >= 0 && IsArrow(key)) {
                const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
                return WalkGroup(*button, back ? -1 : 1);
            }
            // Tested before the fall through, which would otherwise toggle on Enter. Space still
            // gets there.
            if (enterConfirmsWindow_ && (key == Qt::Key_Return || key == Qt::Key_Enter))
                return false;
            [[fallthrough]];
        case ButtonKind::Push:
        case ButtonKind::Swatch:
            if (key == Qt::Key_Down && button->Role == ElementRole::MenuButton) {
                Press(*button);
                // The key was used even if the handler destroyed the skin, so the result of Press
                // is not passed on; nothing of this object may be touched from here on.
                return true;
            }
            if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
            Press(*button);
            return true;
        case ButtonKind::Spin:
            return StepSpin(*button, *button->Spin(), key);
        case ButtonKind::Slider:
            return StepSlider(*button, *button->Slider(), key);
    }
    return false;
}

bool SkinKeyboard::Press(SkinElement& button) {
    // These kinds change through SetValue.
    if (button.Kind() == ButtonKind::Spin || button.Kind() == ButtonKind::Slider) return false;
    const FlagWhileHandling pressing(pressingWithoutPointer_, alive_);
    if (button.Kind() == ButtonKind::Toggle) {
        // A checked radio button stays as it is, as on a click.
        if (button.Group() >= 0 && button.Checked) return true;
        // Done before Fire, so the handler already finds the new state.
        skin_.CheckButton(button, button.Group() < 0 ? !button.Checked : true);
    }
    return Fire(button);
}

// Moves to the next member of the group, wrapping round, and checks it.
bool SkinKeyboard::WalkGroup(SkinElement& button, int step) {
    std::vector<SkinElement*> members = TabOrder();
    // TabOrder holds only elements that can take the focus, so hidden and disabled members are
    // stepped over.
    std::erase_if(members, [&](const SkinElement* b) { return b->Group() != button.Group(); });
    const auto at = std::find(members.begin(), members.end(), &button);
    // With nowhere to go the arrow still counts as handled, and nothing fires.
    if (members.size() < 2 || at == members.end()) return true;
    const auto count = static_cast<std::ptrdiff_t>(members.size());
    // Adding count keeps the operand from going negative: of three members, stepping back from
    // index 0 gives (0 - 1 + 3) % 3 = 2.
    const std::ptrdiff_t index = ((at - members.begin()) + step + count) % count;
    SkinElement& next = *members[static_cast<std::size_t>(index)];
    // Comes before Press, whose handler may destroy this object.
    SetFocus(&next);
    return Press(next);
}

bool SkinKeyboard::StepSpin(SkinElement& button, SpinParts& spin, int key) {
    const int arrow = (key == Qt::Key_Up || key == Qt::Key_Right)    ? 1
                      : (key == Qt::Key_Down || key == Qt::Key_Left) ? -1
                                                                     : 0;
    const bool steps = arrow != 0 || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                       key == Qt::Key_Home || key == Qt::Key_End;
    // Other keys are reported as not taken, so the caller can use them.
    if (!steps) return false;
    // The key counts as handled even when the value is already at its limit and nothing fires.
    SetValue(button, SteppedValue(spin.Value, spin.Min, spin.Max, arrow, key));
    return true;
}

bool SkinKeyboard::StepSlider(SkinElement& button, SliderParts& slider, int key) {
    const int arrow = SliderArrowStep(slider, key);
    const bool steps = arrow != 0 || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                       key == Qt::Key_Home || key == Qt::Key_End;
    if (!steps) return false;
    // Home and End go by value, not by place: on a reversed slider End sets Max, which lies at the
    // track's start.
    SetValue(button, SteppedValue(slider.Position, slider.Min, slider.Max, arrow, key));
    return true;
}

bool SkinKeyboard::SetValue(SkinElement& button, int value) {
    if (SpinParts* spin = button.Spin()) {
        // Must precede the clamp, which is undefined when the lower bound exceeds the upper.
        if (spin->Min > spin->Max) return false;
        value = std::clamp(value, spin->Min, spin->Max);
        // Compared after clamping: in a range up to 10, asking for 15 while at 10 succeeds without
        // a repaint or a handler call.
        if (value == spin->Value) return true;
        spin->Value = value;
        button.Text = spin->ShowNumber ? QString::number(spin->Value) : QString();
    } else if (SliderParts* slider = button.Slider()) {
        if (slider->Min > slider->Max) return false;
        value = std::clamp(value, slider->Min, slider->Max);
        if (value == slider->Position) return true;
        skin_.SetSliderValue(*slider, value);
    } else {
        return false;
    }
    return Fire(button);
}

bool SkinKeyboard::Fire(SkinElement& button) {
    skin_.PaintButton(button);
    // The copy keeps the callable alive while it runs, even if the handler replaces it or destroys
    // the skin.
    if (const SkinEventHandler handler = skin_.eventHandler_) {
        const std::weak_ptr<int> alive = alive_;
        handler(&skin_, &button);
        // From here neither skin_ nor button may be used, as both may be gone.
        if (alive.expired()) return false;
    }
    skin_.Flush(false);
    return true;
}

}  // namespace vornex
