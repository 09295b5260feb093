#pragma once

#include <QLineEdit>
#include <string_view>

#include "ui/macros/KeyRecorder.h"

namespace vornex {

class Skin;

// The read-only box of the hot-key and fire-key editors: it shows the key
// typed while it has the focus, and has the focus as its dialog shows.
class KeyBox : public QLineEdit {
    Q_OBJECT
  public:
    KeyBox(QWidget& dialog, AppCore& core);

    void Place(Skin& skin, std::string_view element);
    void Show(int index);
    // The KeyIndex shown, kKeyNone for none.
    [[nodiscard]] int Key() const { return key_; }
    [[nodiscard]] KeyRecorder& Recorder() { return recorder_; }

  protected:
    // Focus asked for while the dialog is hidden goes nowhere.
    void showEvent(QShowEvent* event) override;

  private:
    [[nodiscard]] bool Typing() const;

    int key_ = 0;
    KeyRecorder recorder_;
};

}  // namespace vornex
