/*
 * Turns pointer positions and the primary button's state into hover, press and click states of a
 * skin's elements, or into moves of its window. Pointer events and resets lead to Track, which
 * either goes on with a window drag or first updates the areas and then fires the clicks they
 * recorded. UpdateArea leaves clicks behind as flags; FireClicks consumes them and runs the
 * program's handler, which may destroy the skin, so alive_ is checked after it. While
 * capturedButton_ is set, only that element gets updates.
 */
#include <QApplication>
#include <QCursor>
#include <QWindow>

#include "skin/HitTest.h"
#include "skin/Skin.h"
#include "skin/SkinView.h"

namespace vornex {
namespace {

QPoint Centre(const SkinRect& rect) {
    return {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
}

// Where the compositor alone may place windows, a drag is handed to it.
bool WindowsCannotBePlaced() {
    // The prefix also matches variants such as "wayland-egl".
    return QGuiApplication::platformName().startsWith("wayland");
}

}  // namespace

bool Skin::UpdateArea(SkinElement& button, HotArea& area, int x, int y, bool down, bool active) {
    // Holds during the main area's pass too, so the whole slider follows the thumb while it is
    // held.
    const bool thumbHeld =
        button.Kind == ButtonKind::Slider && button.CapturedArea == &button.ThumbArea;
    if (thumbHeld && button.Visible && button.Enabled && &area == &button.ThumbArea &&
        area.Captured) {
        DragThumb(button, x, y);
        if (ValueChangesAt(button, x, y)) area.Clicked = true;
        if (active && down) {
            button.MainArea.Captured = true;
            // Replaces the click that the main area's pass set beforehand, so a drag step that
            // leaves the value alone does not reach the handler.
            button.MainArea.Clicked = area.Clicked;
            return true;
        }
    }
    // The other parts of an element that holds the pointer do not react.
    if (button.CapturedArea && &area != &button.MainArea && &area != button.CapturedArea) {
        return false;
    }
    QPoint point(x, y);
    if (thumbHeld && button.Visible) {
        if (active && down) {
            button.MainArea.Captured = true;
            button.MainArea.Clicked = true;
            return true;
        }
        // Letting go of a held thumb counts wherever the pointer is, because the area is tested at
        // its own centre: left 10 and width 21 give x 20.
        point = Centre(area.rect);
    }
    bool changed = false;
    if (active && button.Visible &&
        Inside(area.rect, button.ShearX, button.ShearY, point.x(), point.y())) {
        if (!area.Hover) area.Hover = changed = true;
        if (area.Pressed) {
            // A click needs both flags: the press was taken by this area, and the pointer is over
            // it again or still when the button comes up.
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
        // Dragged off with the button held, the area keeps its capture and is pressed again when
        // the pointer returns. A release outside drops the capture without a click.
        if (!(active && down)) area.Captured = false;
    }
    // The captured part is kept apart from the main area's own capture, so a press that began on
    // one part cannot pass to another.
    if (&area != &button.MainArea) {
        if (!button.CapturedArea && area.Captured) button.CapturedArea = &area;
        if (button.CapturedArea == &area && !area.Captured) button.CapturedArea = nullptr;
    }
    return changed;
}

bool Skin::UpdateButton(SkinElement& button, int x, int y, bool down, bool active) {
    // The main area goes first because the thumb's pass may overwrite its Captured and Clicked.
    // For the spin parts the call stands left of `|| changed`, so an earlier change does not skip
    // a part.
    bool changed = UpdateArea(button, button.MainArea, x, y, down, active);
    if (button.Kind == ButtonKind::Spin) {
        changed = UpdateArea(button, button.SpinTextArea, x, y, down, active) || changed;
        changed = UpdateArea(button, button.SpinUpArea, x, y, down, active) || changed;
        changed = UpdateArea(button, button.SpinDownArea, x, y, down, active) || changed;
    } else if (button.Kind == ButtonKind::Slider) {
        // The track lets go whenever the thumb changes.
        const bool thumbChanged = UpdateArea(button, button.ThumbArea, x, y, down, active);
        const bool trackChanged = thumbChanged
                                      ? UpdateArea(button, button.TrackArea, x, y, false, false)
                                      : UpdateArea(button, button.TrackArea, x, y, down, active);
        changed = changed || thumbChanged || trackChanged;
    }
    return changed;
}

// Updates and repaints the elements; true when the hover timer is wanted.
bool Skin::UpdateElements(int x, int y, bool down, bool active) {
    bool wantTimer = false;
    if (capturedButton_) {
        if (UpdateButton(*capturedButton_, x, y, down, active)) PaintButton(*capturedButton_);
        // The pass that sees the release still goes to this element alone; the others are updated
        // again from the next pass on.
        if (!capturedButton_->MainArea.Captured) capturedButton_ = nullptr;
    } else {
        for (const auto& button : buttons_) {
            if (UpdateButton(*button, x, y, down, active)) PaintButton(*button);
            const HotArea& main = button->MainArea;
            if (button->Visible && main.Hover && !main.Clicked && !main.Captured) wantTimer = true;
            if (!capturedButton_ && main.Captured) capturedButton_ = button.get();
        }
        // A disabled element captures a press as well, so pressing it does not start a window
        // drag. A hidden one captures nothing and lets the drag start.
        if (active && down && !capturedButton_) {
            // A press on the background moves the window.
            dragging_ = true;
            dragOrigin_ = screenPos_;
            wantTimer = true;
            QWindow* handle = owner_ ? owner_->window()->windowHandle() : nullptr;
            // Once the compositor has taken over the move, no steps are due here; if it refuses,
            // dragging_ stays set and DragWindow moves the window.
            if (WindowsCannotBePlaced() && handle && handle->startSystemMove()) dragging_ = false;
        }
    }
    Flush(false);
    return wantTimer;
}

bool Skin::ClickFires(SkinElement& button, int x, int y, bool down, bool active) {
    switch (button.Kind) {
        case ButtonKind::Toggle:
            if (button.Group < 0 || !button.Checked) {
                CheckButton(button, button.Group < 0 ? !button.Checked : true);
                return true;
            }
            return false;  // a checked radio button stays as it is
        case ButtonKind::Spin: {
            const bool up = button.SpinUpArea.Clicked;
            const bool downClicked = button.SpinDownArea.Clicked;
            button.SpinUpArea.Clicked = button.SpinDownArea.Clicked = false;
            button.SpinTextArea.Clicked = false;
            int step = 0;
            if (up) {
                // With SpinMax 5, a value of 4 becomes 5 and fires. The next click gives step 0,
                // so text, picture and handler are left alone.
                step = button.SpinValue < button.SpinMax ? 1 : 0;
            } else if (downClicked) {
                step = button.SpinValue > button.SpinMin ? -1 : 0;
            }
            if (step == 0) return false;
            button.SpinValue += step;
            button.Text = button.ShowNumber ? QString::number(button.SpinValue) : QString();
            return true;
        }
        case ButtonKind::Slider: {
            const bool track = button.TrackArea.Clicked;
            const bool thumb = button.ThumbArea.Clicked;
            // Cleared even if nothing fires, else an old click would be acted on together with a
            // later one.
            button.TrackArea.Clicked = button.ThumbArea.Clicked = false;
            if (!track && !thumb) return false;
            const bool changed = TakeValueAt(button, x, y);
            if (thumb && !(active && down)) PlaceThumb(button);  // snaps to its value
            return changed;
        }
        default:
            return true;
    }
}

bool Skin::FireClicks(int x, int y, bool down, bool active) {
    const std::weak_ptr<int> alive = alive_;
    bool reset = false;
    for (const auto& entry : buttons_) {
        SkinElement& button = *entry;
        if (!button.MainArea.Clicked) continue;
        // Consumed before the handler runs, so a pointer pass started from within it cannot fire
        // the same click twice. A disabled element's click is used up here too.
        button.MainArea.Clicked = false;
        if (!button.Enabled || !ClickFires(button, x, y, down, active)) continue;
        PaintButton(button);
        if (!eventHandler_) continue;
        // The copy keeps the callable alive if the handler replaces eventHandler_ or destroys the
        // skin.
        const SkinEventHandler handler = eventHandler_;
        handler(this, &button);
        if (alive.expired()) return false;
        // A thumb drag fires while the button is still down, and a reset then would drop its
        // capture.
        if (!(active && down)) reset = true;
    }
    if (reset) ResetPointer();
    // ResetPointer goes through Track and so back into this function, hence a second check before
    // members are used.
    if (alive.expired()) return false;
    Flush(false);
    return true;
}

void Skin::DragWindow(bool down, bool active) {
    if (!active || !down) {
        dragging_ = false;
        return;
    }
    if (screenPos_ == dragOrigin_ || !owner_) return;
    QWidget* window = owner_->window();
    window->move(window->pos() + (screenPos_ - dragOrigin_));
    // Moving the origin along makes each step relative to the last: from (100, 100) to (108, 103)
    // the window moves by (8, 3), and the next step counts from (108, 103).
    dragOrigin_ = screenPos_;
}

void Skin::Track(int x, int y, bool down, bool active) {
    bool wantTimer = false;
    if (dragging_) {
        DragWindow(down, active);
    } else {
        wantTimer = UpdateElements(x, y, down, active);
        if (!FireClicks(x, y, down, active)) return;  // a handler destroyed the skin
    }
    hoverTimer_.stop();
    if (wantTimer) hoverTimer_.start();
}

void Skin::PointerEvent(int x, int y, bool primaryDown, QPoint screenPos) {
    // Stored before Track, which takes the drag's origin and steps from it.
    screenPos_ = screenPos;
    const bool active = owner_ && owner_->window()->isActiveWindow();
    Track(x, y, primaryDown, active);
}

void Skin::ResetPointer() {
    screenPos_ = QCursor::pos();
    // Passing inactive and not down ends a window drag and makes the updated areas give up hover,
    // press and capture.
    Track(0, 0, false, false);
}

void Skin::HoverTimerTick() {
    if (!view_ || !owner_) {
        hoverTimer_.stop();
        return;
    }
    // A held button means a press or drag may still be going on, which a reset would break off.
    if (QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) return;
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (under != view_.data() || !owner_->window()->isActiveWindow()) {
        ResetPointer();
        hoverTimer_.stop();
    }
}

}  // namespace vornex
