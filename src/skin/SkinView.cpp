#include "skin/SkinView.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstring>

#include "skin/SkinPointer.h"

namespace vornex {

SkinView::SkinView(QWidget* owner, SkinPointer* pointer) : QWidget(owner), pointer_(pointer) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void SkinView::SetPicture(const QImage& picture) {
    picture_ = picture;
    resize(picture_.size());
    update();
}

void SkinView::ReleasePicture() {
    picture_ = QImage();
    update();
}

void SkinView::UpdatePicture(const QImage& picture, const QRect& area) {
    if (picture.size() != picture_.size() || picture.format() != QImage::Format_RGB888 ||
        picture_.format() != QImage::Format_RGB888) {
        SetPicture(picture);
        return;
    }
    const QRect changed = area & picture_.rect();
    if (changed.isEmpty()) return;
    const int bytes = changed.width() * 3;
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        std::memcpy(picture_.scanLine(y) + changed.left() * 3,
                    picture.constScanLine(y) + changed.left() * 3, static_cast<std::size_t>(bytes));
    }
    update(changed);
}

void SkinView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    painter.drawImage(event->rect(), picture_, event->rect());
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
    // Only the primary button presses; its state is the one after this event.
    const bool primaryDown = event->buttons().testFlag(Qt::LeftButton);
    const QPoint position = event->position().toPoint();
    pointer_->PointerEvent(position.x(), position.y(), primaryDown,
                           event->globalPosition().toPoint());
}

}  // namespace vornex
