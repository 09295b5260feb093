#include "skin/SkinView.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstring>

#include "skin/PictureScale.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinKeyboard.h"
#include "skin/SkinPointer.h"

namespace vornex {

SkinView::SkinView(QWidget* owner, SkinPointer* pointer, SkinKeyboard* keyboard)
    : QWidget(owner), pointer_(pointer), keyboard_(keyboard) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    InstallSkinAccessibility();
}

void SkinView::SetPicture(const QImage& picture) {
    picture_ = picture;
    resize(picture_.deviceIndependentSize().toSize());
    update();
}

void SkinView::ReleasePicture() {
    picture_ = QImage();
    update();
}

void SkinView::UpdatePicture(const QImage& picture, const QRect& area) {
    if (picture.size() != picture_.size() || picture.format() != QImage::Format_RGB888 ||
        picture_.format() != QImage::Format_RGB888 ||
        picture.devicePixelRatio() != picture_.devicePixelRatio()) {
        SetPicture(picture);
        return;
    }
    const QRect changed = ScaledRect(area, ScaleOf(picture_)) & picture_.rect();
    if (changed.isEmpty()) return;
    const int bytes = changed.width() * 3;
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        std::memcpy(picture_.scanLine(y) + changed.left() * 3,
                    picture.constScanLine(y) + changed.left() * 3, static_cast<std::size_t>(bytes));
    }
    update(area & rect());
}

void SkinView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    // A translucent window shows what is painted outside its mask too.
    const QWidget* shaped = window();
    if (shaped->testAttribute(Qt::WA_TranslucentBackground) && !shaped->mask().isEmpty()) {
        painter.setClipRegion(shaped->mask().translated(-mapTo(shaped, QPoint(0, 0))));
    }
    // A 2x picture on a 1.5 screen is scaled down smoothly; a 1x one on a 2x
    // screen is magnified pixel for pixel.
    const int scale = ScaleOf(picture_);
    if (scale > devicePixelRatioF()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = event->rect();
    painter.drawImage(QRectF(area), picture_, QRectF(ScaledRect(area, scale)));
    PaintRing(painter);
}

// Drawn over the shown picture only: the composition never holds it.
void SkinView::PaintRing(QPainter& painter) {
    if (!keyboard_) return;
    const QRect ring = keyboard_->RingRect();
    if (ring.isEmpty()) return;
    constexpr int kWidth = 2;
    const QRect inner = ring.adjusted(0, 0, -kWidth, -kWidth);
    const QRect under = ScaledRect(ring.adjusted(1, 1, -1, -1), ScaleOf(picture_));
    QPen pen(keyboard_->RingColor(picture_, under), kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inner.translated(kWidth / 2, kWidth / 2));
}

bool SkinView::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && keyboard_) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && plain) {
            const bool forward =
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            if (MoveFocusWithin(forward)) return true;
        }
    }
    return QWidget::event(event);
}

bool SkinView::MoveFocusWithin(bool forward) {
    keyboard_->SetRingShown(true);
    if (!keyboard_->MoveFocus(forward)) return false;
    update();
    return true;
}

void SkinView::PassFocusOn(bool forward) {
    setFocus(Qt::OtherFocusReason);
    focusNextPrevChild(forward);
}

void SkinView::keyPressEvent(QKeyEvent* event) {
    if (!keyboard_ || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->ignore();
        return;
    }
    keyboard_->SetRingShown(true);
    update();
    // The keyboard may destroy the skin; the view itself is deleted later.
    if (!keyboard_->KeyPress(event->key())) event->ignore();
}

bool ShowsFocusRing(const QWidget& window) {
    for (QWidget* widget : window.window()->findChildren<QWidget*>()) {
        const auto* view = dynamic_cast<SkinView*>(widget);
        if (view && view->Keyboard() && view->Keyboard()->RingShown()) return true;
    }
    return false;
}

std::vector<SkinView*> SkinView::ViewsOfWindow() const {
    std::vector<SkinView*> views;
    // The view has no meta-object of its own for findChildren to tell it by.
    for (QWidget* widget : window()->findChildren<QWidget*>()) {
        auto* view = dynamic_cast<SkinView*>(widget);
        if (view && view->keyboard_) views.push_back(view);
    }
    return views;
}

bool SkinView::WindowHoldsOnlyThisSkin(bool next) const {
    const std::vector<SkinView*> views = ViewsOfWindow();
    const bool alone = std::none_of(views.begin(), views.end(), [this](const SkinView* view) {
        return view != this && view->isVisible();
    });
    if (!alone) return false;
    for (QWidget* w = next ? nextInFocusChain() : previousInFocusChain(); w != this;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        const bool takesTab = w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
        if (takesTab && w->window() == window() && !keyboard_->HasControl(*w)) return false;
    }
    return true;
}

bool SkinView::focusNextPrevChild(bool next) {
    if (keyboard_ && WindowHoldsOnlyThisSkin(next) && keyboard_->EnterSide(false, next)) {
        keyboard_->SetRingShown(true);
        update();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void SkinView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!keyboard_) return;
    const bool fromTab = event->reason() == Qt::TabFocusReason;
    const bool fromBacktab = event->reason() == Qt::BacktabFocusReason;
    // No ring from the focus alone: a window that activates hands its first
    // view the focus as a Tab would, and a pointer user must see no ring. A
    // dialog that shows tells its focus widget of a Tab it never had (the view
    // has no focus then): the element it was to open on keeps the focus.
    if ((fromTab || fromBacktab) && hasFocus()) {
        keyboard_->SetFocus(nullptr);
        // A skin with nothing to focus passes the focus on.
        if (!keyboard_->MoveFocus(fromTab)) focusNextPrevChild(fromTab);
    }
    update();
}

void SkinView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void SkinView::mousePressEvent(QMouseEvent* event) {
    Forward(event);
}
void SkinView::mouseMoveEvent(QMouseEvent* event) {
    Forward(event);
}
void SkinView::mouseReleaseEvent(QMouseEvent* event) {
    Forward(event);
}

void SkinView::Forward(QMouseEvent* event) {
    if (!pointer_) return;
    // The pointer hides the ring wherever in the window it is (the frame's,
    // when the page is clicked).
    if (event->type() == QEvent::MouseButtonPress) {
        for (SkinView* view : ViewsOfWindow()) {
            if (!view->keyboard_->RingShown()) continue;
            view->keyboard_->SetRingShown(false);
            view->update();
        }
    }
    // Only the primary button presses; its state is the one after this event.
    const bool primaryDown = event->buttons().testFlag(Qt::LeftButton);
    const QPoint position = event->position().toPoint();
    pointer_->PointerEvent(position.x(), position.y(), primaryDown,
                           event->globalPosition().toPoint());
}

}  // namespace vornex
