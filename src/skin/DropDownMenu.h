#pragma once

#include <QMenu>
#include <QSize>
#include <functional>

namespace vornex {

class Skin;
struct SkinElement;

inline constexpr int kDropDownItemHeight = 19;
// What the platform adds to an item for its check-mark column.
inline constexpr int kDropDownCheckColumn = 18;

// The item size shared by every drop-down menu; set each time one opens under an
// element and read while it is open.
struct DropDownItemSize {
    int width = 0;
    int height = kDropDownItemHeight;
};

// Measures every item, at every depth, with `size` and connects every item
// without sub-items to `onClick`. Preparing again replaces the earlier hooks.
// Returns true: the menu's items are measured by us from now on.
bool PrepareDropDownMenu(QMenu& menu, const DropDownItemSize& size,
                         std::function<void(QAction*)> onClick);

// The size of one item: the shared width, and the shared height unless the item
// is a separator, which keeps the `proposed` height.
QSize MeasureDropDownItem(bool separator, QSize proposed, const DropDownItemSize& size);

// Opens `menu` just under the element's main area, its items as wide as the
// element allows, and returns when the menu has closed (the chosen item's click
// handler has run). Opened from a key or assistive technology (a Press of the
// skin's keyboard), its first enabled, visible item is active. The caller resets
// its skins' pointer state afterwards.
void PopupUnderButton(QMenu& menu, const Skin& skin, const SkinElement& button,
                      DropDownItemSize& size);

// Makes the first enabled, visible item of `menu` active once the menu shows,
// as for a menu the keyboard opened; call it just before opening the menu.
void ActivateFirstItemOnceShown(QMenu& menu);

}  // namespace vornex
