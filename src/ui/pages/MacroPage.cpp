#include "ui/pages/MacroPage.h"

#include "skin/Skin.h"

namespace vornex {

void MacroPage::Prepare(TSkin& skin) {
    skin_ = &skin;
    PaintModelPictures(skin, context_.skinsFolder);
}

void MacroPage::Refresh() {}

void MacroPage::HandleElement(TSkin& /*skin*/, TSkinButton& /*button*/) {}

}  // namespace vornex
