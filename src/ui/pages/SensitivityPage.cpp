#include "ui/pages/SensitivityPage.h"

#include "skin/Skin.h"

namespace vornex {

void SensitivityPage::Prepare(TSkin& skin) {
    skin_ = &skin;
}

void SensitivityPage::Refresh() {}

void SensitivityPage::HandleElement(TSkin& /*skin*/, TSkinButton& /*button*/) {}

}  // namespace vornex
