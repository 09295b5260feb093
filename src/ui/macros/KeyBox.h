#pragma once

#include <QLineEdit>
#include <bitset>
#include <string_view>

#include "ui/macros/KeyRecorder.h"

namespace vornex {

class Skin;

// The read-only box of the hot-key and fire-key editors: it shows the key
// typed while it has the focus, and has the focus as its dialog shows. A box
// the pointer clicked into records every key; one the focus reached otherwise
// (the dialog opening, Tab) leaves Tab, Shift+Tab, Enter and Escape to the
// dialog, so that a keyboard user can move on, confirm and cancel.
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
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    [[nodiscard]] bool Typing() const;
    void Typed(const VirtualKeyRow& key, bool press);
    [[nodiscard]] bool LeftToDialog(unsigned vk);

    int key_ = 0;
    bool clicked_ = false;
    // The key shown before the modifier typed last replaced it: Shift+Tab
    // brings it back.
    int beforeModifier_ = 0;
    bool modifierShown_ = false;
    // Ctrl, Shift, Alt and Win, left and right, by index from kKeyLeftCtrl.
    using HeldModifiers = std::bitset<kKeyRightWin - kKeyLeftCtrl + 1>;
    HeldModifiers heldModifiers_;
    KeyRecorder recorder_;
};

}  // namespace vornex
