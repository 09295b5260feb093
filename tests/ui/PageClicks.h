#pragma once

#include <QPoint>
#include <string_view>

namespace vornex {
class Skin;
}

namespace vornex::test {

// Clicks `skin` at picture coordinates `at`, activating its window first as a
// user's click does.
void ClickAt(Skin& skin, QPoint at);
// Clicks slider `name` where it takes `position`.
void ClickSlider(Skin& skin, std::string_view name, int position);
// Clicks the up or the down half of spinner `name`.
void ClickSpin(Skin& skin, std::string_view name, bool up);

}  // namespace vornex::test
