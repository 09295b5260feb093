/*
 * Puts a speed box and a times box on a fire editor and moves the stroke count between the times
 * box and an assignment record. Show decodes the count from the record, and Commit encodes it
 * back, passing on the encoder's result.
 */
#include "ui/macros/StrokeBoxes.h"

#include "macros/AssignmentEncoding.h"
#include "ui/shared/PlaceControl.h"
#include "ui/skinnames/FireDialogs.h"

namespace vornex {

namespace fire = skinnames::fire_dialog;

StrokeBoxes::StrokeBoxes(QWidget& dialog)
    : speed_(new NumberBox(&dialog, 3)), times_(new NumberBox(&dialog, 3)) {
    speed_->setObjectName(QStringLiteral("Speed"));
    times_->setObjectName(QStringLiteral("Times"));
    // Show relies on these limits to turn its speed of 0 into an allowed value.
    speed_->SetRange(2, 255);
    times_->SetRange(0, kMaxFireStrokes);
}

void StrokeBoxes::Place(Skin& skin) {
    PlaceControl(&skin, fire::kSpeed, speed_, kElementColor, kElementColor);
    PlaceControl(&skin, fire::kTimes, times_, kElementColor, kElementColor);
}

void StrokeBoxes::Show(const ButtonAssignment& record) {
    times_->SetValue(DecodeRepeatedStroke(record).strokes);
    speed_->SetValue(0);  // the range makes it the slowest speed
}

bool StrokeBoxes::Commit(ButtonAssignment& record, KeyIndex code) const {
    return EncodeRepeatedStroke(record, code, std::min(times_->Value(), kMaxFireStrokes));
}

}  // namespace vornex
