/*
 * Fills a menu with numbered choices, drops it under a skin button and passes the chosen item to
 * the owner's callback.
 */
#include "ui/macros/ChoiceMenu.h"

#include "skin/Skin.h"

namespace vornex {

ChoiceMenu::ChoiceMenu(std::function<void(QAction& item)> chosen) : chosen_(std::move(chosen)) {
    SetChoices({});
}

void ChoiceMenu::SetChoices(const std::vector<QString>& texts) {
    // Old items go first, so numbering restarts at 0 with each new list.
    menu_.clear();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QAction* item = menu_.addAction(texts[i]);
        item->setData(static_cast<int>(i));
        item->setObjectName(QString::number(i));
    }
    PrepareDropDownMenu(menu_, size_, [this](QAction* item) {
        // A null item means no choice: the callback is not run.
        if (item) chosen_(*item);
    });
}

void ChoiceMenu::DropUnder(Skin& skin, SkinElement& button) {
    PopupUnderButton(menu_, skin, button, size_);
    skin.ResetPointer();
}

}  // namespace vornex
