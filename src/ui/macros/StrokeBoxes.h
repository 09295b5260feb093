#pragma once

#include "profiles/ActionRecord.h"
#include "profiles/KeyCodes.h"
#include "ui/macros/NumberBox.h"

namespace vornex {

class Skin;

// The speed and times boxes of the fire-click and fire-key editors.
class StrokeBoxes {
  public:
    explicit StrokeBoxes(QWidget& dialog);

    void Place(Skin& skin);
    void Show(const ButtonAssignment& record);
    // The record strikes `code` as many times as the times box says.
    bool Commit(ButtonAssignment& record, KeyIndex code) const;

  private:
    NumberBox* speed_;
    NumberBox* times_;
};

}  // namespace vornex
