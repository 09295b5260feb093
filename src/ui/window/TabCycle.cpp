#include "ui/window/TabCycle.h"

#include "skin/Skin.h"
#include "skin/SkinView.h"

namespace vornex {
namespace {

// Where the focus is in the window's Tab cycle.
enum TabSlot { kFrameAbove, kPage, kFrameBelow, kSlotCount };

}  // namespace

bool TabCycle::EnterSkin(Skin& skin, bool pastBreak, bool forward, bool showRing) {
    SkinView* view = skin.View();
    if (!view || !skin.Keyboard().EnterSide(pastBreak, forward)) return false;
    skin.Keyboard().SetRingShown(showRing);
    // A widget placed on the skin took the focus itself.
    if (skin.Keyboard().Focused()) view->setFocus(Qt::OtherFocusReason);
    view->update();
    return true;
}

std::optional<bool> TabCycle::Move(Skin& frame, Skin& page, const QWidget* focus, bool next) {
    if (!focus) return std::nullopt;
    int slot = 0;
    if (focus == frame.View()) {
        slot = frame.Keyboard().FocusPastBreak() ? kFrameBelow : kFrameAbove;
    } else if (focus == page.View()) {
        slot = kPage;
    } else {
        return std::nullopt;
    }
    // Qt also moves the focus so as a window activates: the ring goes along only
    // when a key had shown it in the skin being left.
    const bool ring = (slot == kPage ? page : frame).Keyboard().RingShown();
    for (int tried = 0; tried < kSlotCount; ++tried) {
        slot = (slot + (next ? 1 : kSlotCount - 1)) % kSlotCount;
        const bool entered = slot == kPage ? EnterSkin(page, false, next, ring)
                                           : EnterSkin(frame, slot == kFrameBelow, next, ring);
        if (entered) return true;
    }
    return false;
}

void TabCycle::FollowPage(Skin* frame, Skin& page, const Skin& previousPage, const QWidget* focus) {
    if (&previousPage == &page) return;
    if (!focus || focus != previousPage.View() || !focus->hasFocus()) return;
    // The ring goes along only when the keyboard had shown it.
    const bool ring = previousPage.Keyboard().RingShown();
    if (!EnterSkin(page, false, true, ring) && frame) EnterSkin(*frame, true, true, ring);
}

}  // namespace vornex
