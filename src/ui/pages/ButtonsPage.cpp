/*
 * Shows the function of seven buttons, in a list and in callouts on the drawing, and changes it
 * through a menu. HandleElement remembers the clicked button in menuButton_ and opens the menu;
 * the chosen item's object name then finds a template, and AssignFromMenu writes the result to the
 * selected profile. That path sets no labels itself: the model's change signal leads to
 * RefreshButtons. Labels can be drawn only after Prepare has supplied skin_.
 */
#include "ui/pages/ButtonsPage.h"

#include <array>

#include "core/AppCore.h"
#include "languages/InterfaceTexts.h"
#include "profiles/ActionTemplates.h"
#include "skin/Skin.h"
#include "skin/SkinMessage.h"
#include "ui/macros/AssignmentCaption.h"
#include "ui/macros/AssignmentEditors.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/ButtonsPage.h"
#include "ui/skinnames/MessageBoxes.h"

namespace vornex {
namespace {

namespace names = skinnames::buttons_page;

// A menu item that opens an editor first.
struct DialogItem {
    std::string_view item;
    EditorMode mode;
};

// The item FireKey is not listed here although a mode has the same name: it is assigned directly,
// while KeyboardRepeat opens the FireKey editor.
constexpr std::array<DialogItem, 5> kDialogItems = {{
    {"HotKey", EditorMode::HotKey},
    {"MouseBtnRepeat", EditorMode::FireClick},
    {"KeyboardRepeat", EditorMode::FireKey},
    {"MacroManagement", EditorMode::MacroManager},
    {"MacroSelect", EditorMode::MacroSelect},
}};

// A null result tells AssignFromMenu that the item's template is the whole assignment and no
// editor is needed.
const DialogItem* DialogItemOf(std::string_view item) {
    for (const DialogItem& dialog : kDialogItems) {
        if (dialog.item == item) return &dialog;
    }
    return nullptr;
}

// The menu in order; a sub-menu lists its items after its name.
struct MenuEntry {
    std::string_view item;
    // Unused places stay empty and mark the end of the list; an empty first place makes the entry
    // a plain item. The Window entry fills all 12, so a longer sub-menu needs a larger array.
    std::array<std::string_view, 12> children{};
};

const std::array<MenuEntry, 18> kMenu = {{
    {"Macro", {"MacroManagement", "MacroSelect"}},
    {"MouseBtnLeft"},
    {"MouseBtnRight"},
    {"MouseBtnMid"},
    {"MouseBtn5F"},
    {"MouseBtn4B"},
    {"DpiCycle"},
    {"DpiInc"},
    {"DpiDec"},
    {"MouseBtnLDBClick"},
    {"FireKey"},
    {"MultiMedia",
     {"MediaCenter", "PreviousTrack", "NextTrack", "PlayPause", "Stop", "Mute", "VolInc",
      "VolDec"}},
    {"Editor",
     {"Copy", "Cut", "New", "Open", "Paste", "Print", "Repeat", "Save", "SelectAll", "Cancel"}},
    {"Window",
     {"MyComputer", "WindowMail", "ACHome", "WindowWebSearch", "CloseWindow", "Search", "Max",
      "Min", "WindowFiles", "WindowGUI", "Desktop", "Execute"}},
    {"MouseBtnRepeat"},
    {"KeyboardRepeat"},
    {"HotKey"},
    {"KeyDisable"},
}};

// The labels' fonts (points) and the room left of a label's text for its number.
// Long names (German function names, hot keys with several modifiers) wrap onto
// a second line, which these sizes leave room for.
constexpr int kButtonTextSize = 10;
constexpr int kCalloutTextSize = 8;
constexpr int kButtonTextIndent = 30;
constexpr int kCalloutTextIndent = 26;

// Zero-based button indexes, compared with the clicked button to decide which DPI step the menu
// offers.
constexpr int kDpiIncButton = 6;
constexpr int kDpiDecButton = 5;

QString ItemName(std::string_view item) {
    return QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size()));
}

}  // namespace

