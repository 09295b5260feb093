// The main window driven from the keyboard alone, with key events on the
// offscreen platform and the simulated receiver behind the device link.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "UiFixture.h"
#include "skin/Skin.h"
#include "skin/SkinKeyboard.h"
#include "skin/SkinView.h"
#include "ui/skinnames/ButtonsPage.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/SensitivityPage.h"

namespace vornex {
namespace {

namespace names = skinnames::main_skin;
using test::UiFixture;

// Google Test builds a new fixture object for each test, so the focus, page and profile a test
// leaves behind do not reach the next.
class MainWindowKeysTest : public ::testing::Test {
  protected:
    // A fatal failure inside PlugIn() only returns from PlugIn(); the wrapper turns it into a
    // failure of SetUp(), and Google Test then skips the test body.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ui.PlugIn()); }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Looked up at every press, since the key before may have moved the focus. With no focus
        // widget the window itself gets the key.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &ui.Window(), key, modifiers);
    }
    // The focused element and the skin it is on, or "" when no skin has the focus.
    std::string Focused(Skin** on = nullptr) {
        for (Skin* skin :
             {ui.Window().MainSkin(), ui.Window().PageSkin(ui.Window().CurrentPage())}) {
            // If neither view has the focus, `on` is left as it was, so callers start it at
            // nullptr. A view can also have the focus with no element focused: then `on` is set
            // and the name is empty.
            if (QApplication::focusWidget() != skin->View()) continue;
            if (on) *on = skin;
            const SkinElement* element = skin->Keyboard().Focused();
            return element ? element->Name : std::string();
        }
        return {};
    }
    // Presses Tab until `name` of `skin` has the focus; what it passed on the way.
    std::vector<std::string> TabTo(Skin& skin, std::string_view name,
                                   std::vector<Skin*>* skins = nullptr) {
        std::vector<std::string> passed;
        // Tab is pressed before the first check, so a name that already has the focus is reached
        // only after a full round. The limit ends the walk when the name is no stop at all.
        for (int i = 0; i < 100; ++i) {
            Press(Qt::Key_Tab);
            Skin* on = nullptr;
            passed.push_back(Focused(&on));
            if (skins) skins->push_back(on);
            // The skin is compared too, so an element of the same name on the other skin does not
            // end the walk.
            if (on == &skin && passed.back() == name) return passed;
        }
        ADD_FAILURE() << "Tab never reached " << name;
        return passed;
    }

    UiFixture ui;
};

TEST_F(MainWindowKeysTest, ChoosingAProfileAndARateAndApplyingTakesOnlyKeys) {
    namespace rate = skinnames::sensitivity_page;
    TabTo(ui.MainSkin(), names::kProfile[2]);
    Press(Qt::Key_Space);
    EXPECT_EQ(ui.Core().Profiles().Stored().SelectedIndex(), 2);

    Press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(ui.Window().CurrentPage(), kSensitivityPage);
    TabTo(ui.PageSkin(kSensitivityPage), rate::kRate1000);
    Press(Qt::Key_Space);
    EXPECT_TRUE(ui.PageSkin(kSensitivityPage).IsButtonChecked(rate::kRate1000));

    // Drops what was sent so far, so that the check below sees only what Apply sends.
    ui.TakeSentCommands();
    TabTo(ui.MainSkin(), names::kApply);
    Press(Qt::Key_Return);
    ui.WaitForDownloads();
    EXPECT_FALSE(ui.TakeSentCommands().empty());
    EXPECT_EQ(ui.receiver.Mode().reportRate, 8);
    EXPECT_EQ(ui.Core().Profiles().Stored().ActiveIndex(), 2);
    EXPECT_TRUE(ui.Window().isVisible());
}

// The frame above the page, the page, the frame below, and round again.
TEST_F(MainWindowKeysTest, TabVisitsThePageBetweenTheFrameAboveAndBelow) {
    Skin& page = ui.PageSkin(kButtonsPage);
    std::vector<Skin*> skins;
    const std::vector<std::string> passed = TabTo(ui.MainSkin(), names::kCancel, &skins);
    // Index of the first time a name was passed, or passed.size() if it never was.
    const auto at = [&](std::string_view name) {
        return std::find(passed.begin(), passed.end(), name) - passed.begin();
    };
    const auto lastTab = static_cast<std::size_t>(at(names::kHelpTab));
    const auto firstBelow = static_cast<std::size_t>(at(names::kReset));
    ASSERT_LT(at(names::kProfile[0]), at(names::kButtonsTab));
    // At least one page stop must lie between the two, or lastOfPage below would be a frame
    // element. With lastTab 9 and seven page stops, firstBelow is 17, stops 10 to 16 belong to the
    // page and lastOfPage is 16.
    ASSERT_LT(lastTab + 1, firstBelow);
    for (std::size_t i = 0; i < passed.size(); ++i) {
        const bool inPage = i > lastTab && i < firstBelow;
        EXPECT_EQ(skins[i], inPage ? &page : &ui.MainSkin()) << i << " " << passed[i];
    }
    const std::size_t lastOfPage = firstBelow - 1;

    Skin* on = nullptr;
    Press(Qt::Key_Tab);  // round to the top of the frame
    EXPECT_EQ(Focused(&on), passed.front());
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(&on), names::kCancel);
    TabTo(ui.MainSkin(), names::kReset);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(&on), passed[lastOfPage]);
    EXPECT_EQ(on, &page);
}

