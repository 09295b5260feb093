#include "ui/pages/ButtonsPage.h"

#include "skin/Skin.h"

namespace vornex {

void ButtonsPage::Prepare(TSkin& skin) {
    skin_ = &skin;
}

void ButtonsPage::Refresh() {}

void ButtonsPage::HandleElement(TSkin& /*skin*/, TSkinButton& /*button*/) {}

}  // namespace vornex
