/*
 * Turns pointer events into hover and press looks, clicks, slider and spinner changes, and window
 * moves. PointerEvent settles whether a step counts as active, then Track either moves the dragged
 * window or updates the elements and fires their clicks. UpdateArea leaves its results in the
 * flags of the hot areas, and FireClicks consumes the Clicked ones, so updating has to come first.
 * Between steps, capturedButton_ names the element that holds the pointer and the capture slot
 * names the part of it. An event handler may destroy the skin and this object with it, so alive_
 * is tested after each handler call before a member is touched.
 */
#include "skin/SkinPointer.h"

#include <QApplication>
#include <QCursor>
#include <QWindow>

#include "skin/HitTest.h"
#include "skin/Skin.h"
#include "skin/SkinView.h"
#include "skin/SliderGeometry.h"

namespace vornex {
namespace {

QPoint Centre(const SkinRect& rect) {
    return {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
}

// A drag is handed to the window manager where it offers the move (a Wayland
// compositor, an X11 manager with _NET_WM_MOVERESIZE): some, as Weston's
// XWayland, ignore a window that moves itself. Windows keeps the program's own move.
bool MoveIsTheWindowManagers() {
    return QGuiApplication::platformName() != QLatin1String("windows");
}

}  // namespace

SkinPointer::SkinPointer(Skin& skin) : skin_(skin) {
    hoverTimer_.setInterval(kHoverTimerMs);
    hoverTimer_.callOnTimeout([this] { HoverTimerTick(); });
}

SkinPointer::~SkinPointer() {
    hoverTimer_.stop();
}

// Returns true when the element needs repainting. A click takes two steps: a press inside sets
// Pressed and Captured, and a release inside while both are set turns them into Clicked.
bool SkinPointer::UpdateArea(SkinElement& button, HotArea& area, int x, int y, bool down,
                             bool active) {
    HotArea** captureSlot = button.CaptureSlot();
    HotArea* captured = captureSlot ? *captureSlot : nullptr;
    SliderParts* slider = button.Slider();
    const bool thumbHeld = slider && captured == &slider->ThumbArea;
    // For a held thumb, Clicked means that the value is about to change, not that a press was
    // completed.
    if (thumbHeld && button.Visible && button.Enabled && &area == &slider->ThumbArea &&
        area.Captured) {
        DragSliderThumb(*slider, x, y);
        if (SliderValueChangesAt(*slider, x, y)) area.Clicked = true;
        if (active && down) {
            // FireClicks looks only at MainArea.Clicked, and UpdateElements keeps the element
            // captured only while MainArea.Captured is set, so the thumb's state is copied there.
            button.MainArea.Captured = true;
            button.MainArea.Clicked = area.Clicked;
            return true;
        }
    }
    // The other parts of an element that holds the pointer do not react.
    if (captured && &area != &button.MainArea && &area != captured) return false;
    QPoint point(x, y);
    if (thumbHeld && button.Visible) {
        if (active && down) {
            button.MainArea.Captured = true;
            button.MainArea.Clicked = true;
            return true;
        }
        // The pointer may have strayed off a held thumb, so the release is tested at the area's
        // own centre and still counts as inside.
        point = Centre(area.rect);
    }
    bool changed = false;
    if (active && button.Visible &&
        Inside(area.rect, button.ShearX, button.ShearY, point.x(), point.y())) {
        if (!area.Hover) area.Hover = changed = true;
        if (area.Pressed) {
            if (!down && area.Captured) {
                area.Captured = area.Pressed = false;
                area.Clicked = changed = true;
            }
        } else if (down) {
            area.Pressed = area.Captured = changed = true;
        }
    } else {
        if (area.Pressed || area.Hover) {
            area.Pressed = area.Hover = false;
            changed = true;
        }
        // Captured outlives Pressed while the button is held: dragging off the area drops the
        // pressed look, and coming back presses it again.
        if (!(active && down)) area.Captured = false;
    }
    // The slot names a part, not the main area, and is freed only by the part that holds it.
    if (captureSlot && &area != &button.MainArea) {
        if (!*captureSlot && area.Captured) *captureSlot = &area;
        if (*captureSlot == &area && !area.Captured) *captureSlot = nullptr;
    }
    return changed;
}

bool SkinPointer::UpdateSlider(SkinElement& button, SliderParts& slider, int x, int y, bool down,
                               bool active) {
    // The track lets go whenever the thumb changes.
    const bool thumbChanged = UpdateArea(button, slider.ThumbArea, x, y, down, active);
    // A press where thumb and track overlap changes the thumb first; the inactive step then clears
    // the track, so one press cannot click both.
    const bool trackChanged = thumbChanged
                                  ? UpdateArea(button, slider.TrackArea, x, y, false, false)
                                  : UpdateArea(button, slider.TrackArea, x, y, down, active);
    return thumbChanged || trackChanged;
}

bool SkinPointer::UpdateButton(SkinElement& button, int x, int y, bool down, bool active) {
    // The main area goes first, because a held thumb's step afterwards overwrites MainArea.Clicked
    // with its own answer.
    bool changed = UpdateArea(button, button.MainArea, x, y, down, active);
    if (SpinParts* spin = button.Spin()) {
        // The call stands left of || so that a part is updated even when an earlier one has
        // already changed.
        for (HotArea* part : {&spin->TextArea, &spin->UpArea, &spin->DownArea})
            changed = UpdateArea(button, *part, x, y, down, active) || changed;
    } else if (SliderParts* slider = button.Slider()) {
        changed = UpdateSlider(button, *slider, x, y, down, active) || changed;
    }
    return changed;
}

// Updates and repaints the elements; true when the hover timer is wanted.
bool SkinPointer::UpdateElements(int x, int y, bool down, bool active) {
    bool wantTimer = false;
    // While an element holds the pointer the others get no steps, so dragging across them does not
    // light them up.
    if (capturedButton_) {
        if (UpdateButton(*capturedButton_, x, y, down, active)) skin_.PaintButton(*capturedButton_);
        if (!capturedButton_->MainArea.Captured) capturedButton_ = nullptr;
    } else {
        for (const auto& button : skin_.Buttons()) {
            if (UpdateButton(*button, x, y, down, active)) skin_.PaintButton(*button);
            const HotArea& main = button->MainArea;
            // The view forwards presses, moves and releases but no leaving, so a hover look needs
            // the timer to notice that the pointer has gone.
            if (button->Visible && main.Hover && !main.Clicked && !main.Captured) wantTimer = true;
            if (!capturedButton_ && main.Captured) capturedButton_ = button.get();
        }
        if (active && down && !capturedButton_) {
            StartWindowDrag();
            wantTimer = true;
        }
    }
    skin_.Flush(false);
    return wantTimer;
}

// A press on the background moves the window.
void SkinPointer::StartWindowDrag() {
    dragging_ = true;
    dragOrigin_ = screenPos_;
    QWidget* owner = skin_.Owner();
    QWindow* handle = owner ? owner->window()->windowHandle() : nullptr;
    // Once the system has taken the move, dragging_ must be off, or DragWindow would move the
    // window as well.
    if (MoveIsTheWindowManagers() && handle && handle->startSystemMove()) dragging_ = false;
}

// The flags are consumed even when no step is possible. With Value 5 and Max 5 a click on the up
// part gives step 0 and returns false, so the handler is not called.
bool SkinPointer::StepSpin(SkinElement& button, SpinParts& spin) {
    const bool up = spin.UpArea.Clicked;
    const bool downClicked = spin.DownArea.Clicked;
    spin.UpArea.Clicked = spin.DownArea.Clicked = false;
    spin.TextArea.Clicked = false;
    int step = 0;
    if (up) {
        step = spin.Value < spin.Max ? 1 : 0;
    } else if (downClicked) {
        step = spin.Value > spin.Min ? -1 : 0;
    }
    if (step == 0) return false;
    spin.Value += step;
    button.Text = spin.ShowNumber ? QString::number(spin.Value) : QString();
    return true;
}

bool SkinPointer::MoveSlider(SliderParts& slider, int x, int y, bool down, bool active) {
    const bool track = slider.TrackArea.Clicked;
    const bool thumb = slider.ThumbArea.Clicked;
    slider.TrackArea.Clicked = slider.ThumbArea.Clicked = false;
    if (!track && !thumb) return false;
    // During a drag the thumb is still captured, so SetSliderValue stores the new value but does
    // not place the thumb.
    const bool changed = SliderValueChangesAt(slider, x, y);
    if (changed) skin_.SetSliderValue(slider, SliderValueAt(slider, x, y));
    if (thumb && !(active && down)) skin_.PlaceThumb(slider);  // snaps to its value
    return changed;
}

// Applies the click to the element's own state; true means that the element is repainted and the
// handler called. A group below 0 marks an independent toggle, which flips on each click.
bool SkinPointer::ClickFires(SkinElement& button, int x, int y, bool down, bool active) {
    switch (button.Kind()) {
        case ButtonKind::Toggle:
            if (button.Group() < 0 || !button.Checked) {
                skin_.CheckButton(button, button.Group() < 0 ? !button.Checked : true);
                return true;
            }
            return false;  // a checked radio button stays as it is
        case ButtonKind::Spin:
            return StepSpin(button, *button.Spin());
        case ButtonKind::Slider:
            return MoveSlider(*button.Slider(), x, y, down, active);
        default:
            return true;
    }
}

bool SkinPointer::FireClicks(int x, int y, bool down, bool active) {
    // A local copy, since it must still be readable after a handler has destroyed this object.
    const std::weak_ptr<int> alive = alive_;
    bool reset = false;
    for (const auto& entry : skin_.Buttons()) {
        SkinElement& button = *entry;
        if (!button.MainArea.Clicked) continue;
        // Cleared before the handler runs, so that a nested Track does not fire the same click
        // again. A disabled element loses its click here too.
        button.MainArea.Clicked = false;
        if (!button.Enabled || !ClickFires(button, x, y, down, active)) continue;
        skin_.PaintButton(button);
        if (!skin_.eventHandler_) continue;
        // The handler is copied because it may replace eventHandler_ or destroy the skin while it
        // is running.
        const SkinEventHandler handler = skin_.eventHandler_;
        handler(&skin_, &button);
        if (alive.expired()) return false;
        if (!(active && down)) reset = true;
    }
    if (reset) Reset();
    // Reset runs a nested Track, which can reach handlers too, so the check is repeated.
    if (alive.expired()) return false;
    skin_.Flush(false);
    return true;
}

void SkinPointer::DragWindow(bool down, bool active) {
    if (!active || !down) {
        dragging_ = false;
        return;
    }
    QWidget* owner = skin_.Owner();
    if (screenPos_ == dragOrigin_ || !owner) return;
    QWidget* window = owner->window();
    // Moves by the distance since the last step: from origin (100, 100) to cursor (107, 98) is +7,
    // -2, and the cursor becomes the new origin. Screen coordinates are needed because picture
    // coordinates shift along with the window.
    window->move(window->pos() + (screenPos_ - dragOrigin_));
    dragOrigin_ = screenPos_;
}

void SkinPointer::Track(int x, int y, bool down, bool active) {
    bool wantTimer = false;
    if (dragging_) {
        DragWindow(down, active);
    } else {
        wantTimer = UpdateElements(x, y, down, active);
        if (!FireClicks(x, y, down, active)) return;  // a handler destroyed the skin
    }
    // Stopping and starting again restarts the interval, so the tick comes only once the pointer
    // has been quiet for kHoverTimerMs.
    hoverTimer_.stop();
    if (wantTimer) hoverTimer_.start();
}

void SkinPointer::PointerEvent(int x, int y, bool primaryDown, QPoint screenPos) {
    screenPos_ = screenPos;
    QWidget* owner = skin_.Owner();
    QWidget* window = owner ? owner->window() : nullptr;
    // A press acts and activates: where the activation comes after the press, waiting
    // for it would swallow the first click.
    if (window && primaryDown && !pressHeld_ && !window->isActiveWindow()) window->activateWindow();
    // pressHeld_ still tells of the previous event here, so the release after a press on an
    // inactive window is active as well and can complete the click.
    const bool active = window && (window->isActiveWindow() || primaryDown || pressHeld_);
    pressHeld_ = primaryDown;  // before Track: a handler may destroy the skin
    Track(x, y, primaryDown, active);
}

void SkinPointer::Reset() {
    pressHeld_ = false;
    screenPos_ = QCursor::pos();
    // With `active` false no area is hit-tested, so (0, 0) does not hover an element lying there.
    Track(0, 0, false, false);
}

void SkinPointer::HoverTimerTick() {
    QWidget* owner = skin_.Owner();
    SkinView* view = skin_.View();
    if (!view || !owner) {
        hoverTimer_.stop();
        return;
    }
    // A held button may be a drag that has left the view, and a reset would break it off.
    if (QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) return;
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (under != view || !owner->window()->isActiveWindow()) {
        Reset();
        hoverTimer_.stop();
    }
}

}  // namespace vornex