TEST_F(MainWindowKeysTest, ControlTabSwitchesPagesAndAltDigitsSelectProfiles) {
    // The rows share one window, so each after the first starts from the page and profile the row
    // before left; page and profile are what is expected after the key. Alt with digit n selects
    // index n - 1: Alt+4 gives 3, and Alt+6 leaves the 4 of Alt+5.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
        int profile;
    } const cases[] = {
        {Qt::Key_Tab, Qt::ControlModifier, kSensitivityPage, 0},
        {Qt::Key_Tab, Qt::ControlModifier, kSensitivityPage + 1, 0},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, kSensitivityPage, 0},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, kButtonsPage, 0},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, kPageCount - 1, 0},  // round
        {Qt::Key_Tab, Qt::ControlModifier, kButtonsPage, 0},
        {Qt::Key_4, Qt::AltModifier, kButtonsPage, 3},
        {Qt::Key_1, Qt::AltModifier, kButtonsPage, 0},
        {Qt::Key_5, Qt::AltModifier, kButtonsPage, 4},
        {Qt::Key_6, Qt::AltModifier, kButtonsPage, 4},  // no sixth profile
    };
    ui.TakeSentCommands();
    for (const Case& c : cases) {
        Press(c.key, c.modifiers);
        EXPECT_EQ(ui.Window().CurrentPage(), c.page) << c.key;
        EXPECT_TRUE(ui.MainSkin().IsButtonChecked(skinnames::kPageTabs[c.page]));
        EXPECT_EQ(ui.Core().Profiles().Stored().SelectedIndex(), c.profile) << c.key;
        EXPECT_TRUE(ui.MainSkin().IsButtonChecked(names::kProfile[c.profile]));
    }
    EXPECT_TRUE(ui.TakeSentCommands().empty());  // selecting sends nothing
}

TEST_F(MainWindowKeysTest, ThePageThatGoesBehindTakesTheFocusAlong) {
    TabTo(ui.PageSkin(kButtonsPage), ui.PageSkin(kButtonsPage).Keyboard().TabOrder().front()->Name);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    // Focused() looks at the main skin and the page now current, so `on` stays null if the focus
    // remained on the Buttons page.
    Skin* on = nullptr;
    Focused(&on);
    EXPECT_EQ(on, &ui.PageSkin(kSensitivityPage));
}

// A click anywhere in the window hides the ring, also on the skin it missed.
TEST_F(MainWindowKeysTest, AClickOnThePageHidesTheFramesRing) {
    TabTo(ui.MainSkin(), names::kProfile[2]);
    // Without a ring to begin with, the last check would pass for nothing.
    ASSERT_FALSE(ui.MainSkin().Keyboard().RingRect().isEmpty());
    QTest::mouseClick(ui.PageSkin(kButtonsPage).View(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(ui.MainSkin().Keyboard().RingRect().isEmpty());
}

TEST_F(MainWindowKeysTest, TheButtonsPageCalloutsTakeNoTabStop) {
    namespace buttons = skinnames::buttons_page;
    const std::vector<SkinElement*> order = ui.PageSkin(kButtonsPage).Keyboard().TabOrder();
    for (const SkinElement* element : order)
        EXPECT_LT(IndexOfName(element->Name, buttons::kCallout), 0) << element->Name;
    // An empty order would satisfy the loop above, so the real buttons must be found in it.
    for (const std::string_view name : buttons::kButton) {
        EXPECT_TRUE(std::any_of(order.begin(), order.end(), [&](const SkinElement* element) {
            return element->Name == name;
        })) << name;
    }
}

}  // namespace
}  // namespace vornex
