// The main window as a screen reader sees it, with the build's skins: names
// from the skin files, roles and states, and actions that reach the pages.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QCoreApplication>

#include "UiFixture.h"
#include "languages/InterfaceTexts.h"
#include "skin/Skin.h"
#include "skin/SkinView.h"
#include "ui/shared/SpokenNames.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/SensitivityPage.h"

namespace vornex {
namespace {

using test::UiFixture;

// One row of a table for ExpectAll: the exact name an element must be read by, in UTF-8, and the
// role it must have.
struct Expected {
    const char* name;
    QAccessible::Role role;
};

// Each test builds its own fixture, so a page opened or a profile chosen in one test does not
// carry over to the next.
class MainWindowAccessTest : public ::testing::Test {
  protected:
    // A fatal failure here makes gtest skip the test body, so the tests can rely on PlugIn having
    // succeeded.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ui.PlugIn()); }

    // The element of `skin` a screen reader calls `name`, or null.
    static QAccessibleInterface* Named(Skin& skin, const char* name) {
        // Qt's accessibility cache owns this interface and its children, so callers must not
        // delete what Named returns. A view without an interface skips the loop and gives null.
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(skin.View());
        for (int i = 0; pane && i < pane->childCount(); ++i) {
            QAccessibleInterface* child = pane->child(i);
            // The whole name must match, and the first match wins: where two elements share a
            // name, the later one is not found this way.
            if (child->text(QAccessible::Name) == QString::fromUtf8(name)) return child;
        }
        return nullptr;
    }
    // Checks only the listed elements; others in the skin do not fail the test. It returns void
    // because ASSERT_NE needs that.
    static void ExpectAll(Skin& skin, std::span<const Expected> table) {
        for (const Expected& e : table) {
            QAccessibleInterface* element = Named(skin, e.name);
            // Stops before the role is read through a null pointer. This leaves only the helper:
            // the remaining rows go unchecked, but the calling test carries on.
            ASSERT_NE(element, nullptr) << e.name;
            EXPECT_EQ(element->role(), e.role) << e.name;
        }
    }

    UiFixture ui;
};

TEST_F(MainWindowAccessTest, TheFrameIsReadWithRolesAndNames) {
    const Expected frame[] = {
        {"Profile 1", QAccessible::RadioButton}, {"Profile 3", QAccessible::RadioButton},
        {"Profile 5", QAccessible::RadioButton}, {"Buttons", QAccessible::PageTab},
        {"Sensitivity", QAccessible::PageTab},   {"Mode Settings", QAccessible::PageTab},
        {"Reset", QAccessible::Button},          {"Create", QAccessible::Button},
        {"Edit", QAccessible::Button},           {"Load", QAccessible::Button},
        {"Save", QAccessible::Button},           {"OK", QAccessible::Button},
        {"Apply", QAccessible::Button},          {"Cancel", QAccessible::Button},
        {"Website", QAccessible::Button},        {"Minimise", QAccessible::Button},
        {"Close", QAccessible::Button},          {"Software version", QAccessible::StaticText},
        {"Battery", QAccessible::ProgressBar},
    };
    ExpectAll(ui.MainSkin(), frame);
    // The starting state, before any action. Radio buttons report their choice as checked, page
    // tabs as selected, so the two pairs read different flags.
    EXPECT_TRUE(Named(ui.MainSkin(), "Profile 1")->state().checked);
    EXPECT_FALSE(Named(ui.MainSkin(), "Profile 3")->state().checked);
    EXPECT_TRUE(Named(ui.MainSkin(), "Buttons")->state().selected);
    EXPECT_FALSE(Named(ui.MainSkin(), "Sensitivity")->state().selected);
}

TEST_F(MainWindowAccessTest, TheSensitivityPageIsReadWithRolesNamesAndValues) {
    Named(ui.MainSkin(), "Sensitivity")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Handles events still queued by the press before the page is checked.
    QCoreApplication::processEvents();
    // Fatal, because everything below reads the skin of this page.
    ASSERT_EQ(ui.Window().CurrentPage(), kSensitivityPage);
    EXPECT_TRUE(Named(ui.MainSkin(), "Sensitivity")->state().selected);
    // The page's elements hang under its own skin's view, so they are looked up there and not in
    // the main skin.
    Skin& page = ui.PageSkin(kSensitivityPage);
    const Expected elements[] = {
        {"Level 1 on", QAccessible::CheckBox},
        {"Level 2 DPI", QAccessible::RadioButton},
        {"Level 2 DPI setting", QAccessible::Slider},
        {"Level 6 DPI setting", QAccessible::Slider},
        {"Report rate 125 Hz", QAccessible::RadioButton},
        {"Report rate 250 Hz", QAccessible::RadioButton},
        {"Report rate 500 Hz", QAccessible::RadioButton},
        {"Report rate 1000 Hz", QAccessible::RadioButton},
        {"Enhance pointer precision", QAccessible::CheckBox},
        {"Wheel scrolls lines", QAccessible::RadioButton},
        {"Wheel scrolls one page", QAccessible::RadioButton},
    };
    ExpectAll(page, elements);
    // Slider and spinner of one setting share its name.
    int pointerSpeed = 0;
    // Counted by hand, since Named would stop at the first of the two.
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(page.View());
    for (int i = 0; i < pane->childCount(); ++i)
        if (pane->child(i)->text(QAccessible::Name) == "Pointer speed") ++pointerSpeed;
    EXPECT_EQ(pointerSpeed, 2);

    const ProfileRecord& selected = ui.Core().Profiles().Selected();
    // Copied before the edit, so that the last check can show that changing a DPI step leaves the
    // report rate alone.
    const int rate = selected.reportRate;
    QAccessibleInterface* level = Named(page, "Level 4 DPI setting");
    QAccessibleValueInterface* value = level->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_GT(value->maximumValue().toInt(), 0);
    // Picks a step other than the current one, so the edit has to change something: a stored 2
    // gives 3, a stored 5 gives 2. Index 3 is Level 4, as levels count from 0.
    const int wanted = selected.levels[3].dpiStep == 2 ? 3 : 2;
    value->setCurrentValue(wanted);
    // Asks for the selected profile again, so the check does not lean on the reference taken
    // before the edit.
    EXPECT_EQ(ui.Core().Profiles().Selected().levels[3].dpiStep, wanted);
    EXPECT_EQ(value->currentValue().toInt(), wanted);
    EXPECT_EQ(ui.Core().Profiles().Selected().reportRate, rate);
}

TEST_F(MainWindowAccessTest, PressActionsChooseAndApplyAsClicksDo) {
    namespace rate = skinnames::sensitivity_page;
    const QString press = QAccessibleActionInterface::pressAction();
    Named(ui.MainSkin(), "Profile 3")->actionInterface()->doAction(press);
    QCoreApplication::processEvents();
    // Indexes count from 0, so Profile 3 is index 2.
    EXPECT_EQ(ui.Core().Profiles().Stored().SelectedIndex(), 2);
    EXPECT_TRUE(Named(ui.MainSkin(), "Profile 3")->state().checked);
    Named(ui.MainSkin(), "Sensitivity")->actionInterface()->doAction(press);
    QCoreApplication::processEvents();
    Named(ui.PageSkin(kSensitivityPage), "Report rate 1000 Hz")->actionInterface()->doAction(press);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.PageSkin(kSensitivityPage).IsButtonChecked(rate::kRate1000));

