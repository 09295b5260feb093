#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

namespace vornex {

// Tells its owner, just before `widget` paints, that the widget's device pixel
// ratio is not the one last reported: the window moved to a screen of another
// density, or the ratio of its screen changed.
class RatioWatch : public QObject {
  public:
    RatioWatch(QWidget* widget, qreal ratio, std::function<void(qreal)> changed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* widget_;
    qreal ratio_;
    std::function<void(qreal)> changed_;
};

}  // namespace vornex
