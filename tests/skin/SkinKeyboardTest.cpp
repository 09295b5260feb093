// Keyboard focus on skin elements: Tab order, keys acting as clicks, the focus ring.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "SkinFixture.h"
#include "skin/SkinView.h"
#include "support/SkinProbe.h"

namespace vornex {
namespace {

using test::SkinFixture;

// Turns elements into their names, so a failed comparison prints readable text instead of
// pointers. Each pointer must be non-null.
std::vector<std::string> Names(const std::vector<SkinElement*>& elements) {
    std::vector<std::string> names;
    for (const SkinElement* element : elements)
        names.push_back(element->Name);
    return names;
}

// Creates a 300 by 200 skin and logs which elements fire. Tests derived from it call the keyboard
// object directly, except for KeyEventTest, which sends real key events through a shown window.
class KeyboardTest : public ::testing::Test {
  protected:
    explicit KeyboardTest(const std::vector<std::string>& elements) : fixture(elements, 300, 200) {}

    void SetUp() override {
        skin = fixture.Create([this](Skin*, SkinElement* button) {
            // Logged before onEvent, which may destroy the skin along with this button.
            events.push_back(button->Name);
            if (onEvent) onEvent(*button);
        });
        ASSERT_TRUE(skin);
    }
    SkinKeyboard& Keys() { return skin->Keyboard(); }
    void FocusOn(std::string_view name) { Keys().SetFocus(skin->FindButton(name)); }
    [[nodiscard]] std::string FocusedName() const {
        const SkinElement* focused = skin->Keyboard().Focused();
        // No focus gives a placeholder that matches no element name used here, so a comparison
        // fails with a message rather than a null dereference.
        return focused ? focused->Name : std::string("(none)");
    }

