// Pointer steps through Track: hover, press, release, clicks per kind, drags.
#include <gtest/gtest.h>

#include <QWidget>

#include "SkinFixture.h"
#include "skin/SkinView.h"
#include "support/SkinProbe.h"

namespace vornex {
namespace {

using test::kDisableColor;
using test::kDownColor;
using test::kNormalColor;
using test::kOverColor;
using test::SkinFixture;
using test::Solid;
using test::WritePicture;

// One pointer sample: a position in skin coordinates and whether the button is held there. A click
// is three samples at one point: up, down, up.
struct Step {
    int x;
    int y;
    bool down;
};

// Creates a skin from the element list and logs the name of each element that fires. An element
// reads name, x, y, width, height, so the default A starts at 10,10 and B at 50,10, both 20 by 20.
// Derived fixtures pass their own list.
class InputTest : public ::testing::Test {
  protected:
    explicit InputTest(const std::vector<std::string>& elements = {"A,10,10,20,20",
                                                                   "B,50,10,20,20"})
        : fixture(elements) {}

    void SetUp() override {
        skin = fixture.Create([this](Skin*, SkinElement* button) {
            // The name is logged before onEvent runs, because onEvent may destroy the skin and the
            // button with it.
            events.push_back(button->Name);
            if (onEvent) onEvent(*button);
        });
        ASSERT_TRUE(skin);
    }

    // The skin is looked up afresh for each step, so a handler that destroys it may fire on the
    // last step at the latest.
    void Run(std::initializer_list<Step> steps, bool active = true) {
        for (const Step& step : steps)
            skin->Pointer().Track(step.x, step.y, step.down, active);
    }
    QColor At(int x, int y) const { return skin->Composition().pixelColor(x, y); }
    // Reads what the view displays, where At reads the picture the skin composed. Checking both
    // catches a look that was composed but did not reach the view.
    QColor Shown(int x, int y) const {
        return test::SkinProbe::Shown(*skin->View()).pixelColor(x, y);
    }
    // Dereferences the lookup unchecked: the name has to be one of the fixture's elements.
    SkinElement& Button(std::string_view name) { return *skin->FindButton(name); }

