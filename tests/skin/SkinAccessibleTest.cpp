// What assistive technology reads from a skin and does through it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QCoreApplication>
#include <QTest>

#include "SkinFixture.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinView.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using test::SkinFixture;

// Gives each test a live skin on a shown window, with elements covering the kinds and roles the
// accessible interfaces tell apart. SetUp creates the skin from the entries below, gives the
// elements their kinds and then their roles, and asks Qt for the interface of the skin's view.
// Tests act through the interfaces found by Child() and compare with the skin itself or with
// `events`, which the click handler fills.
class SkinAccessibleTest : public ::testing::Test {
  protected:
    // An entry holds the name, position and size, then optionally two slant values and the spoken
    // name. Btn2, Check, Label and Place leave the spoken name out, so they show what is read in
    // its place. No two rectangles overlap, so the centre of an element belongs to one element and
    // childAt() has one right answer.
    SkinAccessibleTest()
        : fixture({"BUTTON_APPLY,10,10,40,20,0,0,Apply", "Btn2,60,10,40,20", "Check,110,10,30,20",
                   "R1,10,40,40,20,0,0,Report rate 125 Hz", "R2,60,40,40,20,0,0,Report rate 250 Hz",
                   "Spin,10,70,60,20,0,0,Pointer speed", "Slide,10,100,200,20,0,0,Level 2 DPI",
                   "Tab,150,10,40,20,0,0,Sensitivity", "Label,220,10,60,20", "Place,220,40,60,20",
                   "Level,220,70,60,20,0,0,Battery", "Menu,220,100,60,20,0,0,Mouse button 1",
                   "Own,150,40,40,20,0,0,Fixed delay"},
                  300, 200) {}

    void SetUp() override {
        // The handler notes the element's own name and not its spoken one, so tests expect
        // "BUTTON_APPLY" here while Child() is asked for "Apply".
        skin =
            fixture.Create([this](Skin*, SkinElement* button) { events.push_back(button->Name); });
        ASSERT_TRUE(skin);
        // Group -1 means no group, and such a toggle is read as a check box. R1 and R2 share group
        // 0, which makes them read as radio buttons without a role being set.
        skin->MakeToggle("Check", -1);
        skin->MakeToggles(std::array<std::string_view, 2>{"R1", "R2"}, 0);
        skin->InitSpin("Spin", {.minimum = 1, .maximum = 20, .value = 10});
        skin->InitSlider("Slide", {.minimum = 0, .maximum = 6, .position = 2});
        skin->InitSlider("Level", {.minimum = 0, .maximum = 100, .position = 40});
        // Nothing in a plain button shows that it is a page tab or opens a menu, so the role has
        // to be told. Without these calls Tab and Menu would read like Apply.
        skin->SetButtonRoles(std::array<std::string_view, 1>{"Tab"}, ElementRole::PageTab);
        skin->SetButtonRoles(std::array<std::string_view, 1>{"Menu"}, ElementRole::MenuButton);
        skin->MakeToggle("Own", -1);  // one of a set the program keeps itself
        skin->SetButtonRoles(std::array<std::string_view, 1>{"Own"}, ElementRole::RadioButton);
        // The text stands in for the spoken name the entry lacks. Place gets neither text nor
        // spoken name, and that is why it is missing from the children once it takes no focus.
        skin->SetButtonText("Label", QStringLiteral("Written by the program"));
        // Giving up focus changes how an element is read: the button Label becomes static text,
        // and the slider Level becomes a progress bar.
        for (std::string_view label : {"Label", "Place", "Level"})
            skin->SetButtonTakesFocus(label, false);
        fixture.owner->show();
        view = QAccessible::queryAccessibleInterface(skin->View());
        ASSERT_NE(view, nullptr);
    }
    // The child interface named `name`, or null.
    QAccessibleInterface* Child(const QString& name) const {
        // Searches anew on each call, so a hidden element is no longer found and a changed
        // translator shows at once. Names are compared as spoken; with two equal names the first
        // child wins.
        for (int i = 0; i < view->childCount(); ++i) {
            QAccessibleInterface* child = view->child(i);
            if (child && child->text(QAccessible::Name) == name) return child;
        }
        return nullptr;
    }

