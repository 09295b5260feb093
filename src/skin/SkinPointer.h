#pragma once

#include <QPoint>
#include <QTimer>
#include <memory>

#include "skin/SkinElement.h"

namespace vornex {

class Skin;

namespace test {
class SkinProbe;
}

// How long the pointer may have left a skin before its hover look goes out.
inline constexpr int kHoverTimerMs = 100;

// The pointer over one skin: hover and press looks, the element or part that
// holds the pointer, slider drags, spinner steps, clicks handed to the skin's
// handler, and a window drag from the background. The skin's view feeds it;
// it changes the skin's elements and asks the skin to repaint them.
class SkinPointer {
  public:
    explicit SkinPointer(Skin& skin);
    ~SkinPointer();
    SkinPointer(const SkinPointer&) = delete;
    SkinPointer& operator=(const SkinPointer&) = delete;

    // One pointer event at picture coordinates (x, y); `primaryDown` is the
    // primary button's state, `screenPos` the cursor's screen position.
    void PointerEvent(int x, int y, bool primaryDown, QPoint screenPos);
    // As if the pointer had left: every hover and press look goes, a drag ends.
    void Reset();
    // One pointer step; `active` tells whether the owner window is in front.
    void Track(int x, int y, bool down, bool active);

  private:
    friend class test::SkinProbe;

    bool UpdateArea(SkinElement& button, HotArea& area, int x, int y, bool down, bool active);
    bool UpdateButton(SkinElement& button, int x, int y, bool down, bool active);
    bool UpdateSlider(SkinElement& button, SliderParts& slider, int x, int y, bool down,
                      bool active);
    bool UpdateElements(int x, int y, bool down, bool active);
    void StartWindowDrag();
    // Returns false when the skin was destroyed by a handler.
    bool FireClicks(int x, int y, bool down, bool active);
    bool ClickFires(SkinElement& button, int x, int y, bool down, bool active);
    bool StepSpin(SkinElement& button, SpinParts& spin);
    bool MoveSlider(SliderParts& slider, int x, int y, bool down, bool active);
    void DragWindow(bool down, bool active);
    void HoverTimerTick();

    Skin& skin_;
    QTimer hoverTimer_;
    SkinElement* capturedButton_ = nullptr;
    QPoint dragOrigin_;  // last cursor position, in screen coordinates, of a window drag
    QPoint screenPos_;   // cursor position of the pointer event being handled
    bool dragging_ = false;
    bool pressHeld_ = false;  // a press counted, up to its release, even on an inactive window
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // handlers may destroy the skin
};

}  // namespace vornex
