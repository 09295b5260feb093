#pragma once

#include <QMenu>
#include <QString>
#include <functional>
#include <vector>

#include "skin/DropDownMenu.h"

namespace vornex {

class Skin;
struct SkinElement;

// A drop-down list of choices under a skin element; item i carries i as its
// data and its object name.
class ChoiceMenu {
  public:
    explicit ChoiceMenu(std::function<void(QAction& item)> chosen);

    void SetChoices(const std::vector<QString>& texts);
    // Returns when the menu has closed and a choice has been handled.
    void DropUnder(Skin& skin, SkinElement& button);

  private:
    QMenu menu_;
    DropDownItemSize size_;
    std::function<void(QAction& item)> chosen_;
};

}  // namespace vornex