    // Declared before the skin, so it is destroyed after it: the folder and the owner window
    // outlive the skin made from them.
    SkinFixture fixture;
    std::unique_ptr<Skin> skin;
    // Belongs to Qt's accessibility cache, so the test never deletes it.
    QAccessibleInterface* view = nullptr;
    // Names of the elements the handler was called for, in order. Tests clear it before a step
    // whose events they count.
    std::vector<std::string> events;
};

TEST_F(SkinAccessibleTest, EveryElementHasARoleAndTheNameTheSkinGivesIt) {
    struct Case {
        const char* name;
        QAccessible::Role role;
    } const cases[] = {
        {"Apply", QAccessible::Button},
        {"Btn2", QAccessible::Button},  // a skin without names: the element's own
        {"Check", QAccessible::CheckBox},
        {"Report rate 125 Hz", QAccessible::RadioButton},
        {"Report rate 250 Hz", QAccessible::RadioButton},
        {"Pointer speed", QAccessible::SpinBox},
        {"Level 2 DPI", QAccessible::Slider},
        {"Sensitivity", QAccessible::PageTab},
        {"Written by the program", QAccessible::StaticText},
        {"Battery", QAccessible::ProgressBar},
        {"Mouse button 1", QAccessible::ButtonMenu},
        {"Fixed delay", QAccessible::RadioButton},
    };
    // The unnamed place that takes no input is left out.
    EXPECT_EQ(view->childCount(), static_cast<int>(std::size(cases)));
    // The table has 12 rows for 13 elements, and the count above has already shown that no further
    // child exists. Finding each row by name therefore covers the whole list.
    for (const Case& c : cases) {
        QAccessibleInterface* child = Child(QString::fromUtf8(c.name));
        ASSERT_NE(child, nullptr) << c.name;
        EXPECT_EQ(child->role(), c.role) << c.name;
        EXPECT_EQ(child->parent(), view) << c.name;
        // Going from child to index and back must give the same pointer, so an interface has to be
        // kept and handed out again instead of being made for each call.
        EXPECT_EQ(view->child(view->indexOfChild(child)), child) << c.name;
        // rect() and childAt() both use screen coordinates, so the centre can be passed on without
        // mapping.
        const QRect area = child->rect();
        EXPECT_EQ(view->childAt(area.center().x(), area.center().y()), child) << c.name;
    }
}

TEST_F(SkinAccessibleTest, StatesFollowTheElements) {
    // Both elements are checked by the same call but read differently: the radio button R2 reports
    // `checked`, the page tab reports `selected` and leaves `checked` off.
    skin->SetButtonChecked("R2", true);
    skin->SetButtonChecked("Tab", true);
    // Disabling works out differently by kind: Btn2 reads as disabled and loses `focusable`, while
    // Level, which takes no focus anyway, must not read as disabled.
    skin->SetButtonEnabled("Btn2", false);
    skin->SetButtonEnabled("Level", false);  // a label greyed only to let clicks pass
    struct Case {
        const char* name;
        bool checked, disabled, focusable, selected;
    } const cases[] = {
        {"Apply", false, false, true, false},
        {"Btn2", false, true, false, false},
        {"Report rate 125 Hz", false, false, true, false},
        {"Report rate 250 Hz", true, false, true, false},
        {"Sensitivity", false, false, true, true},
        {"Battery", false, false, false, false},
    };
    for (const Case& c : cases) {
        // The state flags are one-bit integer fields; bool() lets them compare and print like the
        // table's columns.
        const QAccessible::State state = Child(QString::fromUtf8(c.name))->state();
        EXPECT_EQ(bool(state.checked), c.checked) << c.name;
        EXPECT_EQ(bool(state.disabled), c.disabled) << c.name;
        EXPECT_EQ(bool(state.focusable), c.focusable) << c.name;
        EXPECT_EQ(bool(state.selected), c.selected) << c.name;
    }
    // A hidden element leaves the child list altogether instead of staying in it with an invisible
    // state.
    skin->SetButtonVisible("BUTTON_APPLY", false);
    EXPECT_EQ(Child("Apply"), nullptr);
}

