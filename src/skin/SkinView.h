#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

namespace vornex {

class SkinKeyboard;
class SkinPointer;

namespace test {
class SkinProbe;
}

// The child widget that shows a skin's composition at its natural size and
// hands every pointer event to the skin's pointer and every key to its
// keyboard. Tab reaches it; a click does not take the focus.
class SkinView : public QWidget {
  public:
    SkinView(QWidget* owner, SkinPointer* pointer, SkinKeyboard* keyboard);

    // Shows `picture` (a shallow copy) and takes its size.
    void SetPicture(const QImage& picture);
    // Shows the pixels of `area` from `picture`; the rest stays as shown before.
    // A picture of another size replaces the shown one.
    void UpdatePicture(const QImage& picture, const QRect& area);
    // Frees the shown copy; the view keeps its size and shows white.
    void ReleasePicture();
    // Null once the skin is gone.
    [[nodiscard]] SkinKeyboard* Keyboard() const { return keyboard_; }
    // Takes the focus and hands it on to the next (or previous) widget, as Tab
    // past the skin's last stop does.
    void PassFocusOn(bool forward);
    // After this the view forwards nothing.
    void DetachSkin() {
        pointer_ = nullptr;
        keyboard_ = nullptr;
    }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Past the last stop of the only skin of its window (a dialog), Tab comes
    // round to its first stop; otherwise the focus moves on as Qt chains it.
    bool focusNextPrevChild(bool next) override;

  private:
    friend class test::SkinProbe;

    void Forward(QMouseEvent* event);
    // Tab and Shift+Tab move within the skin until its last element.
    bool MoveFocusWithin(bool forward);
    // Whether Tab past this skin would only reach the skin again: no other
    // skin in the window, and nothing but the skin's placed widgets to focus.
    [[nodiscard]] bool WindowHoldsOnlyThisSkin(bool next) const;
    // The views in this view's window that still show a skin, this one included.
    [[nodiscard]] std::vector<SkinView*> ViewsOfWindow() const;
    void PaintRing(QPainter& painter);

    SkinPointer* pointer_;
    SkinKeyboard* keyboard_;
    QImage picture_;
};

// Whether a skin of `window` shows its focus ring: keys are in use there, so a
// dialog opened from it shows its own ring at once.
bool ShowsFocusRing(const QWidget& window);

}  // namespace vornex
