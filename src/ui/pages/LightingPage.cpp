#include "ui/pages/LightingPage.h"

#include "skin/Skin.h"

namespace vornex {

void LightingPage::Prepare(TSkin& skin) {
    skin_ = &skin;
    PaintModelPictures(skin, context_.skinsFolder);
}

void LightingPage::Refresh() {}

void LightingPage::HandleElement(TSkin& /*skin*/, TSkinButton& /*button*/) {}

}  // namespace vornex
