#pragma once

#include <optional>

class QWidget;

namespace vornex {

class Skin;

// The window's Tab order: the frame above the page, the current page, then
// the frame below it, round and round.
class TabCycle {
  public:
    // The focus moves on from `focus` within `frame` (the main skin) and `page`:
    // whether it moved, or nothing when `focus` is in neither and Qt's own
    // order decides.
    static std::optional<bool> Move(Skin& frame, Skin& page, const QWidget* focus, bool next);
    // After a page switch the focus leaves the page that went behind, to the
    // new page or else the frame below it.
    static void FollowPage(Skin* frame, Skin& page, const Skin& previousPage, const QWidget* focus);

  private:
    // Gives the keyboard focus to the first (or last) element of one side of
    // the skin's Tab break; false when that side has none.
    static bool EnterSkin(Skin& skin, bool pastBreak, bool forward, bool showRing);
};

}  // namespace vornex