ButtonsPage::ButtonsPage(PageHost& host) : Page(host) {
    // The captions are read from the interface texts once, while the menu is built here.
    BuildAssignmentMenu();
    QObject::connect(
        &Services().core.Profiles(), &ProfileModel::selectedProfileChanged, &follower_,
        [this](ProfileModel::Change what) {
            // Changes of other kinds do not affect these labels and are skipped.
            if (what == ProfileModel::Change::Buttons || what == ProfileModel::Change::Whole)
                RefreshButtons(-1);
        });
}

QString ButtonsPage::CaptionOf(std::string_view item) const {
    return InterfaceText(Services().texts, MenuCaptionIndex(item));
}

QAction* ButtonsPage::AddLeaf(QMenu& menu, std::string_view item) {
    QAction* action = menu.addAction(CaptionOf(item));
    // The object name carries the untranslated item name. Clicks are resolved by it, so the
    // visible caption can be in any language.
    action->setObjectName(ItemName(item));
    return action;
}

QMenu* ButtonsPage::AddSubmenu(std::string_view item) {
    QMenu* sub = menu_.addMenu(CaptionOf(item));
    sub->menuAction()->setObjectName(ItemName(item));
    return sub;
}

void ButtonsPage::BuildAssignmentMenu() {
    for (const MenuEntry& entry : kMenu) {
        if (entry.children.front().empty()) {
            AddLeaf(menu_, entry.item);
            continue;
        }
        QMenu* sub = AddSubmenu(entry.item);
        for (const std::string_view child : entry.children) {
            if (!child.empty()) AddLeaf(*sub, child);
        }
    }
}

void ButtonsPage::Prepare(Skin& skin) {
    skin_ = &skin;
    PrepareDropDownMenu(menu_, menuSize_, [this](QAction* item) { AssignmentMenuClick(item); });
    skin.SetButtonRoles(names::kButton, ElementRole::MenuButton);
    // The callouts repeat the list's entries on the drawing: one Tab stop per button.
    for (const std::string_view callout : names::kCallout)
        skin.SetButtonTakesFocus(callout, false);
    // Each list button and its callout name the same function, so the pair is linked in both
    // directions.
    for (int j = 0; j < 7; ++j) {
        skin.LinkButton(names::kButton[j], names::kCallout[j], PartnerDisplay::Shown);
        skin.LinkButton(names::kCallout[j], names::kButton[j], PartnerDisplay::Shown);
    }
    const int hover = static_cast<int>(MakeSkinColor(28, 168, 204));
    for (int j = 0; j < 7; ++j) {
        for (const std::string_view name : {names::kButton[j], names::kCallout[j]}) {
            const SkinElement* element = skin.FindButton(name);
            // A skin without this element simply gets no label font for it.
            if (!element) continue;
            const int size = name == names::kButton[j] ? kButtonTextSize : kCalloutTextSize;
            const FontChoice normal{size, static_cast<int>(kWhite), FontStyle::Bold};
            const FontChoice over{size, hover, FontStyle::Bold};
            TextOptions options;
            options.align = TextAlign::Left;
            const SkinRect& r = element->MainArea.rect;
            const int indent = name == names::kButton[j] ? kButtonTextIndent : kCalloutTextIndent;
            // The text starts after the room for the number and stops 4 pixels before the right
            // edge: a list button spanning 100 to 250 gets text from 130 to 246.
            options.textRect = {r.left + indent, r.top, r.right - 4, r.bottom};
            options.wrap = true;
            skin.SetTextFonts(name, QString(), {normal, over, over}, options);
        }
    }
}

