/*
 * Shows a skinned message box and checks which result code ShowSkinMessage hands back for clicks,
 * keys, outside closing, a nested request and a skin that is not there. The call returns only once
 * the box has closed, so each test first queues its input on a zero timer, and the lambda then
 * runs while the box is open. Inside it the test looks at the box's skin through SkinProbe, acts,
 * and closes the box itself if the input did not, as otherwise the call would not return.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "SkinFixture.h"
#include "skin/Skin.h"
#include "skin/SkinKeyboard.h"
#include "skin/SkinMessage.h"
#include "skin/SkinView.h"
#include "support/SkinProbe.h"

namespace vornex {
namespace {

using test::SkinFixture;

class SkinMessageTest : public ::testing::Test {
  protected:
    SkinMessageTest()
        : fixture({"BUTTON_OK,10,10,20,20", "BUTTON_CANCEL,40,10,20,20", "BUTTON_EXIT,70,10,20,20",
                   "Deco,100,10,20,20"},
                  120, 40),
          form(fixture.owner.get(), fixture.folder.path()) {
        // This geometry fixes where the box is expected: x = 200 + (400 - 120) / 2 = 340, y = 200
        // + (300 - 40) / 2 = 330.
        fixture.owner->setGeometry(200, 200, 400, 300);
        fixture.owner->show();
    }

    // Shows `file` and, once the box is up, clicks the centre of `element`; a box
    // the click left open is closed from outside.
    int ShowAndClick(std::string_view file, std::string_view element) {
        // Capturing the view `element` by value is enough, because the caller's text outlives the
        // blocking call below.
        QTimer::singleShot(0, &form, [this, element] {
            shownSkin = test::SkinProbe::MessageSkin(form);
            shownGeometry = form.geometry();
            if (!QTest::qWaitForWindowActive(&form)) {
                ADD_FAILURE() << "the box never became active, so nothing was clicked";
                form.reject();
                return;
            }
            // Elements are 20x20, so adding 10 reaches the centre: BUTTON_CANCEL at (40,10) is
            // clicked at (50,20).
            const SkinElement* button = test::SkinProbe::MessageSkin(form)->FindButton(element);
            const QPoint centre(button->OriginalRect.left + 10, button->OriginalRect.top + 10);
            QTest::mouseMove(test::SkinProbe::MessageSkin(form)->View(), centre);
            QTest::mouseClick(test::SkinProbe::MessageSkin(form)->View(), Qt::LeftButton, {},
                              centre);
            // Read before reject(), which hides the box and would make each click look as if it
            // had worked.
            closedFromOutside = form.isVisible();
            if (closedFromOutside) form.reject();
        });
        return ShowSkinMessage(form, file);
    }

    // Declared before `form`, whose constructor takes its owner and folder; members are destroyed
    // in reverse, so the box goes first.
    SkinFixture fixture;
    SkinMessageBox form;
    // Recorded while the box is open and only compared with null afterwards, since the skin is
    // gone by then.
    Skin* shownSkin = nullptr;
    QRect shownGeometry;
    bool closedFromOutside = false;
};

TEST_F(SkinMessageTest, ReturnsWhichElementClosedTheBox) {
    const std::pair<const char*, int> cases[] = {
        {"BUTTON_OK", kMessageConfirmed},
        {"BUTTON_CANCEL", kMessageCancelled},
        {"BUTTON_EXIT", kMessageCancelled},
    };
    for (const auto& [element, result] : cases) {
        // Cleared each round because the lambda leaves it untouched when the window never becomes
        // active.
        closedFromOutside = false;
        EXPECT_EQ(ShowAndClick("skin.ini", element), result) << element;
        EXPECT_FALSE(closedFromOutside) << element;
        EXPECT_NE(shownSkin, nullptr);
        EXPECT_EQ(test::SkinProbe::MessageSkin(form), nullptr);  // no skin survives a showing
        EXPECT_FALSE(form.isVisible());
    }
    // Sized to the picture and centred over the main window.
    EXPECT_EQ(shownGeometry, QRect(340, 330, 120, 40));
}

TEST_F(SkinMessageTest, EnterConfirmsAndEscapeCancels) {
    const std::pair<Qt::Key, int> cases[] = {
        {Qt::Key_Return, kMessageConfirmed},
        {Qt::Key_Enter, kMessageConfirmed},
        {Qt::Key_Escape, kMessageCancelled},
    };
    for (const auto& [key, result] : cases) {
        bool closedByKey = false;
        QTimer::singleShot(0, &form, [this, key = key, &closedByKey] {
            if (!QTest::qWaitForWindowActive(&form)) {
                form.reject();
                return;
            }
            // To the box itself, as when no element of it has the focus.
            QTest::keyClick(&form, key);
            closedByKey = !form.isVisible();
            // Not reject(), which ends in kMessageCancelled, the very result Escape should give;
            // `closedByKey` keeps the failure visible in any case.
            if (!closedByKey) form.done(-5);
        });
        EXPECT_EQ(ShowSkinMessage(form, "skin.ini"), result) << key;
        EXPECT_TRUE(closedByKey) << key;
    }
}

// The box opens on OK: Space presses it, Tab moves on to Cancel.
TEST_F(SkinMessageTest, OpensWithOkFocused) {
    const std::pair<Qt::Key, int> cases[] = {{Qt::Key_Space, kMessageConfirmed},
                                             {Qt::Key_Tab, kMessageCancelled}};
    for (const auto& [key, result] : cases) {
        std::string focused;
        QTimer::singleShot(0, &form, [this, key = key, &focused] {
            if (!QTest::qWaitForWindowActive(&form)) {
                form.reject();
                return;
            }
            Skin& skin = *test::SkinProbe::MessageSkin(form);
            const SkinElement* element = skin.Keyboard().Focused();
            // Taken before the key is sent, as the key may close the box and end the skin. The
            // name stays empty unless an element is focused and the view has the keyboard too.
            focused = element && skin.View()->hasFocus() ? element->Name : "";
            QTest::keyClick(QApplication::focusWidget(), key);
            // Tab only moves the focus, so Space has to follow to press Cancel.
            if (key == Qt::Key_Tab) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            if (form.isVisible()) form.done(-5);
        });
        EXPECT_EQ(ShowSkinMessage(form, "skin.ini"), result) << key;
        EXPECT_EQ(focused, "BUTTON_OK") << key;
    }
}

TEST_F(SkinMessageTest, DecorationClosesNothingAndOtherClosingCancels) {
    EXPECT_EQ(ShowAndClick("skin.ini", "Deco"), kMessageCancelled);
    EXPECT_TRUE(closedFromOutside);
}

TEST_F(SkinMessageTest, ASecondRequestWhileOpenIsRefusedAndLeavesTheOpenBox) {
    int nested = 0;
    Skin* skinAfterNested = nullptr;
    QTimer::singleShot(0, &form, [&] {
        Skin* open = test::SkinProbe::MessageSkin(form);
        nested = ShowSkinMessage(form, "skin.ini");
        // Stays null if the nested call replaced or dropped the open box's skin.
        skinAfterNested = test::SkinProbe::MessageSkin(form) == open ? open : nullptr;
        form.done(kMessageConfirmed);
    });
    EXPECT_EQ(ShowSkinMessage(form, "skin.ini"), kMessageConfirmed);
    EXPECT_EQ(nested, kMessageCancelled);
    EXPECT_NE(skinAfterNested, nullptr);
}

TEST_F(SkinMessageTest, MissingSkinShowsNothingAndCancels) {
    bool shown = false;
    QTimer::singleShot(0, &form, [&] {
        shown = form.isVisible();
        form.reject();
    });
    EXPECT_EQ(ShowSkinMessage(form, "skin_reset_warn.ini"), kMessageCancelled);
    EXPECT_EQ(test::SkinProbe::MessageSkin(form), nullptr);
    // Runs the timer still pending from above, while the `shown` it refers to is alive.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace vornex
