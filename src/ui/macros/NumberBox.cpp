/*
 * Each text change runs through one clamp, which rewrites a number outside the range and otherwise
 * reports the value.
 */
#include "ui/macros/NumberBox.h"

#include <QRegularExpressionValidator>
#include <algorithm>

namespace vornex {

NumberBox::NumberBox(QWidget* parent, int maxLength) : QLineEdit(parent) {
    setMaxLength(maxLength);
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    // Control keys still work; any other key than a digit is refused.
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    hide();
    connect(this, &QLineEdit::textChanged, this, [this] { Clamp(); });
}

// The minimum must not exceed the maximum. Set the range before a value: it starts as 0 to 0, so
// an earlier 5 would become 0.
void NumberBox::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    Clamp();
}

int NumberBox::Value() const {
    bool number = false;
    const int value = text().toInt(&number);
    return number ? std::clamp(value, minimum_, maximum_) : minimum_;
}

void NumberBox::SetValue(int value) {
    setText(QString::number(value));
}

void NumberBox::Clamp() {
    bool number = false;
    // Empty text, or a number too large for an int, fails to convert and is left as typed.
    const int value = text().toInt(&number);
    if (number && value < minimum_) {
        setText(QString::number(minimum_));  // comes back here with a number in range
        return;
    }
    if (number && value > maximum_) {
        setText(QString::number(maximum_));
        return;
    }
    emit valueEdited(Value());
}

}  // namespace vornex
