#include "ui/macros/KeyBox.h"

#include <QApplication>
#include <QFocusEvent>

#include "ui/macros/AssignmentCaption.h"
#include "ui/shared/PlaceControl.h"

namespace vornex {

KeyBox::KeyBox(QWidget& dialog, AppCore& core)
    : QLineEdit(&dialog),
      recorder_(core, {.wanted = [this] { return Typing(); },
                       .typed =
                           [this](const VirtualKeyRow& key, bool press) {
                               if (Typing()) Typed(key, press);
                           },
                       .passes = [this](unsigned vk) { return LeftToDialog(vk); }}) {
    setObjectName(QStringLiteral("KeyBox"));
    hide();
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setFrame(false);
}

void KeyBox::Place(Skin& skin, std::string_view element) {
    PlaceControl(&skin, element, this, kElementColor, kElementColor);
}

void KeyBox::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    setFocus();
}

void KeyBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    clicked_ = event->reason() == Qt::MouseFocusReason;
    heldModifiers_.reset();
}

void KeyBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    clicked_ = true;  // a box that had the focus already gets no focus event
}

void KeyBox::Typed(const VirtualKeyRow& key, bool press) {
    const bool modifier = IsModifierKey(key.index);
    if (modifier) heldModifiers_.set(static_cast<std::size_t>(key.index - kKeyLeftCtrl), press);
    if (!press) return;
    if (modifier && !modifierShown_) beforeModifier_ = key_;
    modifierShown_ = modifier;
    Show(key.index);
}

// Ctrl, Alt or Win held with Tab makes a key to record, not a move.
bool KeyBox::LeftToDialog(unsigned vk) {
    if (clicked_ || !Typing()) return false;
    // Left and right Shift, as bits of the held modifiers.
    const HeldModifiers shiftKeys(0b11u << (kKeyLeftShift - kKeyLeftCtrl));
    const bool shift = (heldModifiers_ & shiftKeys).any();
    const bool tab = vk == kVkTab && (heldModifiers_ & ~shiftKeys).none();
    if (!tab && vk != kVkReturn && vk != kVkEscape) return false;
    // The Shift of Shift+Tab was shown as it went down: the box shows again
    // what it showed before. A Shift let go before a plain Tab stays the key.
    if (tab && shift && modifierShown_) Show(beforeModifier_);
    modifierShown_ = false;
    return true;
}

void KeyBox::Show(int index) {
    setText(KeyDisplayName(index));
    key_ = text().isEmpty() ? kKeyNone : index;
}

// Keys typed now are the box's: its window is active and it has the focus.
bool KeyBox::Typing() const {
    return QApplication::activeWindow() == window() && isVisible() && hasFocus();
}

}  // namespace vornex
