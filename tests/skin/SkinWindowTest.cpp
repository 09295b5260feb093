// A skin on a shown window: real pointer events, the window drag and the hover timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include "SkinFixture.h"
#include "skin/SkinView.h"
#include "support/SkinProbe.h"

namespace vornex {
namespace {

using test::kNormalColor;
using test::kOverColor;
using test::SkinFixture;

// Runs the event loop until `condition` holds or two seconds pass.
bool WaitFor(const std::function<bool()>& condition) {
    // The condition is tested before the clock, so one that already holds returns without running
    // an event.
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 2000) {
        // Each pass handles events for at most 20 ms, so timers can fire and the condition is
        // tested again soon.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Tested once more after the loop, so a change made by the last pass counts even when the time
    // is up.
    return condition();
}

class SkinWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        skin =
            fixture.Create([this](Skin*, SkinElement* button) { events.push_back(button->Name); });
        // A fatal failure in SetUp skips the test body, so the tests can use skin without checking
        // it.
        ASSERT_TRUE(skin);
        fixture.owner->setGeometry(100, 100, 200, 100);
        fixture.owner->show();
        fixture.owner->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fixture.owner.get()));
    }

    SkinView* view() { return skin->View(); }

    // Declared before skin and so destroyed after it: the owner window outlives the skin. Element
    // A covers pixels 10 to 29 both ways, so (15, 15) hits it and (150, 50) is background.
    SkinFixture fixture{{"A,10,10,20,20"}};
    std::unique_ptr<Skin> skin;
    std::vector<std::string> events;
};

TEST_F(SkinWindowTest, PointerEventsOfTheImageReachTheSkin) {
    QTest::mouseMove(view(), QPoint(15, 15));
    EXPECT_EQ(test::SkinProbe::Shown(*view()).pixelColor(15, 15), kOverColor);
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(events, std::vector<std::string>{"A"});
    QTest::mouseClick(view(), Qt::RightButton, {}, QPoint(15, 15));  // presses nothing
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SkinWindowTest, BackgroundPressDragsTheWindow) {
    const QPoint start = fixture.owner->pos();
    QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(150, 50));
    EXPECT_TRUE(test::SkinProbe(*skin).Dragging());
    // The origin is kept in screen coordinates, since view coordinates shift as the window moves.
    EXPECT_EQ(test::SkinProbe(*skin).DragOrigin(), view()->mapToGlobal(QPoint(150, 50)));
    QTest::mouseMove(view(), QPoint(170, 60));
    EXPECT_EQ(fixture.owner->pos(), start + QPoint(20, 10));
    // The window has moved by (20, 10), so the pointer's place on the screen, (170, 60) before the
    // move, is (150, 50) in the view again.
    QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(150, 50));
    EXPECT_FALSE(test::SkinProbe(*skin).Dragging());
    EXPECT_TRUE(events.empty());
}

TEST_F(SkinWindowTest, HoverGoesOutSoonAfterThePointerLeaves) {
    // QTest skips a move to where the cursor already is.
    QCursor::setPos(fixture.owner->mapToGlobal(QPoint(15, 15)));
    QTest::mouseMove(view(), QPoint(16, 15));
    ASSERT_EQ(test::SkinProbe::Shown(*view()).pixelColor(15, 15), kOverColor);
    ASSERT_TRUE(test::SkinProbe(*skin).HoverTimerActive());
    QCursor::setPos(QPoint(1000, 1000));  // off the window, no event for the skin
    EXPECT_TRUE(WaitFor(
        [this] { return test::SkinProbe::Shown(*view()).pixelColor(15, 15) == kNormalColor; }));
    // The timer must stop once the hover is gone.
    EXPECT_FALSE(test::SkinProbe(*skin).HoverTimerActive());
}

}  // namespace
}  // namespace vornex
