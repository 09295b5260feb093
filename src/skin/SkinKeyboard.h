#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "skin/SkinElement.h"

namespace vornex {

class Skin;

// The keyboard over one skin: which element has the focus, moving it in
// reading order, and keys that act on it as a click would. The focus ring is
// shown only once a key has been used, so pointer users never see it.
class SkinKeyboard {
  public:
    explicit SkinKeyboard(Skin& skin);
    ~SkinKeyboard();
    SkinKeyboard(const SkinKeyboard&) = delete;
    SkinKeyboard& operator=(const SkinKeyboard&) = delete;

    // The elements Tab visits: enabled, visible, acting, top to bottom and
    // left to right (elements whose tops lie within the first one's upper half
    // share a row).
    [[nodiscard]] std::vector<SkinElement*> TabOrder() const;
    // A Qt widget placed over `place` (an element hidden under it) takes the
    // element's place in the Tab order while it is shown and enabled; Tab in
    // it comes back to the skin.
    void AddControl(const SkinElement& place, QWidget& control);
    [[nodiscard]] bool HasControl(const QWidget& control) const;
    // Focuses the next (or previous) element or placed widget; false when
    // there is none in that direction, so the focus leaves the skin. With no
    // focus it starts at the first (or last) one.
    bool MoveFocus(bool forward);
    void SetFocus(SkinElement* button);  // null clears it
    // Focuses `button` and gives the skin's view the Qt focus, taking it from
    // a placed widget; a window not shown yet opens on it.
    void FocusElement(SkinElement& button);
    // Splits the Tab order at `top`: the elements starting lower come after
    // whatever the owner places between (a page inside a window frame). Tab
    // then leaves the skin at the split as at the end.
    void SetTabBreak(int top) { tabBreak_ = top; }
    // Tab goes down one column, then the next: columns are the bands of stops
    // that a clear vertical strip of at least `gap` pixels parts (0: rows only).
    void SetColumnGap(int gap) { columnGap_ = gap; }
    // Whether the focused element lies past the split.
    [[nodiscard]] bool FocusPastBreak() const;
    // Focuses the first (or last) element or placed widget before the split or
    // past it; false when that side has none.
    bool EnterSide(bool pastBreak, bool forward);
    // Null when the focused element stopped taking the focus.
    [[nodiscard]] SkinElement* Focused() const;
    // One key press: Space/Enter press the focused button or toggle it (Down
    // too on a menu button); arrows
    // walk a radio group or step a spinner or slider, Page Up/Down by a larger
    // step, Home/End to the ends. False when the key is not the skin's; a key
    // the skin handled may have destroyed it.
    bool KeyPress(int key);

    // What a key press does, for callers that act without a key (assistive
    // technology): a click on a button or toggle, a new value for a spinner or
    // slider (clamped). False when the element does not act that way or the
    // handler destroyed the skin.
    bool Press(SkinElement& button);
    bool SetValue(SkinElement& button, int value);
    // True while the handler of a Press runs: a key or assistive technology,
    // not the pointer, acts on the element (a menu it opens starts on an item).
    [[nodiscard]] bool PressingWithoutPointer() const { return pressingWithoutPointer_; }
    [[nodiscard]] Skin& OwnerSkin() const { return skin_; }

    // In a window whose Enter is OK (a dialog), Enter on a check box or radio
    // button is left to the window; elsewhere it toggles as Space does.
    void SetEnterConfirmsWindow(bool confirms) { enterConfirmsWindow_ = confirms; }

    // Keys show the ring; the pointer hides it again.
    void SetRingShown(bool shown) { ringShown_ = shown; }
    [[nodiscard]] bool RingShown() const { return ringShown_; }
    // Where the ring goes, empty while none is shown: round the focused
    // element while the view has the Qt focus, or round a placed widget that
    // has it.
    [[nodiscard]] QRect RingRect() const;
    // The colour the skin names for the ring; none leaves it to RingColorOver.
    void SetRingColor(std::optional<SkinColor> color) { ringColor_ = color; }
    // The ring's colour along `ring` of `picture` (in the picture's pixels).
    [[nodiscard]] QColor RingColor(const QImage& picture, const QRect& ring) const;

  private:
    // One place Tab visits: an element or a placed widget.
    struct Stop {
        SkinRect area;
        SkinElement* element = nullptr;
        QWidget* control = nullptr;
    };
    struct Control {
        QPointer<QWidget> widget;
        SkinRect area;
    };
    friend class ControlTabs;

    [[nodiscard]] std::vector<Stop> Stops() const;
    // Reorders row-ordered stops column by column, each column keeping its rows.
    void SortByColumns(std::vector<Stop>& order) const;
    // The placed widget that has the Qt focus, or null.
    [[nodiscard]] const Control* FocusedControl() const;
    // The stop that has the focus now, or end().
    [[nodiscard]] std::vector<Stop>::const_iterator CurrentStop(
        const std::vector<Stop>& stops) const;
    void FocusStop(const Stop& stop, bool forward);
    // Tab in a placed widget: on to the next stop, or out of the skin.
    void TabFromControl(bool forward);
    bool WalkGroup(SkinElement& button, int step);
    bool StepSpin(SkinElement& button, SpinParts& spin, int key);
    bool StepSlider(SkinElement& button, SliderParts& slider, int key);
    // Repaints the element and hands it to the skin's handler, as a click does;
    // false when the handler destroyed the skin.
    bool Fire(SkinElement& button);
    void ShowRingChange();

    [[nodiscard]] bool PastBreak(const SkinRect& area) const;

    Skin& skin_;
    SkinElement* focused_ = nullptr;
    std::vector<Control> controls_;
    std::unique_ptr<QObject> controlTabs_;
    int tabBreak_ = -1;  // none
    int columnGap_ = 0;  // rows only
    bool ringShown_ = false;
    bool enterConfirmsWindow_ = false;
    bool pressingWithoutPointer_ = false;
    std::optional<SkinColor> ringColor_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // handlers may destroy the skin
};

// A ring colour that stands out from `picture` along `ring`: black on light
// pictures, white on dark ones.
QColor RingColorOver(const QImage& picture, const QRect& ring);

// How far Page Up/Down move a value running from min to max.
int PageStep(int min, int max);

}  // namespace vornex
