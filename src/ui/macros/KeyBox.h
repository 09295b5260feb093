#pragma once

#include <QLineEdit>
#include <string_view>

#include "ui/macros/KeyRecorder.h"

namespace vornex {

class TSkin;

// The read-only box of the hot-key and fire-key editors: it shows the key
// typed while it has the focus.
class KeyBox {
  public:
    KeyBox(QWidget& dialog, AppCore& core);

    void Place(TSkin& skin, std::string_view element);
    // Once the dialog shows: focus asked for while it is hidden goes nowhere.
    void TakeFocus();
    void Show(int index);
    // The KeyIndex shown, kKeyNone for none.
    [[nodiscard]] int Key() const { return key_; }
    [[nodiscard]] KeyRecorder& Recorder() { return recorder_; }

  private:
    [[nodiscard]] bool HasFocus() const;

    QWidget& dialog_;
    QLineEdit* edit_;
    int key_ = 0;
    KeyRecorder recorder_;
};

}  // namespace vornex
