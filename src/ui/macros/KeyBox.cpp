#include "ui/macros/KeyBox.h"

#include <QApplication>

#include "ui/macros/AssignmentCaption.h"
#include "ui/shared/PlaceControl.h"

namespace vornex {

KeyBox::KeyBox(QWidget& dialog, AppCore& core)
    : QLineEdit(&dialog),
      recorder_(core, {.wanted = [this] { return Typing(); },
                       .typed =
                           [this](const VirtualKeyRow& key, bool press) {
                               if (press && Typing()) Show(key.index);
                           }}) {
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

void KeyBox::Show(int index) {
    setText(KeyDisplayName(index));
    key_ = text().isEmpty() ? kKeyNone : index;
}

// Keys typed now are the box's: its window is active and it has the focus.
bool KeyBox::Typing() const {
    return QApplication::activeWindow() == window() && isVisible() && hasFocus();
}

}  // namespace vornex
