// The skinned windows as a desktop sees them: their size, parent, title and place, and the
// first press on a window that is not active.
#include <gtest/gtest.h>

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "EditorDriving.h"
#include "UiFixture.h"
#include "skin/Skin.h"
#include "skin/SkinView.h"
#include "support/SkinProbe.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/Pages.h"

namespace vornex {
namespace {

namespace names = skinnames::main_skin;
using test::UiFixture;

// The picture size of the one skin a window shows directly.
QSize SkinSizeOf(const QWidget& window) {
    // SkinView has no meta-object of its own: findChildren would take any widget.
    for (const QWidget* child :
         window.findChildren<const QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (const auto* view = dynamic_cast<const SkinView*>(child); view && view->isVisible())
            return test::SkinProbe::Shown(*view).size();
    }
    return {};
}

// What a modal skinned window looked like while it was open.
struct Seen {
    QSize skin;
    QSize minimum;
    QSize maximum;
    QSize size;
    QString title;
    const QWidget* parent = nullptr;
    const QWindow* transientParent = nullptr;
};

Seen Look(const QWidget& modal) {
    const QWindow* handle = modal.windowHandle();
    return {SkinSizeOf(modal),
            modal.minimumSize(),
            modal.maximumSize(),
            modal.size(),
            modal.windowTitle(),
            modal.parentWidget(),
            handle ? handle->transientParent() : nullptr};
}

class SkinnedWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ui.PlugIn()); }

    // Opens a modal window with `open`, records how it looked and closes it.
    Seen OpenAndLook(const std::function<void()>& open, const std::string& what) {
        Seen seen;
        const test::Awaited opened = test::WhenModal(
            [&seen](QWidget* modal) {
                seen = Look(*modal);
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            },
            what);
        open();
        EXPECT_TRUE(opened.Found()) << what << " did not open";
        return seen;
    }

    void ChooseOnButton(QStringList path) {
        test::ChooseMenuItem(std::move(path));
        ui.ClickPage(kButtonsPage, skinnames::buttons_page::kButton[1]);
    }

    UiFixture ui;
};

TEST_F(SkinnedWindowsTest, TheMainWindowHasExactlyItsSkinsSize) {
    MainWindow& window = ui.Window();
    const QSize skin = SkinSizeOf(window);
    ASSERT_FALSE(skin.isEmpty());
    EXPECT_EQ(window.size(), skin);
    EXPECT_EQ(window.minimumSize(), skin);
    EXPECT_EQ(window.maximumSize(), skin);
    EXPECT_FALSE(window.windowTitle().isEmpty());
}

TEST_F(SkinnedWindowsTest, TheMainWindowIsCentredOnThePointersScreen) {
    MainWindow& window = ui.Window();
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    window.move(0, 0);
    window.CentreOnScreen();
    const QPoint offCentre = window.geometry().center() - screen->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << "," << offCentre.y();
}

// Every modal skinned window: fixed at its skin's size, above the main window,
// called by its own title.
TEST_F(SkinnedWindowsTest, DialogsAndBoxesHaveTheirSkinsSizeAParentAndATitle) {
    struct Case {
        std::string what;
        std::function<void()> open;
        QString title;  // the heading its skin paints, or the program's own title
    };
    const Case cases[] = {
        {"the reset question", [this] { ui.ClickMain(names::kReset); }, "Reset profile"},
        {"the profile editor", [this] { ui.ClickMain(names::kCreate); }, "Profile"},
        {"the hot key editor", [this] { ChooseOnButton({"HotKey"}); }, "Hot key"},
        {"the key repeat editor", [this] { ChooseOnButton({"KeyboardRepeat"}); },
         "Fire button: key"},
        {"the click repeat editor", [this] { ChooseOnButton({"MouseBtnRepeat"}); },
         "Fire button: click"},
        {"the macro manager",
         [this] {
             ChooseOnButton({"Macro", "MacroManagement"});
         },
         QStringLiteral("Macro Manager")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen seen = OpenAndLook(c.open, c.what);
        ASSERT_FALSE(seen.skin.isEmpty());
        EXPECT_EQ(seen.size, seen.skin);
        EXPECT_EQ(seen.minimum, seen.skin);
        EXPECT_EQ(seen.maximum, seen.skin);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.parent, &ui.Window());
        EXPECT_EQ(seen.transientParent, ui.Window().windowHandle());
    }
}

// Where the activation comes after the press (Wayland, X11 without a window manager),
// the press itself must count.
TEST_F(SkinnedWindowsTest, APressOnAnInactiveWindowActsAndActivatesIt) {
    MainWindow& window = ui.Window();
    ASSERT_EQ(window.CurrentPage(), kButtonsPage);
    QWidget other;
    other.setGeometry(0, 0, 50, 50);
    other.show();
    ASSERT_NO_FATAL_FAILURE(test::Activate(other));
    ASSERT_FALSE(window.isActiveWindow());

    Skin& frame = ui.MainSkin();
    const SkinElement* tab = frame.FindButton(skinnames::kPageTabs[kHelpPage]);
    ASSERT_NE(tab, nullptr);
    const SkinRect& area = tab->MainArea.rect;
    const QPoint at((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    QTest::mousePress(frame.View(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(frame.View(), Qt::LeftButton, {}, at);
    EXPECT_EQ(window.CurrentPage(), kHelpPage);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isActiveWindow(); }, 2000));
}

}  // namespace
}  // namespace vornex
