#include "ui/macros/KeyBox.h"

#include <QApplication>

#include "ui/macros/AssignmentCaption.h"
#include "ui/window/PlaceControl.h"

namespace vornex {

KeyBox::KeyBox(QWidget& dialog, AppCore& core)
    : dialog_(dialog),
      edit_(new QLineEdit(&dialog)),
      recorder_(
          core,
          {.wanted = [this] { return QApplication::activeWindow() == &dialog_ && HasFocus(); },
           .typed =
               [this](const VirtualKeyRow& key, bool press) {
                   if (press && HasFocus()) Show(key.index);
               }}) {
    edit_->setObjectName(QStringLiteral("KeyBox"));
    edit_->hide();
    edit_->setReadOnly(true);
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setFrame(false);
}

void KeyBox::Place(TSkin& skin, std::string_view element) {
    PlaceControl(&skin, element, edit_, kElementColor, kElementColor);
}

void KeyBox::TakeFocus() {
    if (edit_->isVisibleTo(&dialog_)) edit_->setFocus();
}

void KeyBox::Show(int index) {
    edit_->setText(KeyDisplayName(index));
    key_ = edit_->text().isEmpty() ? kKeyNone : index;
}

bool KeyBox::HasFocus() const {
    return edit_->isVisible() && edit_->hasFocus();
}

}  // namespace vornex