    SkinFixture fixture;
    std::unique_ptr<Skin> skin;
    std::vector<std::string> events;
    std::function<void(SkinElement&)> onEvent;
};

TEST_F(InputTest, PushButtonLightsPressesAndFiresOnReleaseInside) {
    // The rows form one continuous gesture, each starting from the state the row before left
    // behind. The look is sampled at 15,15 inside A wherever the pointer is. The release at 30,30
    // lies exactly at A's x + width and y + height and still fires.
    struct Expect {
        Step step;
        QColor look;
        std::size_t events;
    } const sequence[] = {
        {{15, 15, false}, kOverColor, 0},   {{15, 15, true}, kDownColor, 0},
        {{80, 80, true}, kNormalColor, 0},   // leaving removes the press look
        {{29, 29, true}, kDownColor, 0},     // coming back restores it
        {{30, 30, false}, kNormalColor, 1},  // fired, then every look is reset
        {{15, 15, false}, kOverColor, 1},   {{15, 15, true}, kDownColor, 1},
        {{80, 80, true}, kNormalColor, 1},  {{80, 80, false}, kNormalColor, 1},  // outside
    };
    for (const Expect& e : sequence) {
        Run({e.step});
        EXPECT_EQ(At(15, 15), e.look) << e.step.x << "," << e.step.y << " " << e.step.down;
        EXPECT_EQ(Shown(15, 15), e.look);
        EXPECT_EQ(test::SkinProbe::Shown(*skin->View()), skin->Composition());
        EXPECT_EQ(events.size(), e.events);
    }
    EXPECT_FALSE(test::SkinProbe(*skin).Dragging());
}

TEST_F(InputTest, PressOnOneElementAndReleaseOnAnotherFiresNothing) {
    // The press lands on A and the pointer then moves onto B with the button held, so A keeps the
    // capture although it is no longer under the pointer.
    Run({{15, 15, false}, {15, 15, true}, {55, 15, true}});
    EXPECT_EQ(test::SkinProbe(*skin).CapturedButton(), &Button("A"));
    EXPECT_EQ(At(55, 15), kNormalColor);  // B shows no look while A holds the pointer
    EXPECT_EQ(At(15, 15), kNormalColor);
    Run({{55, 15, false}});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(test::SkinProbe(*skin).CapturedButton(), nullptr);
    // The release has ended the capture, so a further move with the button up can light B.
    Run({{56, 15, false}});
    EXPECT_EQ(At(55, 15), kOverColor);
}

TEST_F(InputTest, CheckBoxesToggleAndRadiosCheckOnce) {
    // Group -1 makes A an independent check box, which a second click clears again. The radios
    // below share group 0, where checking one clears the other.
    skin->MakeToggle("A", -1);
    const auto click = [this](int x, int y) { Run({{x, y, false}, {x, y, true}, {x, y, false}}); };
    click(15, 15);
    EXPECT_TRUE(Button("A").Checked);
    click(15, 15);
    EXPECT_FALSE(Button("A").Checked);
    EXPECT_EQ(events.size(), 2u);

    const std::string_view radios[] = {"A", "B"};
    skin->MakeToggles(radios, 0);
    skin->SetButtonChecked("A", true);
    // Drops the two check box clicks logged above, so that the log holds radio events alone.
    events.clear();
    click(55, 15);
    EXPECT_TRUE(Button("B").Checked);
    EXPECT_FALSE(Button("A").Checked);
    click(55, 15);  // already checked
    EXPECT_TRUE(Button("B").Checked);
    EXPECT_EQ(events, std::vector<std::string>{"B"});
    // The checked state is drawn with the down picture, although the button is up again by now.
    EXPECT_EQ(At(55, 15), kDownColor);
}

TEST_F(InputTest, DisabledElementsTakeThePressButFireNothing) {
    skin->SetButtonEnabled("A", false);
    Run({{15, 15, false}, {15, 15, true}});
    // A disabled element still captures the press. Without that, the press would count as one on
    // the background and start dragging the window, as it does for a hidden element.
    EXPECT_EQ(test::SkinProbe(*skin).CapturedButton(), &Button("A"));
    EXPECT_FALSE(test::SkinProbe(*skin).Dragging());
    EXPECT_EQ(At(15, 15), kDisableColor);
    Run({{15, 15, false}});
    EXPECT_TRUE(events.empty());
}

TEST_F(InputTest, PressesOnTheBackgroundOrHiddenElementsDragTheWindow) {
    // The first press misses both elements; the second lands where A was before it was hidden. The
    // release at the end of each round stops the drag, so the next round starts from rest.
    for (const Step& press : {Step{100, 80, true}, Step{15, 15, true}}) {
        if (press.x == 15) skin->SetButtonVisible("A", false);
        Run({press});
        EXPECT_TRUE(test::SkinProbe(*skin).Dragging()) << press.x;
        EXPECT_EQ(test::SkinProbe(*skin).CapturedButton(), nullptr);
        Run({{press.x, press.y, false}});
        EXPECT_FALSE(test::SkinProbe(*skin).Dragging());
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(InputTest, AnInactiveWindowLightsAndPressesNothing) {
    // This is the gesture that fires A in an active window; here active is false for each step.
    Run({{15, 15, false}, {15, 15, true}, {15, 15, false}}, false);
    EXPECT_EQ(At(15, 15), kNormalColor);
    EXPECT_FALSE(Button("A").MainArea.Hover);
    EXPECT_FALSE(test::SkinProbe(*skin).Dragging());
    EXPECT_FALSE(test::SkinProbe(*skin).HoverTimerActive());
    EXPECT_TRUE(events.empty());
}

TEST_F(InputTest, HoverStartsTheTimerAndResetClearsEveryLook) {
    Run({{15, 15, false}});
    EXPECT_TRUE(test::SkinProbe(*skin).HoverTimerActive());
    skin->ResetPointer();
    EXPECT_FALSE(test::SkinProbe(*skin).HoverTimerActive());
    EXPECT_FALSE(Button("A").MainArea.Hover);
    EXPECT_EQ(Shown(15, 15), kNormalColor);
}

TEST_F(InputTest, HandlerThatDisablesItsElementLeavesNoStaleLook) {
    // The handler runs in the middle of the release, so the pointer's own clean-up comes after the
    // element was disabled and must not paint another look over the disabled one.
    onEvent = [this](SkinElement& button) { skin->SetButtonEnabled(button.Name, false); };
    Run({{15, 15, false}, {15, 15, true}, {15, 15, false}});
    EXPECT_EQ(At(15, 15), kDisableColor);
    EXPECT_FALSE(Button("A").MainArea.Hover);
    EXPECT_FALSE(Button("A").MainArea.Pressed);
    // Enabling A again shows the normal picture, which would be the over or down picture if a
    // hover or press flag had survived.
    skin->SetButtonEnabled("A", true);
    EXPECT_EQ(At(15, 15), kNormalColor);
}

TEST_F(InputTest, HandlerMayDestroyTheSkin) {
    // The skin is destroyed while Track is still running, so nothing of it may be touched once the
    // handler returns.
    onEvent = [this](SkinElement&) { skin.reset(); };
    Run({{15, 15, false}, {15, 15, true}});
    skin->Pointer().Track(15, 15, false, true);
    EXPECT_FALSE(skin);
    EXPECT_EQ(events.size(), 1u);
}

// The spinner covers 100,50 to 160,70. Clicks at x 150 hit its arrows, with y 52 stepping up and y
// 68 stepping down, while x 120 falls on the text.
class SpinInputTest : public InputTest {
  protected:
    SpinInputTest() : InputTest({"Spin,100,50,60,20"}) {}
    void Click(int x, int y) { Run({{x, y, false}, {x, y, true}, {x, y, false}}); }
};

TEST_F(SpinInputTest, StepsByOneWithinItsRange) {
    skin->InitSpin("Spin", {.minimum = 1, .maximum = 10, .value = 10});
    const SkinElement& spin = Button("Spin");
    Click(150, 52);  // up at the maximum
    EXPECT_TRUE(events.empty());
    Click(150, 68);
    EXPECT_EQ(spin.SpinValue(), 9);
    EXPECT_EQ(spin.Text, "9");
    Click(150, 52);
    EXPECT_EQ(spin.SpinValue(), 10);
    Click(120, 60);  // the text part only
    // The two events are the steps to 9 and back to 10. The click at the maximum and the one on
    // the text added none.
    EXPECT_EQ(events.size(), 2u);
    skin->InitSpin(
        "Spin",
        {.minimum = 1, .maximum = 10, .value = 1, .display = SpinDisplay::Text, .text = "label"});
    Click(150, 68);  // down at the minimum
    EXPECT_EQ(events.size(), 2u);
    Click(150, 52);
    EXPECT_EQ(spin.SpinValue(), 2);
    EXPECT_TRUE(spin.Text.isEmpty());  // a step without numbers clears the text
}

// The track is 110 wide and the thumb picture 10, which leaves the thumb's left edge a travel of 0
// to 100.
class SliderInputTest : public InputTest {
  protected:
    SliderInputTest() : InputTest({"S,0,0,110,12"}) {
        QImage thumb = Solid(10, 12, Qt::black);
        for (int y = 0; y < 12; ++y)
            thumb.setPixelColor(0, y, Qt::white);  // its key colour
        // Has to be written before SetUp, which loads the skin from this folder.
        WritePicture(fixture.folder, "scroll_arrow_up.bmp", thumb);
    }
    void SetUp() override {
        // The base creates the skin, so it goes first; InitSlider needs the element to exist.
        InputTest::SetUp();
        onEvent = [this](SkinElement& button) { values.push_back(button.SliderPosition()); };
        skin->InitSlider("S", {.minimum = 0, .maximum = 10, .position = 0});
    }
    int ThumbLeft() { return Button("S").Slider()->ThumbArea.rect.left; }
    std::vector<int> values;
};

// A click on the track takes the value under the release point; the thumb is
// then placed at that value (its left edge at trunc(value x 100 / maximum + 0.5)).
TEST_F(SliderInputTest, TrackClickSetsTheValueFromTheReleasePoint) {
    struct Case {
        int maximum;
        bool reversed;
        int x;
        // Left edge at position 0: 0 normally, 100 when reversed, because the value then grows
        // from right to left.
        int startLeft;
        int value;
        int thumbLeft;
    };
    // In the second case the thumb lands at trunc(3 x 100 / 7 + 0.5) = 43. In the reversed case 22
    // x 10 / 110 = 2 from the left, so the value is 10 - 2 = 8 and the thumb sits at 100 - 80 =
    // 20.
    for (const Case& c : {
             Case{10, false, 80, 0, 7, 70},  // trunc(80 * 10 / 110 + 0.5)
             // 7 / 110 rounds down in single precision: 55 x 0.063636363 + 0.5 stays below 4.
             Case{7, false, 55, 0, 3, 43},
             Case{10, true, 22, 100, 8, 20},  // reversed: read from the other end
         }) {
        values.clear();
        skin->InitSlider(
            "S", {.minimum = 0, .maximum = c.maximum, .position = 0, .reversed = c.reversed});
        EXPECT_EQ(ThumbLeft(), c.startLeft) << c.x;
        Run({{c.x, 6, false}, {c.x, 6, true}, {c.x, 6, false}});
        EXPECT_EQ(values, std::vector<int>{c.value}) << c.x;
        EXPECT_EQ(ThumbLeft(), c.thumbLeft) << c.x;
        // Two pixels in from the left edge, past the white key column, so the black of the thumb
        // itself is read.
        EXPECT_EQ(skin->Composition().pixelColor(c.thumbLeft + 2, 6), QColor(Qt::black)) << c.x;
    }
}

TEST_F(SliderInputTest, ThumbFollowsTheDragAndSnapsOnRelease) {
    // The thumb is 10 wide and held at its middle, so at 60 its left edge is 60 - 5 = 55. The
    // value comes from the pointer: trunc(60 x 10 / 110 + 0.5) = 5.
    Run({{5, 6, false}, {5, 6, true}, {60, 6, true}});
    EXPECT_EQ(values, std::vector<int>{5});  // the handler follows while dragging
    EXPECT_EQ(ThumbLeft(), 55);              // centred on the pointer, not yet snapped
    Run({{200, 6, true}});
    EXPECT_EQ(ThumbLeft(), 100);  // kept on the track
    EXPECT_EQ(values, (std::vector<int>{5, 10}));
    // At 63 the value is trunc(63 x 10 / 110 + 0.5) = 6. The release at the same point changes
    // nothing more, so 6 is logged once.
    Run({{63, 6, true}, {63, 6, false}});
    EXPECT_EQ(values, (std::vector<int>{5, 10, 6}));
    EXPECT_EQ(Button("S").SliderPosition(), 6);
    EXPECT_EQ(ThumbLeft(), 60);  // snapped to its value
    EXPECT_EQ(test::SkinProbe(*skin).CapturedButton(), nullptr);
}

}  // namespace
}  // namespace vornex
