#include "ui/pages/MacroPage.h"

#include "skin/Skin.h"
#include "ui/macros/FormSetup.h"

namespace vornex {

void MacroPage::Prepare(TSkin& skin) {
    skin_ = &skin;
    PaintModelPictures(skin, context_.skinsFolder);
}

void MacroPage::Shown() {
    if (!skin_) return;
    open_ = true;
    MacroEditorOf(context_).OpenEmbeddedMacroManager(*skin_);
}

void MacroPage::Leave() {
    if (!open_) return;
    open_ = false;
    MacroEditorOf(context_).LeaveEmbedded();
}

void MacroPage::HandleElement(TSkin& skin, TSkinButton& button) {
    if (open_) MacroEditorOf(context_).HandleElement(skin, button);
}

}  // namespace vornex