TEST_F(SkinAccessibleTest, TheFocusedElementIsTheFocusChild) {
    // Two kinds of focus are set up here: the view gets Qt's widget focus in an active window, and
    // the skin's own keyboard focus goes to R1. The wait is needed because the window system
    // activates a window in its own time.
    fixture.owner->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fixture.owner.get()));
    skin->View()->setFocus(Qt::OtherFocusReason);
    skin->Keyboard().SetFocus(skin->FindButton("R1"));
    QAccessibleInterface* radio = Child("Report rate 125 Hz");
    // Compared by pointer: the focus child must be the very interface the child list hands out.
    EXPECT_EQ(view->focusChild(), radio);
    EXPECT_TRUE(radio->state().focused);
    EXPECT_FALSE(Child("Apply")->state().focused);
}

TEST_F(SkinAccessibleTest, ValuesAreReadAndSetAsTheKeysWould) {
    // The rows run in order on one skin, so `start` is what the row before left in the same
    // element: the spinner goes 10, 15, 20 and the slider 2, 5, 0. Reordering the rows breaks the
    // expected starts.
    struct Case {
        const char* name;
        int min, start, max;
        int wanted, stored;
    } const cases[] = {
        {"Pointer speed", 1, 10, 20, 15, 15},
        {"Pointer speed", 1, 15, 20, 99, 20},  // clamped
        {"Level 2 DPI", 0, 2, 6, 5, 5},
        {"Level 2 DPI", 0, 5, 6, -3, 0},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* child = Child(QString::fromUtf8(c.name));
        QAccessibleValueInterface* value = child->valueInterface();
        ASSERT_NE(value, nullptr) << c.name;
        EXPECT_EQ(value->minimumValue().toInt(), c.min);
        EXPECT_EQ(value->maximumValue().toInt(), c.max);
        EXPECT_EQ(value->currentValue().toInt(), c.start);
        events.clear();
        value->setCurrentValue(c.wanted);
        // The table holds spoken names but FindButton() wants element names; the role is enough to
        // tell the two elements apart.
        const SkinElement& element =
            *skin->FindButton(child->role() == QAccessible::SpinBox ? "Spin" : "Slide");
        // Spin() is null for the slider, so the test reads the number that belongs to the
        // element's kind.
        EXPECT_EQ(element.Spin() ? element.SpinValue() : element.SliderPosition(), c.stored);
        EXPECT_EQ(events.size(), 1U) << c.name;  // the page hears of it as of a key
    }
    // The last spinner row asked for 99 and was clamped to 20, and the text form of the value must
    // say the same.
    EXPECT_EQ(Child("Pointer speed")->text(QAccessible::Value), "20");
    // A level display takes no value from outside.
    Child("Battery")->valueInterface()->setCurrentValue(90);
    // 90 lies within the range 0 to 100, so clamping cannot explain why the position stays at 40:
    // the write itself is refused.
    EXPECT_EQ(skin->FindButton("Level")->SliderPosition(), 40);
    // A push button has no value, and a client learns this from the missing interface.
    EXPECT_EQ(Child("Apply")->valueInterface(), nullptr);
}

