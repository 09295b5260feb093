#pragma once

#include <QImage>
#include <QWidget>

namespace vornex {

// The colour picker's two-dimensional field: hue from left to right,
// saturation from the bottom (grey) to the top (full colour), drawn at full
// brightness on black with a white cross-hair. Pointer presses, drags and the
// arrow keys move the cross-hair (one pixel's worth a key; with Shift one
// step of the colour space, so every colour can be reached).
class ColorField : public QWidget {
    Q_OBJECT

  public:
    explicit ColorField(QWidget* parent = nullptr);

    [[nodiscard]] int Hue() const { return hue_; }
    [[nodiscard]] int Saturation() const { return saturation_; }
    // Moves the cross-hair without a signal.
    void SetHueSaturation(int hue, int saturation);

    // The coordinates under a point of the widget, clamped to the field.
    [[nodiscard]] int HueAt(int x) const;
    [[nodiscard]] int SaturationAt(int y) const;
    [[nodiscard]] QPoint CrossHair() const;

  signals:
    // The user moved the cross-hair.
    void moved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void MoveByUser(int hue, int saturation);
    [[nodiscard]] QRect CrossHairRect() const;

    QImage field_;
    int hue_ = 0;
    int saturation_ = 0;
};

}  // namespace vornex
