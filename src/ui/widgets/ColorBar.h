#pragma once

#include <QImage>
#include <QWidget>

namespace vornex {

// The colour picker's vertical bar: the brightness of the field's colour,
// brightest at the top, on black with white arrows at the right that point at
// the current brightness. Pointer presses, drags, the up and down keys (Shift:
// one step), Page Up and Page Down, Home and End move it.
class ColorBar : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kArrowWidth = 5;

    explicit ColorBar(QWidget* parent = nullptr);

    [[nodiscard]] int Value() const { return value_; }
    // Moves the arrows without a signal.
    void SetValue(int value);
    // The colour the bar shades, as hue and saturation of the field.
    void SetHueSaturation(int hue, int saturation);

    [[nodiscard]] int ValueAt(int y) const;
    [[nodiscard]] int YOfValue(int value) const;

  signals:
    // The user moved the arrows.
    void moved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void MoveByUser(int value);
    void RenderShades();
    [[nodiscard]] QRect StripRect() const;

    QImage shades_;
    int hue_ = 0;
    int saturation_ = 0;
    int value_ = 0;
};

}  // namespace vornex