TEST_F(SkinAccessibleTest, ActionsGoThroughTheClickPath) {
    struct Case {
        const char* name;
        QString action;
        const char* event;  // what the handler hears, "" for nothing
    } const cases[] = {
        {"Apply", QAccessibleActionInterface::pressAction(), "BUTTON_APPLY"},
        {"Check", QAccessibleActionInterface::toggleAction(), "Check"},
        {"Report rate 250 Hz", QAccessibleActionInterface::pressAction(), "R2"},
        {"Pointer speed", QAccessibleActionInterface::increaseAction(), "Spin"},
        {"Level 2 DPI", QAccessibleActionInterface::decreaseAction(), "Slide"},
        {"Sensitivity", QAccessibleActionInterface::pressAction(), "Tab"},
        {"Mouse button 1", QAccessibleActionInterface::showMenuAction(), "Menu"},
        {"Apply", QAccessibleActionInterface::increaseAction(), ""},  // not a button's action
    };
    // One skin serves all rows, so their effects add up and are checked after the loop.
    for (const Case& c : cases) {
        events.clear();
        QAccessibleActionInterface* actions = Child(QString::fromUtf8(c.name))->actionInterface();
        ASSERT_NE(actions, nullptr) << c.name;
        actions->doAction(c.action);
        QCoreApplication::processEvents();  // presses wait for the event loop
        // An empty `event` has to become an empty list; a list holding one empty string would
        // never match silence.
        EXPECT_EQ(events, std::string(c.event).empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{c.event})
            << c.name << " " << c.action.toStdString();
    }
    EXPECT_TRUE(skin->IsButtonChecked("Check"));
    EXPECT_TRUE(skin->IsButtonChecked("R2"));
    EXPECT_FALSE(skin->IsButtonChecked("R1"));
    // One increase took the spinner from 10 to 11, and one decrease took the slider from 2 to 1:
    // an action moves the value by a single step.
    EXPECT_EQ(skin->FindButton("Spin")->SpinValue(), 11);
    EXPECT_EQ(skin->FindButton("Slide")->SliderPosition(), 1);

    // The disabled button still hands out its action interface, so the refusal has to come from
    // doAction() or from the click path behind it.
    skin->SetButtonEnabled("BUTTON_APPLY", false);
    events.clear();
    Child("Apply")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.empty());  // a disabled button does nothing
    // A level display can't be operated, so it offers no actions at all, unlike the disabled
    // button above.
    EXPECT_EQ(Child("Battery")->actionInterface(), nullptr);
}

// A press that opens a modal window must not hold the client's call until it closes.
TEST_F(SkinAccessibleTest, APressActsFromTheEventLoopAndNotAfterTheSkinWent) {
    // doAction() only queues the press: the handler has heard nothing when the call returns, and
    // hears it once the event loop has run.
    QAccessibleActionInterface* apply = Child("Apply")->actionInterface();
    apply->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(events.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(events, std::vector<std::string>{"BUTTON_APPLY"});

    events.clear();
    // The second press is still waiting when the skin goes. Running the loop afterwards must
    // neither call the handler nor touch the destroyed element.
    apply->doAction(QAccessibleActionInterface::pressAction());
    skin.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.empty());
}

TEST_F(SkinAccessibleTest, DownPressesAMenuButtonOnly) {
    // The same key on two elements: Menu takes Down as a press, while Apply reports it unhandled,
    // so the caller can use the key otherwise.
    struct Case {
        const char* element;
        bool handled;
        std::vector<std::string> events;
    } const cases[] = {
        {"Menu", true, {"Menu"}},
        {"BUTTON_APPLY", false, {}},
    };
    for (const Case& c : cases) {
        events.clear();
        skin->Keyboard().SetFocus(skin->FindButton(c.element));
        EXPECT_EQ(skin->Keyboard().KeyPress(Qt::Key_Down), c.handled) << c.element;
        // No event processing comes first: a key press reaches the handler directly, unlike the
        // queued accessible press.
        EXPECT_EQ(events, c.events) << c.element;
    }
}

TEST_F(SkinAccessibleTest, NamesWrittenInTheSkinsComeInTheInterfaceLanguage) {
    // The skin already exists when the translator is set, so names must be translated as they are
    // read and not when the skin is made.
    SetSpokenNameTranslator(
        [](const QString& text) { return text == "Apply" ? QStringLiteral("Anwenden") : text; });
    EXPECT_NE(Child("Anwenden"), nullptr);
    EXPECT_NE(Child("Level 2 DPI"), nullptr);  // not in the tables: as the skin writes it
    // The translator is set by a free function and not held by this skin, so it would carry over
    // into later tests if it stayed.
    SetSpokenNameTranslator(nullptr);
    EXPECT_NE(Child("Apply"), nullptr);
}

