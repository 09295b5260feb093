/*
 * Opens drop-down menus under skin buttons and checks their layout, their place, the item they
 * start on and what gets chosen. An open menu runs its own event loop and holds up the caller
 * until it closes, so the tests queue their looking, clicking and typing beforehand and read the
 * recorded results afterwards. One DropDownItemSize object links the steps: PrepareDropDownMenu is
 * given it once, PopupUnderButton sets it for the element at each opening, and the items are
 * measured by it.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "SkinFixture.h"
#include "skin/DropDownMenu.h"
#include "skin/SkinView.h"
#include "support/SkinProbe.h"

namespace vornex {
namespace {

using test::SkinFixture;

// The width is shared by all items, but a separator keeps the height it came with: 7 stays 7,
// while 25 becomes 19.
TEST(MeasureDropDownItem, TakesTheSharedSizeExceptForSeparatorHeights) {
    const DropDownItemSize size{101, kDropDownItemHeight};
    EXPECT_EQ(MeasureDropDownItem(false, QSize(300, 25), size), QSize(101, 19));
    EXPECT_EQ(MeasureDropDownItem(true, QSize(300, 7), size), QSize(101, 7));
}

class DropDownMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        skin = fixture.Create();
        ASSERT_TRUE(skin);
        fixture.owner->setGeometry(100, 100, 200, 100);
        fixture.owner->show();
        one = menu.addAction("One");
        separator = menu.addSeparator();
        two = sub->addAction("Two");
        menu.addMenu(sub);
        // Prepared twice, as a page that refills its menu does: still one call per choice.
        PrepareDropDownMenu(menu, size, [this](QAction* a) { chosen.push_back(a->text()); });
        EXPECT_TRUE(
            PrepareDropDownMenu(menu, size, [this](QAction* a) { chosen.push_back(a->text()); }));
    }

    // Opens the menu under `element` and, while it is open, records its layout and
    // clicks "One".
    void OpenAndChoose(std::string_view element) {
        // Queued before the menu opens and run by the menu's own loop, because PopupUnderButton
        // below returns only when the menu has closed.
        QTimer::singleShot(0, &menu, [this] {
            itemSize = menu.actionGeometry(one).size();
            separatorHeight = menu.actionGeometry(separator).height();
            subItemHeight = sub->actionGeometry(two).height();
            menuPos = menu.pos();
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(one).center());
        });
        // Should the click close nothing, this ends the menu after two seconds and the test fails
        // instead of hanging. Being local, the timer cannot fire into a later opening.
        QTimer fallback;
        fallback.setSingleShot(true);
        fallback.callOnTimeout([this] { menu.close(); });
        fallback.start(2000);
        PopupUnderButton(menu, *skin, *skin->FindButton(element), size);
    }

    // The numbers are left, top, width and height, so "Wide" covers x from 10 to 130 and y from 10
    // to 30.
    SkinFixture fixture{{"Wide,10,10,120,20", "Narrow,10,40,60,20"}};
    std::unique_ptr<Skin> skin;
    QMenu menu;
    QMenu* sub = new QMenu("More", &menu);
    QAction* one = nullptr;
    QAction* separator = nullptr;
    QAction* two = nullptr;
    // Must stay the same object from preparing to opening, since the items take their width from
    // what PopupUnderButton last put here.
    DropDownItemSize size;
    // Gets one entry per handler call, so a handler connected twice would show as a second "One".
    std::vector<QString> chosen;
    QSize itemSize;
    int separatorHeight = 0;
    int subItemHeight = 0;
    QPoint menuPos;
};

TEST_F(DropDownMenuTest, OpensUnderTheElementWithItemsAsWideAsItAllows) {
    QMenu reference;  // a lone separator would collapse, so it sits between items
    reference.addAction("x");
    QAction* referenceSeparator = reference.addSeparator();
    reference.addAction("y");
    // The separator height of a menu that was not prepared, taken from the running style because
    // it differs between platforms.
    const int platformSeparator = reference.actionGeometry(referenceSeparator).height();
    OpenAndChoose("Wide");
    // 19 less than the element's width of 120; the "Narrow" element gives 60 - 19 = 41 in the same
    // way.
    EXPECT_EQ(size.width, 101);
    EXPECT_EQ(size.height, 19);
    EXPECT_EQ(itemSize, QSize(101 + kDropDownCheckColumn, 19));
    EXPECT_EQ(subItemHeight, 19);
    EXPECT_EQ(separatorHeight, platformSeparator);
    // One pixel in from the element's left edge at 10, and level with its bottom edge, 10 + 20 =
    // 30.
    EXPECT_EQ(menuPos, skin->View()->mapToGlobal(QPoint(11, 30)));
    EXPECT_EQ(chosen, std::vector<QString>{"One"});
}

TEST_F(DropDownMenuTest, EachOpeningUsesTheWidthOfItsOwnElement) {
    OpenAndChoose("Wide");
    // The menu is not prepared again in between, so widths remembered from the first opening would
    // show here.
    OpenAndChoose("Narrow");
    EXPECT_EQ(size.width, 41);
    EXPECT_EQ(itemSize.width(), 41 + kDropDownCheckColumn);
    EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(DropDownMenuTest, ResettingAfterTheMenuLeavesNoHoverLook) {
    skin->Pointer().Track(20, 20, false, true);
    ASSERT_TRUE(skin->FindButton("Wide")->MainArea.Hover);
    OpenAndChoose("Wide");
    skin->ResetPointer();
    EXPECT_FALSE(skin->FindButton("Wide")->MainArea.Hover);
    // The flag could be cleared without a repaint, so the picture on the view is checked too.
    EXPECT_EQ(test::SkinProbe::Shown(*skin->View()).pixelColor(20, 20), test::kNormalColor);
}

// A shown, active window whose menu button drops `menu` under it as a page
// does; while the menu is open the test looks at it and types `keysInMenu`.
class MenuOpeningTest : public ::testing::Test {
  protected:
    void SetUp() override {
        skin = fixture.Create([this](Skin* owner, SkinElement* button) {
            PopupUnderButton(menu, *owner, *button, size);
        });
        ASSERT_TRUE(skin);
        skin->SetButtonRoles(std::array<std::string_view, 1>{"Menu"}, ElementRole::MenuButton);
        fixture.owner->setGeometry(100, 100, 200, 100);
        fixture.owner->show();
        fixture.owner->activateWindow();
        // The key tests need the focus, which a widget only really has in an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fixture.owner.get()));
        // Looked at from the menu's own loop, after everything its opening queued.
        QObject::connect(&menu, &QMenu::aboutToShow, &menu,
                         [this] { QTimer::singleShot(0, &menu, [this] { WhileOpen(); }); });
    }

    // Items as written: "-" a separator, "~" hidden, "!" disabled, ">" with a sub-menu.
    void Fill(const std::vector<std::string>& items) {
        menu.clear();
        for (const std::string& item : items) {
            if (item == "-") {
                menu.addSeparator();
                continue;
            }
            // A marker is cut off the text, so "!Off" becomes a disabled item called "Off".
            // Separators were dealt with above and never get here.
            const bool marked = std::string_view("~!>").find(item[0]) != std::string_view::npos;
            const QString text = QString::fromStdString(item.substr(marked ? 1 : 0));
            QAction* action = nullptr;
            if (item[0] == '>') {
                auto* sub = new QMenu(text, &menu);
                sub->addAction("Inner");
                action = menu.addMenu(sub);
            } else {
                action = menu.addAction(text);
            }
            action->setVisible(item[0] != '~');
            action->setEnabled(item[0] != '!');
        }
        PrepareDropDownMenu(menu, size,
                            [this](QAction* a) { chosen.push_back(a->text().toStdString()); });
    }

    // The state is recorded before any key is sent, because the keys move the active item and may
    // close the menu. With no keys, or keys that choose nothing, the menu is still open at the end
    // and must be closed for the opening call to return.
    void WhileOpen() {
        active = menu.activeAction() ? menu.activeAction()->text().toStdString() : "(none)";
        subMenuShown = false;
        for (const QAction* action : menu.actions())
            subMenuShown = subMenuShown || (action->menu() && action->menu()->isVisible());
        for (const int key : keysInMenu)
            QTest::keyClick(&menu, static_cast<Qt::Key>(key));
        if (menu.isVisible()) menu.close();
    }

    void OpenByKey(Qt::Key key) {
        // Two focuses are needed: Qt's on the view as a widget, and the skin's own on the button
        // drawn inside it.
        skin->View()->setFocus(Qt::OtherFocusReason);
        skin->Keyboard().SetFocus(skin->FindButton("Menu"));
        QTest::keyClick(skin->View(), key);
    }
    // A failed assertion here leaves only this helper; `active` then still reads "(not opened)",
    // which fails the caller's check.
    void OpenByAssistiveTechnology() {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(skin->View());
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->childCount(), 1);
        view->child(0)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QCoreApplication::processEvents();  // the action presses from the event loop
    }
    // The point lies inside the button, which covers x from 10 to 70 and y from 10 to 30.
    void OpenByClick() { QTest::mouseClick(skin->View(), Qt::LeftButton, {}, QPoint(30, 20)); }

    // Opens the menu the given way, with a fallback that closes it should the
    // looking never happen.
    void Open(const std::string& how) {
        // Tells a menu that never opened from one that opened with no active item, which WhileOpen
        // records as "(none)".
        active = "(not opened)";
        chosen.clear();
        QTimer fallback;
        fallback.setSingleShot(true);
        fallback.callOnTimeout([this] { menu.close(); });
        fallback.start(2000);
        if (how == "space") OpenByKey(Qt::Key_Space);
        if (how == "return") OpenByKey(Qt::Key_Return);
        if (how == "down") OpenByKey(Qt::Key_Down);
        if (how == "assistive") OpenByAssistiveTechnology();
        if (how == "click") OpenByClick();
    }

    SkinFixture fixture{{"Menu,10,10,60,20"}};
    std::unique_ptr<Skin> skin;
    QMenu menu;
    DropDownItemSize size;
    std::vector<int> keysInMenu;
    std::string active;
    bool subMenuShown = false;
    std::vector<std::string> chosen;
};

TEST_F(MenuOpeningTest, AKeyOrAssistiveTechnologyStartsOnTheFirstChoosableItem) {
    // `active` is the item before any key is sent, `chosen` the one after all of them. In the
    // second menu Down goes from "First" past the disabled "Off" to "Third", and Return chooses
    // that.
    struct Case {
        std::vector<std::string> items;
        std::vector<int> keys;
        const char* active;
        const char* chosen;
    } const cases[] = {
        {{"~Hidden", "!Off", "-", "First", "Second"}, {Qt::Key_Return}, "First", "First"},
        {{"-", "First", "!Off", "Third"}, {Qt::Key_Down, Qt::Key_Return}, "First", "Third"},
        // A sub-menu stays closed, so Down moves on in this menu at once.
        {{">More", "After"}, {Qt::Key_Down, Qt::Key_Return}, "More", "After"},
    };
    for (const std::string how : {"space", "return", "down", "assistive"}) {
        for (const Case& c : cases) {
            Fill(c.items);
            keysInMenu = c.keys;
            Open(how);
            EXPECT_EQ(active, c.active) << how << " " << c.items[0];
            EXPECT_FALSE(subMenuShown) << how << " " << c.items[0];
            EXPECT_EQ(chosen, std::vector<std::string>{c.chosen}) << how << " " << c.items[0];
        }
    }
}

// End and Home reach the last and first item a key may choose, also from the
// other end, so End then Enter chooses the last function of the menu.
TEST_F(MenuOpeningTest, EndAndHomeGoToTheLastAndFirstChoosableItem) {
    // In the second menu End passes over the disabled, hidden and separator entries back to
    // "Last". In the fourth it lands on "More", from where Up returns to "First".
    struct Case {
        std::vector<std::string> items;
        std::vector<int> keys;
        const char* chosen;
    } const cases[] = {
        {{"First", "Middle", "Last"}, {Qt::Key_End, Qt::Key_Return}, "Last"},
        {{"!Off", "First", "Last", "-", "~Hidden", "!Gone"}, {Qt::Key_End, Qt::Key_Return}, "Last"},
        {{"First", "Middle", "Last"}, {Qt::Key_End, Qt::Key_Home, Qt::Key_Return}, "First"},
        {{"First", ">More"}, {Qt::Key_End, Qt::Key_Up, Qt::Key_Return}, "First"},
    };
    for (const Case& c : cases) {
        Fill(c.items);
        keysInMenu = c.keys;
        Open("return");
        EXPECT_FALSE(subMenuShown) << c.items[0];
        EXPECT_EQ(chosen, std::vector<std::string>{c.chosen}) << c.items.size();
    }
}

TEST_F(MenuOpeningTest, ThePointerOpensItWithNoItemActive) {
    Fill({"!Off", "First", "Second"});
    // No keys are set in this test, so WhileOpen just looks and closes the menu, and nothing is
    // chosen.
    Open("click");
    EXPECT_EQ(active, "(none)");
    Open("return");  // a key in between leaves nothing behind for the next click
    ASSERT_EQ(active, "First");
    Open("click");
    EXPECT_EQ(active, "(none)");
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace vornex