// Assignments with their own parameters get a caption built from the record. For the others the
// action code itself serves as the index of the interface text. The button index is not checked
// here, so callers must pass 0 to 6.
QString ButtonsPage::ButtonText(int button) const {
    const ButtonAssignment& assignment = Services().core.Profiles().Selected().buttons[button];
    switch (static_cast<ActionCategory>(CategoryOf(assignment.action))) {
        case ActionCategory::HotKey:
            return AssignmentCaption(EditorMode::HotKey, assignment, Services().texts);
        case ActionCategory::FireClick:
            return AssignmentCaption(EditorMode::FireClick, assignment, Services().texts);
        case ActionCategory::FireKey:
            return AssignmentCaption(EditorMode::FireKey, assignment, Services().texts);
        case ActionCategory::Macro:
            return AssignmentCaption(EditorMode::MacroSelect, assignment, Services().texts);
        default:
            return InterfaceText(Services().texts, assignment.action.actionCode);
    }
}

void ButtonsPage::RefreshButtons(int button) {
    // The model's signal is connected in the constructor and can arrive before Prepare; there is
    // nothing to draw on until then.
    if (!skin_) return;
    // A negative index becomes the range 0 to 6, and button 3 becomes 3 to 3, so one loop serves
    // both cases.
    const int first = button < 0 ? 0 : button;
    const int last = button < 0 ? 6 : button;
    for (int j = first; j <= last; ++j) {
        const QString text = ButtonText(j);
        skin_->SetButtonText(names::kButton[j], text);
        skin_->SetButtonText(names::kCallout[j], text);
    }
}

void ButtonsPage::HandleElement(Skin& skin, SkinElement& button) {
    int j = IndexOfName(button.Name, names::kButton);
    // A callout stands for the list button with the same index, so from here on both open the same
    // menu.
    if (j < 0) j = IndexOfName(button.Name, names::kCallout);
    if (j < 0) return;
    // The model is asked before the menu opens; if it answers false for this button, a message
    // appears instead and the assignment stays as it is.
    if (!Services().core.Profiles().AnotherLeftClick(j)) {
        ShowSkinMessage(Services().messageBox, skinnames::message_box::kClickWarnFile);
        return;
    }
    // One menu serves all the buttons, so visibility is set again at each opening. Button 6 gets
    // DpiInc, button 5 gets DpiDec, and the others get neither.
    for (QAction* action : menu_.actions()) {
        const QString name = action->objectName();
        if (name == QLatin1String("DpiCycle")) action->setVisible(false);
        if (name == QLatin1String("DpiInc")) action->setVisible(j == kDpiIncButton);
        if (name == QLatin1String("DpiDec")) action->setVisible(j == kDpiDecButton);
    }
    // Set before the popup, because a choice in the menu is applied to this index.
    menuButton_ = j;
    PopupUnderButton(menu_, skin, button, menuSize_);
    Host().ResetAllPointers();
}

void ButtonsPage::AssignmentMenuClick(QAction* item) {
    if (!item) return;
    const ActionRecord* actionTemplate = TemplateOfMenuItem(item->objectName().toStdString());
    // Items without a template are ignored, and so is a choice made before the menu was opened for
    // a button.
    if (!actionTemplate || menuButton_ < 0) return;
    // The labels follow the model's change.
    static_cast<void>(AssignFromMenu(*item, menuButton_, *actionTemplate));
}

bool ButtonsPage::AssignFromMenu(const QAction& item, int button,
                                 const ActionRecord& actionTemplate) {
    ProfileModel& profiles = Services().core.Profiles();
    // The editor works on this copy, so a cancelled dialog leaves the profile untouched.
    ButtonAssignment working = profiles.Selected().buttons[button];
    const DialogItem* dialog = DialogItemOf(item.objectName().toStdString());
    if (!dialog) {
        working.action = actionTemplate;
        profiles.AssignButton(button, working);
        return true;
    }
    // A button that already has the chosen action code keeps its settings, and the editor opens on
    // them. With a different code the old parameters would not fit, so editing starts from the
    // template.
    if (actionTemplate.actionCode != working.action.actionCode) working.action = actionTemplate;
    if (EditAssignment(dialog->mode, Host().Surface(), Services(), working) != kEditorOk)
        return false;
    profiles.AssignButton(button, working);
    return true;
}

}  // namespace vornex
