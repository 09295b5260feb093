#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <string_view>

#include "profiles/ActionRecord.h"
#include "skin/DropDownMenu.h"
#include "ui/pages/Page.h"

namespace vornex {

// What each of the seven buttons does, and the assignment menu that gives a
// button another function. The labels follow the profile model.
class ButtonsPage : public Page {
  public:
    explicit ButtonsPage(PageHost& host);

    void Prepare(Skin& skin) override;
    void Refresh() override { RefreshButtons(-1); }
    void HandleElement(Skin& skin, SkinElement& button) override;

    // Button index 0..6, or -1 for all seven.
    void RefreshButtons(int button);
    // One menu choice for one button of the selected profile; false when a
    // dialog was cancelled or could not commit.
    bool AssignFromMenu(const QAction& item, int button, const ActionRecord& actionTemplate);
    // The label of a button of the selected profile.
    [[nodiscard]] QString ButtonText(int button) const;

    [[nodiscard]] QMenu& AssignmentMenu() { return menu_; }
    [[nodiscard]] int MenuButton() const { return menuButton_; }

  private:
    void BuildAssignmentMenu();
    QAction* AddLeaf(QMenu& menu, std::string_view item);
    QMenu* AddSubmenu(std::string_view item);
    void AssignmentMenuClick(QAction* item);
    [[nodiscard]] QString CaptionOf(std::string_view item) const;

    Skin* skin_ = nullptr;
    QMenu menu_;
    DropDownItemSize menuSize_;
    int menuButton_ = -1;  // the menu's tag: the button it was opened for
    // The model's signals reach the page while it lives.
    QObject follower_;
};

}  // namespace vornex