TEST_F(SkinAccessibleTest, ElementsOfADestroyedSkinAreNoLongerValid) {
    QAccessibleInterface* apply = Child("Apply");
    // The id is kept because the pointer can't be asked once its interface is deleted; looking up
    // an unknown id gives null.
    const QAccessible::Id id = QAccessible::uniqueId(apply);
    skin.reset();
    // Until the view goes the interface stays, answering nothing.
    QAccessibleInterface* stale = QAccessible::accessibleInterface(id);
    // Still the same object, so a client that held on to it gets empty answers and not a dangling
    // pointer.
    ASSERT_EQ(stale, apply);
    EXPECT_FALSE(stale->isValid());
    EXPECT_TRUE(stale->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(view->childCount(), 0);
    // A deferred delete waits for control to return to an event loop, and this test runs none, so
    // the event is delivered by hand. The view goes with it, and neither `view` nor `apply` may be
    // used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

// A window drawn by a skin takes the skin's title and text, in the interface
// language; a skin without a title leaves the parent's; a title the program
// gave stays; a window showing one skin after another follows each.
TEST(SkinWindowNameTest, TheWindowIsCalledWhatItsSkinSays) {
    struct Case {
        const char* screen;  // lines added to the skin's SCREEN section
        const char* programTitle;
        const char* title;
        const char* description;
    };
    // The first row's title is known to the translator and its description is not, so one comes
    // translated and the other as written. In the second row the box has no title of its own, and
    // the parent's "Main" appears.
    const Case cases[] = {
        {"Title=Reset profile\nDescription=Back to the factory settings.\n", "",
         "Profil zurucksetzen", "Back to the factory settings."},
        {"", "", "Main", ""},
        {"Title=Reset profile\n", "Macro Manager", "Macro Manager", ""},
    };
    SetSpokenNameTranslator([](const QString& text) {
        return text == "Reset profile" ? QStringLiteral("Profil zurucksetzen") : text;
    });
    for (const Case& c : cases) {
        test::TempFolder folder;
        test::WriteStatePictures(folder, 100, 50);
        test::WriteDefinition(folder, "skin.ini", test::StateScreen() + c.screen,
                              {"BUTTON_OK,10,10,40,20"});
        QWidget parent;
        parent.setWindowTitle(QStringLiteral("Main"));
        // A stack object with a parent: declared after `parent`, it is destroyed first and takes
        // itself out of the parent's children, so it is not deleted twice.
        QWidget box(&parent, Qt::Dialog);
        box.setWindowTitle(QString::fromUtf8(c.programTitle));
        auto skin = test::Made(CreateSkin(folder.path(), "skin.ini", &box, nullptr, 0, 0));
        ASSERT_TRUE(skin);
        skin->PlaceWindow(0, 0, 100, 50, 0);
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(c.title)) << c.screen;
        EXPECT_EQ(box.accessibleDescription(), QString::fromUtf8(c.description)) << c.screen;
        // A title the program gave would stay under the next skin too, so the renaming below
        // concerns just the rows without one.
        if (*c.programTitle) continue;
        // The next skin of the same box names it anew.
        test::WriteDefinition(folder, "next.ini", test::StateScreen() + "Title=Delete macro\n",
                              {"BUTTON_OK,10,10,40,20"});
        // CreateSkin() runs before the assignment, so for a moment two skins exist over one box.
        // The end of the old one must not undo the names the new one gives.
        skin = test::Made(CreateSkin(folder.path(), "next.ini", &box, nullptr, 0, 0));
        ASSERT_TRUE(skin);
        skin->PlaceWindow(0, 0, 100, 50, 0);
        EXPECT_EQ(box.windowTitle(), "Delete macro") << c.screen;
        // The next skin has no description, so the text left by the first row's skin has to be
        // cleared.
        EXPECT_EQ(box.accessibleDescription(), "") << c.screen;
    }
    SetSpokenNameTranslator(nullptr);
}

}  // namespace
}  // namespace vornex
