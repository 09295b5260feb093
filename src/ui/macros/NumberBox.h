#pragma once

#include <QLineEdit>

namespace vornex {

// An edit whose text is centred and takes digits only; whenever its text
// changes the number is clamped into the range by setting the text again. A
// text that is not a number reads as the minimum.
class NumberBox : public QLineEdit {
    Q_OBJECT
  public:
    NumberBox(QWidget* parent, int maxLength);

    // Applies to the text from now on (the current text is clamped at once).
    void SetRange(int minimum, int maximum);
    [[nodiscard]] int Minimum() const { return minimum_; }
    [[nodiscard]] int Maximum() const { return maximum_; }
    // The number shown, clamped; the minimum when the text is not a number.
    [[nodiscard]] int Value() const;
    void SetValue(int value);

  signals:
    // After clamping: the text holds a number within the range, or no number.
    void valueEdited(int value);

  private:
    void Clamp();

    int minimum_ = 0;
    int maximum_ = 0;
};

}  // namespace vornex
