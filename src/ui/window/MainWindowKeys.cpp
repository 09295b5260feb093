// The main window's keyboard: Tab across its skins, page and profile keys.
#include <QKeyEvent>

#include "core/ProfileModel.h"
#include "skin/Skin.h"
#include "ui/window/MainWindow.h"
#include "ui/window/TabCycle.h"

namespace vornex {

bool MainWindow::focusNextPrevChild(bool next) {
    Skin* page = PageSkin(currentPage_);
    if (!mainSkin_ || !page) return QWidget::focusNextPrevChild(next);
    // An empty result means the focus is on neither skin's view, so Qt's own order applies; a
    // false is a real answer and is passed on.
    if (const std::optional<bool> moved = TabCycle::Move(*mainSkin_, *page, focusWidget(), next))
        return *moved;
    return QWidget::focusNextPrevChild(next);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Without the keypad flag, Alt with a keypad digit passes the exact comparison below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (tab && modifiers.testFlag(Qt::ControlModifier)) {
        // Qt usually reports Shift+Tab as Backtab, so either sign means backwards.
        const bool back = key == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier);
        // Going back adds kPageCount - 1 rather than subtracting 1, so page 0 wraps to the last
        // page without a negative remainder.
        SelectPage((currentPage_ + (back ? kPageCount - 1 : 1)) % kPageCount);
        return;
    }
    if (modifiers == Qt::AltModifier && key >= Qt::Key_1 &&
        key < Qt::Key_1 + ProfileModel::kProfileCount) {
        SelectProfile(key - Qt::Key_1);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace vornex