    // Drops commands recorded so far; those found after Apply then come from Apply.
    ui.TakeSentCommands();
    Named(ui.MainSkin(), "Apply")->actionInterface()->doAction(press);
    QCoreApplication::processEvents();
    // The receiver's state is compared only once the downloads have ended.
    ui.WaitForDownloads();
    EXPECT_FALSE(ui.TakeSentCommands().empty());
    EXPECT_EQ(ui.receiver.Mode().reportRate, 8);
    // Apply also makes the chosen profile active: the same index 2 that the first press selected.
    EXPECT_EQ(ui.Core().Profiles().Stored().ActiveIndex(), 2);
}

TEST(SpokenNamesTest, SkinTextsThatTheTablesHoldAreReadInTheInterfaceLanguage) {
    // The second language is the one texts are expected in. The first differs from it in all three
    // objects, so a mix-up of the two would show.
    const InterfaceTexts german(LanguageChoice{Language::English, Language::German});
    const InterfaceTexts english(LanguageChoice{Language::German, Language::English});
    const InterfaceTexts chinese(LanguageChoice{Language::English, Language::SimplifiedChinese});
    struct Case {
        const InterfaceTexts* texts;
        const char* skinText;
        const char* spoken;
    } const cases[] = {
        {&german, "Report rate", "Bericht Rate"},
        {&german, "Report rate 500 Hz", "Report rate 500 Hz"},  // not a table entry
        // A skin in English words (someone else's) is read in the language too.
        {&german, "Button functions", "Tastenfunktionen"},
        {&chinese, "Button functions", "按键功能"},
        {&chinese, "Arial", "Arial"},  // the font entry is no text
        {&english, "Report rate", "Report rate"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InInterfaceLanguage(*c.texts, QString::fromUtf8(c.skinText)),
                  QString::fromUtf8(c.spoken))
            << c.skinText;
    }
    // Default-constructed texts have no language chosen here, and the skin's text comes back
    // unchanged.
    EXPECT_EQ(InInterfaceLanguage(InterfaceTexts(), "Report rate"), "Report rate");
}

}  // namespace
}  // namespace vornex