    SkinFixture fixture;
    std::unique_ptr<Skin> skin;
    std::vector<std::string> events;
    std::function<void(SkinElement&)> onEvent;
};

// Key order differs from reading order on purpose; D sits a few pixels lower
// than C but on the same row.
class TabOrderTest : public KeyboardTest {
  protected:
    TabOrderTest()
        : KeyboardTest({"D,120,12,30,20", "E,10,60,30,20", "A,10,10,30,20", "Label,200,10,30,20",
                        "C,60,10,30,20", "Off,10,120,30,20", "Gone,60,120,30,20"}) {}
};

TEST_F(TabOrderTest, VisitsActingElementsTopToBottomLeftToRight) {
    // Three separate reasons to be left out of the order: disabled, hidden, and set not to take
    // the focus.
    skin->SetButtonEnabled("Off", false);
    skin->SetButtonVisible("Gone", false);
    skin->SetButtonTakesFocus("Label", false);
    const std::vector<std::string> order{"A", "C", "D", "E"};
    EXPECT_EQ(Names(Keys().TabOrder()), order);

    std::vector<std::string> forward;
    // With nothing focused, the first move lands on the first element. MoveFocus returns false
    // once there is nowhere left to go, which ends the loop without changing the focus.
    while (Keys().MoveFocus(true))
        forward.push_back(FocusedName());
    EXPECT_EQ(forward, order);
    EXPECT_EQ(FocusedName(), "E");  // the focus stays at the end for the next widget to take

    std::vector<std::string> backward;
    while (Keys().MoveFocus(false))
        backward.push_back(FocusedName());
    // E is missing because it already had the focus when the backward walk began.
    EXPECT_EQ(backward, (std::vector<std::string>{"D", "C", "A"}));

    // Null clears the focus, so the next move enters from outside instead of going on from A.
    Keys().SetFocus(nullptr);
    ASSERT_TRUE(Keys().MoveFocus(false));
    EXPECT_EQ(FocusedName(), "E");  // Shift+Tab from outside starts at the last
}

TEST_F(TabOrderTest, AnElementThatStopsTakingTheFocusLosesIt) {
    FocusOn("C");
    skin->SetButtonEnabled("C", false);
    // The focus is dropped rather than passed to a neighbour, so the key press that follows finds
    // no element and is reported as not handled.
    EXPECT_EQ(Keys().Focused(), nullptr);
    EXPECT_FALSE(Keys().KeyPress(Qt::Key_Space));
    EXPECT_TRUE(events.empty());
}

// A skin with a push button, an independent check box and three radios in one group. R1 starts
// checked, which the radio tests rely on.
class PressTest : public KeyboardTest {
  protected:
    PressTest()
        : KeyboardTest({"Push,10,10,30,20", "Check,60,10,30,20", "R1,10,50,30,20", "R2,60,50,30,20",
                        "R3,110,50,30,20"}) {}
    void SetUp() override {
        KeyboardTest::SetUp();
        skin->MakeToggle("Check", -1);
        skin->MakeToggles(std::array<std::string_view, 3>{"R1", "R2", "R3"}, 1);
        skin->SetButtonChecked("R1", true);
    }
};

TEST_F(PressTest, SpaceAndEnterActAsAClick) {
    for (const int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        events.clear();
        FocusOn("Push");
        EXPECT_TRUE(Keys().KeyPress(key));
        EXPECT_EQ(events, std::vector<std::string>{"Push"}) << key;
    }
    FocusOn("Check");
    // The checks compare with this value instead of a fixed state: the first key has to flip it
    // and the second has to flip it back.
    const bool before = skin->IsButtonChecked("Check");
    EXPECT_TRUE(Keys().KeyPress(Qt::Key_Space));
    EXPECT_NE(skin->IsButtonChecked("Check"), before);
    EXPECT_TRUE(Keys().KeyPress(Qt::Key_Return));
    EXPECT_EQ(skin->IsButtonChecked("Check"), before);
    EXPECT_EQ(events.back(), "Check");
    // In a dialog Enter is OK: the check box leaves it to the window.
    Keys().SetEnterConfirmsWindow(true);
    // False means the key was not consumed, and the unchanged state shows that it did not toggle
    // on the way either.
    EXPECT_FALSE(Keys().KeyPress(Qt::Key_Return));
    EXPECT_EQ(skin->IsButtonChecked("Check"), before);
    EXPECT_TRUE(Keys().KeyPress(Qt::Key_Space));
    EXPECT_NE(skin->IsButtonChecked("Check"), before);
    FocusOn("Push");
    EXPECT_TRUE(Keys().KeyPress(Qt::Key_Return));  // a button still takes it
    Keys().SetEnterConfirmsWindow(false);

    events.clear();
    FocusOn("R1");  // already checked: a click would do nothing either
    // The key counts as handled although nothing changed, so it does not travel on to the window.
    EXPECT_TRUE(Keys().KeyPress(Qt::Key_Space));
    EXPECT_TRUE(events.empty());

    FocusOn("Push");
    EXPECT_FALSE(Keys().KeyPress(Qt::Key_A));
    EXPECT_FALSE(Keys().KeyPress(Qt::Key_Escape));  // left to the dialog
    EXPECT_TRUE(events.empty());
}

TEST_F(PressTest, ArrowsWalkTheRadioGroupRoundAndCheck) {
    // The rows are one walk, each starting where the last ended. Right and Down both go to the
    // next radio, Left and Up to the previous one, whatever the layout: the three stand in a row,
    // yet Down moves from R2 to R3.
    struct Case {
        int key;
        const char* focused;
    } const walk[] = {
        {Qt::Key_Right, "R2"}, {Qt::Key_Down, "R3"}, {Qt::Key_Right, "R1"},  // wraps
        {Qt::Key_Left, "R3"},  {Qt::Key_Up, "R2"},
    };
    FocusOn("R1");
    for (const Case& c : walk) {
        EXPECT_TRUE(Keys().KeyPress(c.key));
        EXPECT_EQ(FocusedName(), c.focused);
        // Each step moves the check together with the focus, so exactly the focused radio is
        // checked and the other two are clear.
        for (const char* name : {"R1", "R2", "R3"})
            EXPECT_EQ(skin->IsButtonChecked(name), std::string(name) == c.focused) << name;
        EXPECT_EQ(events.back(), c.focused);
    }
    // From R2 the next radio would be R3. With that one disabled, the walk skips it and wraps to
    // R1.
    skin->SetButtonEnabled("R3", false);  // a disabled choice is passed over
    FocusOn("R2");
    EXPECT_TRUE(Keys().KeyPress(Qt::Key_Right));
    EXPECT_EQ(FocusedName(), "R1");
}

TEST_F(PressTest, AHandlerThatDestroysTheSkinEndsTheKey) {
    onEvent = [this](SkinElement&) { skin.reset(); };
    skin->Keyboard().SetFocus(skin->FindButton("Push"));
    // The skin is gone before KeyPress returns, so the result must not be read from it. The key
    // still counts as handled.
    EXPECT_TRUE(skin->Keyboard().KeyPress(Qt::Key_Space));
    EXPECT_EQ(skin, nullptr);
}

// Wide and Tall are set up with the same options, so what makes Tall a vertical slider is its
// rectangle, 20 wide and 150 high. Back has the shape of Wide but is reversed.
class StepTest : public KeyboardTest {
  protected:
    StepTest()
        : KeyboardTest({"Spin,10,10,60,20", "Wide,10,50,200,20", "Back,10,80,200,20",
                        "Tall,250,10,20,150"}) {}
};

// Arrows step by 1 and the page keys by 10, held within 0 to 100: 95 + 10 stops at 100 and 4 - 10
// at 0. On Tall the value grows downwards, so Down gives 5 and Up gives 3, while Page Down still
// lowers the value.
TEST_F(StepTest, KeysStepSpinnersAndSliders) {
    struct Case {
        const char* element;
        int start;
        int key;
        int expected;
    } const cases[] = {
        {"Spin", 4, Qt::Key_Up, 5},       {"Spin", 4, Qt::Key_Right, 5},
        {"Spin", 4, Qt::Key_Down, 3},     {"Spin", 4, Qt::Key_Left, 3},
        {"Spin", 4, Qt::Key_PageUp, 14},  {"Spin", 95, Qt::Key_PageUp, 100},  // held at the end
        {"Spin", 4, Qt::Key_PageDown, 0}, {"Spin", 4, Qt::Key_Home, 0},
        {"Spin", 4, Qt::Key_End, 100},    {"Wide", 4, Qt::Key_Right, 5},
        {"Wide", 4, Qt::Key_Left, 3},     {"Wide", 4, Qt::Key_Up, 5},
        {"Wide", 0, Qt::Key_Left, 0},     {"Wide", 4, Qt::Key_End, 100},
        {"Back", 4, Qt::Key_Right, 3},  // the value grows leftwards: the thumb follows the key
        {"Back", 4, Qt::Key_Left, 5},     {"Back", 4, Qt::Key_Up, 5},
        {"Tall", 4, Qt::Key_Down, 5},     {"Tall", 4, Qt::Key_Up, 3},
        {"Tall", 4, Qt::Key_Right, 5},    {"Tall", 4, Qt::Key_PageDown, 0},
    };
    for (const Case& c : cases) {
        // Each control is set up again for each case, so no value carries over from the key
        // before.
        skin->InitSpin("Spin", {.minimum = 0, .maximum = 100, .value = c.start});
        skin->InitSlider("Wide", {.minimum = 0, .maximum = 100, .position = c.start});
        skin->InitSlider("Back",
                         {.minimum = 0, .maximum = 100, .position = c.start, .reversed = true});
        skin->InitSlider("Tall", {.minimum = 0, .maximum = 100, .position = c.start});
        events.clear();
        FocusOn(c.element);
        EXPECT_TRUE(Keys().KeyPress(c.key));
        const SkinElement& element = *skin->FindButton(c.element);
        // Spin() is null for the sliders, which tells which of the two values to read.
        const int value = element.Spin() ? element.SpinValue() : element.SliderPosition();
        EXPECT_EQ(value, c.expected) << c.element << " key " << c.key;
        // A change reaches the handler as a click does; no change, no event.
        EXPECT_EQ(events.size(), c.expected == c.start ? 0U : 1U) << c.element;
        if (element.Spin()) {
            EXPECT_EQ(element.Text, QString::number(c.expected));
        }
    }
    FocusOn("Spin");
    // A spinner acts on the stepping keys but has nothing to do for Space, unlike a push button or
    // check box.
    EXPECT_FALSE(Keys().KeyPress(Qt::Key_Space));  // left to the dialog's OK
}

// The pictures are flat, so the place of the rectangle does not matter: the light ones call for a
// black ring and the dark ones for a white one.
TEST(RingColourTest, ContrastsWithThePictureUnderIt) {
    struct Case {
        QColor picture;
        QColor ring;
    } const cases[] = {
        {Qt::white, Qt::black},
        {QColor(200, 200, 200), Qt::black},
        {QColor(20, 20, 60), Qt::white},
        {Qt::black, Qt::white},
    };
    for (const Case& c : cases) {
        const QImage picture = test::Solid(50, 40, c.picture);
        EXPECT_EQ(RingColorOver(picture, QRect(5, 5, 20, 10)), c.ring)
            << c.picture.name().toStdString();
    }
}

// A shown window with the skin between two line edits, driven by real key events.
class KeyEventTest : public KeyboardTest {
  protected:
    KeyEventTest() : KeyboardTest({"A,10,10,40,20", "B,60,10,40,20"}) {}
    // The two line edits are children of the owner widget, which deletes them, so the raw pointers
    // here own nothing.
    void SetUp() override {
        KeyboardTest::SetUp();
        before = new QLineEdit(fixture.owner.get());
        after = new QLineEdit(fixture.owner.get());
        before->move(0, 150);
        after->move(150, 150);
        // The calls chain before, view and after in that order, so Tab enters the skin from one
        // edit and leaves it into the other.
        QWidget::setTabOrder(before, skin->View());
        QWidget::setTabOrder(skin->View(), after);
        fixture.owner->resize(300, 200);
        fixture.owner->show();
        fixture.owner->activateWindow();
        // Keyboard focus needs an active window. Without the wait, Focus() could still be null
        // when the first key is sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fixture.owner.get()));
        before->setFocus(Qt::OtherFocusReason);
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }
    // Drops the alpha channel, so that a shot can be compared as a whole with the skin's
    // composition.
    QImage Grab() const {
        return skin->View()->grab().toImage().convertToFormat(QImage::Format_RGB888);
    }

    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
};

TEST_F(KeyEventTest, TabPassesThroughTheSkinBetweenOtherWidgets) {
    // Each row gives a key and where the focus must be afterwards. A null element marks the rows
    // where the focus has left the skin for a line edit.
    const struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* widget;
        const char* element;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, skin->View(), "A"},
        {Qt::Key_Tab, Qt::NoModifier, skin->View(), "B"},
        {Qt::Key_Tab, Qt::NoModifier, after, nullptr},
        {Qt::Key_Tab, Qt::ShiftModifier, skin->View(), "B"},
        {Qt::Key_Tab, Qt::ShiftModifier, skin->View(), "A"},
        {Qt::Key_Tab, Qt::ShiftModifier, before, nullptr},
    };
    for (const Step& step : steps) {
        // The key goes to whichever widget has the focus now, as a typed key would, so each row
        // depends on the one before.
        QTest::keyClick(Focus(), step.key, step.modifiers);
        EXPECT_EQ(Focus(), step.widget);
        if (step.element) {
            EXPECT_EQ(FocusedName(), step.element);
        }
    }
    // The loop ended on the first line edit, so two Tabs lead through A to B and Space fires B.
    QTest::keyClick(Focus(), Qt::Key_Tab);
    QTest::keyClick(Focus(), Qt::Key_Tab);
    QTest::keyClick(Focus(), Qt::Key_Space);
    EXPECT_EQ(events, std::vector<std::string>{"B"});
}

