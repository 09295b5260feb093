// The main window's keyboard: Tab order across its skins, page and profile keys.
#include <QKeyEvent>

#include "core/ProfileModel.h"
#include "skin/Skin.h"
#include "skin/SkinView.h"
#include "ui/window/MainWindow.h"

namespace vornex {
namespace {

// Where the focus is in the window's Tab cycle.
enum TabSlot { kFrameAbove, kPage, kFrameBelow, kSlotCount };

}  // namespace

bool MainWindow::EnterSkin(Skin& skin, bool pastBreak, bool forward, bool showRing) {
    SkinView* view = skin.View();
    if (!view || !skin.Keyboard().EnterSide(pastBreak, forward)) return false;
    skin.Keyboard().SetRingShown(showRing);
    // A widget placed on the skin took the focus itself.
    if (skin.Keyboard().Focused()) view->setFocus(Qt::OtherFocusReason);
    view->update();
    return true;
}

bool MainWindow::focusNextPrevChild(bool next) {
    Skin* page = PageSkin(currentPage_);
    QWidget* focus = focusWidget();
    if (!mainSkin_ || !page || !focus) return QWidget::focusNextPrevChild(next);
    int slot = 0;
    if (focus == mainSkin_->View()) {
        slot = mainSkin_->Keyboard().FocusPastBreak() ? kFrameBelow : kFrameAbove;
    } else if (focus == page->View()) {
        slot = kPage;
    } else {
        return QWidget::focusNextPrevChild(next);
    }
    // Qt also moves the focus so as a window activates: the ring goes along only
    // when a key had shown it in the skin being left.
    const bool ring = (slot == kPage ? *page : *mainSkin_).Keyboard().RingShown();
    for (int tried = 0; tried < kSlotCount; ++tried) {
        slot = (slot + (next ? 1 : kSlotCount - 1)) % kSlotCount;
        const bool entered = slot == kPage ? EnterSkin(*page, false, next, ring)
                                           : EnterSkin(*mainSkin_, slot == kFrameBelow, next, ring);
        if (entered) return true;
    }
    return false;
}

void MainWindow::FocusFollowsPage(const Skin* previousPage) {
    Skin* page = PageSkin(currentPage_);
    if (!previousPage || previousPage == page || !page) return;
    const QWidget* focus = focusWidget();
    if (!focus || focus != previousPage->View() || !focus->hasFocus()) return;
    // The ring goes along only when the keyboard had shown it.
    const bool ring = previousPage->Keyboard().RingShown();
    if (!EnterSkin(*page, false, true, ring) && mainSkin_) EnterSkin(*mainSkin_, true, true, ring);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (tab && modifiers.testFlag(Qt::ControlModifier)) {
        const bool back = key == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier);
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
