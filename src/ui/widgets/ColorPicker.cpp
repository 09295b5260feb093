/*
 * Keeps one colour in step with the field and the bar. Values set from outside flow to both
 * widgets through their silent setters; a user move comes back through moved(), updates hsv_ and
 * color_, and leaves as colorPicked.
 */
#include "ui/widgets/ColorPicker.h"

namespace vornex {

ColorPicker::ColorPicker(QWidget* parent)
    : field_(new ColorField(parent)), bar_(new ColorBar(parent)) {
    field_->hide();
    bar_->hide();
    connect(field_, &ColorField::moved, this, &ColorPicker::TakeFieldMove);
    connect(bar_, &ColorBar::moved, this, &ColorPicker::TakeBarMove);
    ShowPosition();
}

ColorPicker::~ColorPicker() {
    // If the parent has already destroyed the widgets, the QPointers are null and these deletes do
    // nothing.
    delete field_.data();
    delete bar_.data();
}

void ColorPicker::SetColor(std::uint32_t color) {
    // Kept as given and not recomputed from hsv_, so rounding in the conversion cannot alter a
    // colour the user has not touched.
    color_ = color & 0xFFFFFF;
    hsv_ = HsvOfColor(color_, hsv_);
    ShowPosition();
}

void ColorPicker::Hide() {
    if (field_) field_->hide();
    if (bar_) bar_->hide();
}

void ColorPicker::ShowPosition() {
    if (field_) field_->SetHueSaturation(hsv_.hue, hsv_.saturation);
    if (bar_) {
        bar_->SetHueSaturation(hsv_.hue, hsv_.saturation);
        bar_->SetValue(hsv_.value);
    }
}

void ColorPicker::TakeFieldMove() {
    hsv_.hue = field_->Hue();
    hsv_.saturation = field_->Saturation();
    // On black every hue looks the same: a move in the field asks for colour.
    if (hsv_.value == 0) hsv_.value = kPickerLevelMax;
    color_ = ColorOfHsv(hsv_);
    // The bar has to be shaded anew for the new hue and saturation, and its arrow moves if black
    // was just left.
    ShowPosition();
    emit colorPicked(color_);
}

void ColorPicker::TakeBarMove() {
    // The field does not show brightness and the bar has already moved, so neither needs
    // refreshing.
    hsv_.value = bar_->Value();
    color_ = ColorOfHsv(hsv_);
    emit colorPicked(color_);
}

}  // namespace vornex
