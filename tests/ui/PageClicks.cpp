/*
 * Turns an element's name and a wanted value or direction into a point on the skin's picture and
 * clicks there. ClickSlider() and ClickSpin() only work out the point; ClickAt() activates the
 * window and sends the click.
 */
#include "PageClicks.h"

#include <gtest/gtest.h>

#include <QTest>

#include "UiFixture.h"
#include "skin/Skin.h"
#include "skin/SkinView.h"

namespace vornex::test {

void ClickAt(Skin& skin, QPoint at) {
    // A user's click activates the window first; a closed dialog leaves it inactive here.
    ASSERT_NO_FATAL_FAILURE(Activate(*skin.View()->window()));
    QTest::mouseClick(skin.View(), Qt::LeftButton, {}, at);
}

void ClickSlider(Skin& skin, std::string_view name, int position) {
    const SkinElement* slider = skin.FindButton(name);
    ASSERT_NE(slider, nullptr) << name;
    ASSERT_EQ(slider->Kind(), ButtonKind::Slider) << name;
    const SkinRect& track = slider->Slider()->TrackArea.rect;
    const int range = slider->Slider()->Max - slider->Slider()->Min;
    const int steps = slider->Slider()->Reversed ? slider->Slider()->Max - position
                                                 : position - slider->Slider()->Min;
    // Adding range / 2 rounds to the nearest pixel: with range 10 and width 101, 5 steps give (505
    // + 5) / 10 = 51. At the far end x could equal right, so it is held at right - 1, inside the
    // track.
    const int x = track.left + (steps * track.Width() + range / 2) / range;
    ClickAt(skin, QPoint(std::min(x, track.right - 1), (track.top + track.bottom) / 2));
}

void ClickSpin(Skin& skin, std::string_view name, bool up) {
    const SkinElement* spin = skin.FindButton(name);
    ASSERT_NE(spin, nullptr) << name;
    const SkinRect& half = up ? spin->Spin()->UpArea.rect : spin->Spin()->DownArea.rect;
    ClickAt(skin, QPoint((half.left + half.right) / 2, (half.top + half.bottom) / 2));
}

}  // namespace vornex::test
