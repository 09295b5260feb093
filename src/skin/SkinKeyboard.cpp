#include "skin/SkinKeyboard.h"

#include <algorithm>

#include "skin/Skin.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinView.h"

namespace vornex {
namespace {

bool TakesKeyboard(const SkinElement& button) {
    return button.Visible && button.Enabled && button.TakesFocus && !button.MainArea.rect.IsEmpty();
}

// The value change an arrow asks of a slider: along the track the key moves
// the thumb that way; across it up and right mean more.
int SliderArrowStep(const SliderParts& slider, int key) {
    const int towardsEnd = slider.Reversed ? -1 : 1;  // value change as the thumb goes right/down
    const int alongBack = slider.Vertical ? Qt::Key_Up : Qt::Key_Left;
    const int alongForward = slider.Vertical ? Qt::Key_Down : Qt::Key_Right;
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
            return std::clamp(value + arrowStep, min, max);
    }
}

bool IsArrow(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

}  // namespace

int PageStep(int min, int max) {
    return std::max(1, (max - min) / 10);
}

QColor RingColorOver(const QImage& picture, const QRect& ring) {
    const QRect area = ring & picture.rect();
    long long lightness = 0;
    long long count = 0;
    auto add = [&](int x, int y) {
        lightness += qGray(picture.pixel(x, y));
        ++count;
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        add(x, area.top());
        add(x, area.bottom());
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        add(area.left(), y);
        add(area.right(), y);
    }
    if (count == 0) return Qt::black;
    return lightness / count >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

SkinKeyboard::SkinKeyboard(Skin& skin) : skin_(skin) {}

std::vector<SkinElement*> SkinKeyboard::TabOrder() const {
    std::vector<SkinElement*> order;
    for (const auto& button : skin_.Buttons())
        if (TakesKeyboard(*button)) order.push_back(button.get());
    auto top = [](const SkinElement* b) { return b->MainArea.rect.top; };
    std::stable_sort(order.begin(), order.end(),
                     [&](const SkinElement* a, const SkinElement* b) { return top(a) < top(b); });
    // Rows: an element joins the row whose first element's upper half holds its top.
    auto rowStart = order.begin();
    while (rowStart != order.end()) {
        const SkinRect& first = (*rowStart)->MainArea.rect;
        const int rowLimit = first.top + std::max(1, first.Height() / 2);
        auto rowEnd = std::find_if(rowStart, order.end(),
                                   [&](const SkinElement* b) { return top(b) >= rowLimit; });
        std::stable_sort(rowStart, rowEnd, [](const SkinElement* a, const SkinElement* b) {
            return a->MainArea.rect.left < b->MainArea.rect.left;
        });
        rowStart = rowEnd;
    }
    return order;
}

SkinElement* SkinKeyboard::Focused() const {
    return focused_ && TakesKeyboard(*focused_) ? focused_ : nullptr;
}

void SkinKeyboard::SetFocus(SkinElement* button) {
    if (focused_ == button) return;
    focused_ = button;
    ShowRingChange();
    if (SkinView* view = skin_.View(); view && button) TellFocusMoved(*view, *button);
}

bool SkinKeyboard::PastBreak(const SkinElement& button) const {
    return tabBreak_ >= 0 && button.MainArea.rect.top >= tabBreak_;
}

bool SkinKeyboard::FocusPastBreak() const {
    const SkinElement* focused = Focused();
    return focused && PastBreak(*focused);
}

bool SkinKeyboard::EnterSide(bool pastBreak, bool forward) {
    std::vector<SkinElement*> side = TabOrder();
    std::erase_if(side, [&](const SkinElement* b) { return PastBreak(*b) != pastBreak; });
    if (side.empty()) return false;
    SetFocus(forward ? side.front() : side.back());
    return true;
}

bool SkinKeyboard::MoveFocus(bool forward) {
    const std::vector<SkinElement*> order = TabOrder();
    if (order.empty()) return false;
    auto at = std::find(order.begin(), order.end(), Focused());
    if (at == order.end()) {
        SetFocus(forward ? order.front() : order.back());
        return true;
    }
    if (forward ? at + 1 == order.end() : at == order.begin()) return false;
    SkinElement* next = forward ? *(at + 1) : *(at - 1);
    if (PastBreak(*next) != PastBreak(**at)) return false;
    SetFocus(next);
    return true;
}

QRect SkinKeyboard::RingRect() const {
    const SkinElement* button = Focused();
    if (!ringShown_ || !button) return {};
    const SkinRect& rect = button->MainArea.rect;
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

void SkinKeyboard::ShowRingChange() {
    if (SkinView* view = skin_.View()) view->update();
}

bool SkinKeyboard::KeyPress(int key) {
    SkinElement* button = Focused();
    if (!button) return false;
    switch (button->Kind()) {
        case ButtonKind::Toggle:
            if (button->Group() >= 0 && IsArrow(key)) {
                const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
                return WalkGroup(*button, back ? -1 : 1);
            }
            [[fallthrough]];
        case ButtonKind::Push:
        case ButtonKind::Swatch:
            if (key == Qt::Key_Down && button->Role == ElementRole::MenuButton) {
                Press(*button);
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
    if (button.Kind() == ButtonKind::Spin || button.Kind() == ButtonKind::Slider) return false;
    if (button.Kind() == ButtonKind::Toggle) {
        // A checked radio button stays as it is, as on a click.
        if (button.Group() >= 0 && button.Checked) return true;
        skin_.CheckButton(button, button.Group() < 0 ? !button.Checked : true);
    }
    return Fire(button);
}

// Moves to the next member of the group, wrapping round, and checks it.
bool SkinKeyboard::WalkGroup(SkinElement& button, int step) {
    std::vector<SkinElement*> members = TabOrder();
    std::erase_if(members, [&](const SkinElement* b) { return b->Group() != button.Group(); });
    const auto at = std::find(members.begin(), members.end(), &button);
    if (members.size() < 2 || at == members.end()) return true;
    const auto count = static_cast<std::ptrdiff_t>(members.size());
    const std::ptrdiff_t index = ((at - members.begin()) + step + count) % count;
    SkinElement& next = *members[static_cast<std::size_t>(index)];
    SetFocus(&next);
    return Press(next);
}

bool SkinKeyboard::StepSpin(SkinElement& button, SpinParts& spin, int key) {
    const int arrow = (key == Qt::Key_Up || key == Qt::Key_Right)    ? 1
                      : (key == Qt::Key_Down || key == Qt::Key_Left) ? -1
                                                                     : 0;
    const bool steps = arrow != 0 || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                       key == Qt::Key_Home || key == Qt::Key_End;
    if (!steps) return false;
    SetValue(button, SteppedValue(spin.Value, spin.Min, spin.Max, arrow, key));
    return true;
}

bool SkinKeyboard::StepSlider(SkinElement& button, SliderParts& slider, int key) {
    const int arrow = SliderArrowStep(slider, key);
    const bool steps = arrow != 0 || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                       key == Qt::Key_Home || key == Qt::Key_End;
    if (!steps) return false;
    SetValue(button, SteppedValue(slider.Position, slider.Min, slider.Max, arrow, key));
    return true;
}

bool SkinKeyboard::SetValue(SkinElement& button, int value) {
    if (SpinParts* spin = button.Spin()) {
        if (spin->Min > spin->Max) return false;
        value = std::clamp(value, spin->Min, spin->Max);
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
    if (const SkinEventHandler handler = skin_.eventHandler_) {
        const std::weak_ptr<int> alive = alive_;
        handler(&skin_, &button);
        if (alive.expired()) return false;
    }
    skin_.Flush(false);
    return true;
}

}  // namespace vornex
