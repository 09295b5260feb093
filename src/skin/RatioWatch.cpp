#include "skin/RatioWatch.h"

#include <QEvent>

namespace vornex {

RatioWatch::RatioWatch(QWidget* widget, qreal ratio, std::function<void(qreal)> changed)
    : widget_(widget), ratio_(ratio), changed_(std::move(changed)) {
    widget_->installEventFilter(this);
}

bool RatioWatch::eventFilter(QObject* watched, QEvent* event) {
    // A screen change is followed by a paint at the new ratio; the paint is where
    // the ratio is sure to be the window's, whatever the platform reports first.
    if (watched == widget_ && event->type() == QEvent::Paint) {
        const qreal ratio = widget_->devicePixelRatioF();
        if (ratio != ratio_) {
            ratio_ = ratio;
            changed_(ratio);
        }
    }
    return false;
}

}  // namespace vornex
