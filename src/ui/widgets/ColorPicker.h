#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>

#include "ui/widgets/ColorBar.h"
#include "ui/widgets/ColorField.h"
#include "ui/widgets/PickerColorSpace.h"

namespace vornex {

// The linked field and bar of the colour picker, children of `parent`, and the
// one colour they show. A colour set from outside comes back unchanged until
// the user moves either part; every user move reports the new colour once.
class ColorPicker : public QObject {
    Q_OBJECT

  public:
    explicit ColorPicker(QWidget* parent);
    ~ColorPicker() override;
    ColorPicker(const ColorPicker&) = delete;
    ColorPicker& operator=(const ColorPicker&) = delete;

    // 0x00BBGGRR; moves field and bar, no signal.
    void SetColor(std::uint32_t color);
    [[nodiscard]] std::uint32_t Color() const { return color_; }
    [[nodiscard]] PickerHsv Position() const { return hsv_; }

    [[nodiscard]] ColorField* Field() const { return field_; }
    [[nodiscard]] ColorBar* Bar() const { return bar_; }
    void Hide();

  signals:
    // The user picked `color` (0x00BBGGRR) with the field or the bar.
    void colorPicked(std::uint32_t color);

  private:
    void ShowPosition();
    void TakeFieldMove();
    void TakeBarMove();

    QPointer<ColorField> field_;
    QPointer<ColorBar> bar_;
    PickerHsv hsv_;
    std::uint32_t color_ = 0;
};

}  // namespace vornex