TEST_F(KeyEventTest, RingAppearsOnlyOnceAKeyIsUsedAndThePointerHidesIt) {
    const QImage composition = skin->Composition();
    skin->View()->setFocus(Qt::MouseFocusReason);  // focus without a key
    // Setting the focus from code leaves the ring hidden too, so the view still matches the bare
    // composition.
    Keys().SetFocus(skin->FindButton("A"));
    EXPECT_EQ(Grab(), composition);

    QTest::keyClick(skin->View(), Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "B");
    const QImage ringed = Grab();
    // kNormalColor is light: a dark ring along B's edges, nothing else touched.
    EXPECT_EQ(ringed.pixelColor(61, 20), QColor(Qt::black));
    // B covers x 60 to 99 and y 10 to 29. The points 61,20 and 80,11 lie one pixel inside its left
    // and top edges, and 80,20 lies in its middle.
    EXPECT_EQ(ringed.pixelColor(80, 11), QColor(Qt::black));
    EXPECT_EQ(ringed.pixelColor(80, 20), composition.pixelColor(80, 20));
    EXPECT_EQ(ringed.copy(0, 0, 55, 200), composition.copy(0, 0, 55, 200));
    EXPECT_EQ(skin->Composition(), composition);  // the skin's own picture stays clean

    // The click falls on the background, so the ring goes because the pointer was used and not
    // because another element was pressed.
    QTest::mouseClick(skin->View(), Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_EQ(Grab(), composition);
}

// A placed box draws no focus of its own: Tab into it puts the ring round it,
// and the ring goes when the focus leaves it.
TEST_F(KeyEventTest, TheRingGoesRoundAPlacedBoxWithTheFocus) {
    auto* box = new QLineEdit(fixture.owner.get());
    box->setGeometry(110, 12, 40, 16);
    box->show();
    skin->SetButtonVisible("B", false);  // the box stands in for B
    // Ties the box to B's place in the skin, so Tab from A gives it the widget focus although B
    // itself is hidden.
    Keys().AddControl(*skin->FindButton("B"), *box);
    skin->View()->setFocus(Qt::OtherFocusReason);
    Keys().SetFocus(skin->FindButton("A"));
    QTest::keyClick(skin->View(), Qt::Key_Tab);
    ASSERT_EQ(Focus(), box);
    // The ring lies 3 pixels outside the box on each side, where the box does not cover it: 110 -
    // 3, 12 - 3, 40 + 6 and 16 + 6.
    EXPECT_EQ(Keys().RingRect(), QRect(107, 9, 46, 22));
    QApplication::processEvents();
    const QImage ringed = Grab();
    EXPECT_EQ(ringed.pixelColor(107, 20), QColor(Qt::black));
    QTest::keyClick(Focus(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedName(), "A");
    // A plain element has no widget on top of it, so its ring uses the element's own rectangle
    // without a margin.
    EXPECT_EQ(Keys().RingRect(), QRect(10, 10, 40, 20));
}

// The ring over element A of a one-element skin whose Normal picture is `background`
// and whose screen section adds `screenLine`, after a Tab into the shown window.
QImage RingedSkin(QColor background, const std::string& screenLine) {
    SkinFixture fixture({"A,10,10,40,20"}, 100, 50);
    // Replaces the normal picture and the definition that the fixture has just written. This has
    // to happen before Create, which reads them.
    test::WritePicture(fixture.folder, "normal.bmp", test::Solid(100, 50, background));
    test::WriteDefinition(fixture.folder, "skin.ini", test::StateScreen() + screenLine,
                          {"A,10,10,40,20"});
    const std::unique_ptr<Skin> skin = fixture.Create();
    // Fatal assertions need a function that returns void, so a failure is reported as a null
    // image, which the caller checks.
    if (!skin) return {};
    fixture.owner->resize(100, 50);
    fixture.owner->show();
    fixture.owner->activateWindow();
    if (!QTest::qWaitForWindowActive(fixture.owner.get())) return {};
    skin->View()->setFocus(Qt::OtherFocusReason);
    // The view has the widget focus but no element is focused yet. The Tab moves to A and also
    // makes the ring visible, as it takes a key to show it.
    QTest::keyClick(skin->View(), Qt::Key_Tab);
    if (skin->Keyboard().RingRect().isEmpty()) return {};
    return skin->View()->grab().toImage().convertToFormat(QImage::Format_RGB888);
}

TEST(SkinRingColourTest, TakesTheSkinsFocusColourElseContrasts) {
    const QColor light = test::kNormalColor;
    const QColor dark(20, 24, 30);
    // The digits are read as blue, green, red: 1CC020 gives blue 1C, green C0, red 20. The colour
    // differs from both black and white, so it cannot be mistaken for a contrast ring.
    const QColor named(0x20, 0xC0, 0x1C);
    struct Case {
        QColor background;
        const char* line;
        QColor ring;
    } const cases[] = {
        {light, "", Qt::black},
        {dark, "", Qt::white},
        {light, "FocusColor=1CC020", named},
        {dark, "FocusColor=0x1cc020", named},
        {dark, "FocusColor=000000", Qt::black},
        {dark, "FocusColor=#20C01C", Qt::white},  // malformed: the contrast rule holds
        {light, "FocusColor=", Qt::black},
        {dark, "FocusColor=1CC02", Qt::white},
    };
    for (const Case& c : cases) {
        const QImage shown = RingedSkin(c.background, c.line);
        // Stops at a skin that could not be shown or ringed, because the pixel reads below need a
        // real image.
        ASSERT_FALSE(shown.isNull()) << c.line;
        // Along A's left and top edges, and A's inside untouched.
        EXPECT_EQ(shown.pixelColor(11, 20), c.ring) << c.line;
        EXPECT_EQ(shown.pixelColor(30, 11), c.ring) << c.line;
        EXPECT_EQ(shown.pixelColor(30, 20), c.background) << c.line;
    }
}

}  // namespace
}  // namespace vornex
