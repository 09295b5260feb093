#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <functional>
#include <unordered_map>
#include <vector>

#include "skin/SkinElement.h"

namespace vornex {

class SkinView;

// What a screen reader is told about a skin: the view is a pane whose children
// are the elements a person can see or use. Elements are read through the
// view's skin on every call, so an element interface outlives nothing.
class SkinViewAccessible : public QAccessibleWidget {
  public:
    explicit SkinViewAccessible(SkinView* view);
    ~SkinViewAccessible() override;

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* focusChild() const override;

    // The elements shown as children, in the skin's order.
    [[nodiscard]] std::vector<SkinElement*> Exposed() const;
    // The interface of `element`, or null when it is not exposed.
    [[nodiscard]] QAccessibleInterface* InterfaceOf(SkinElement* element) const;

  private:
    [[nodiscard]] SkinView* View() const;

    mutable std::unordered_map<const SkinElement*, QAccessible::Id> ids_;
};

// The name a person reads: the skin's spoken name, else the painted text, else
// the element's name in the file, each through the interface language.
[[nodiscard]] QString SpokenNameOf(const SkinElement& element);

// `text`, written in a skin, in the interface language where the translator knows it.
[[nodiscard]] QString SpokenText(const QString& text);

// Turns names written in the skins into the interface language; a text it does
// not know comes back unchanged. Set once by the program; none keeps the skins' words.
void SetSpokenNameTranslator(std::function<QString(const QString&)> translate);

// Makes skin views answer accessibility queries; SkinView calls it.
void InstallSkinAccessibility();

// Tells assistive technology that `element` of `view` took the keyboard focus.
void TellFocusMoved(SkinView& view, SkinElement& element);

}  // namespace vornex
