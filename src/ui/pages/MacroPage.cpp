#include "ui/pages/MacroPage.h"

#include "core/AppCore.h"
#include "macros/MacroModel.h"
#include "skin/Skin.h"
#include "ui/macros/MacroManager.h"

namespace vornex {

MacroPage::MacroPage(PageContext& context) : context_(context) {}

MacroPage::~MacroPage() = default;

void MacroPage::Prepare(Skin& skin) {
    skin_ = &skin;
    PaintModelPictures(skin, context_.skinsFolder);
}

void MacroPage::Shown() {
    if (!skin_) return;
    open_ = true;
    if (!manager_) {
        manager_ = std::make_unique<MacroManager>(context_.window.Form(), context_,
                                                  MacroManager::Place::Page);
    }
    manager_->Open(*skin_, context_.core.Macros().WorkingRecord());
}

void MacroPage::Leave() {
    if (!open_) return;
    open_ = false;
    manager_->Leave();
}

void MacroPage::HandleElement(Skin& skin, SkinElement& button) {
    if (open_) manager_->HandlePageElement(skin, button);
}

}  // namespace vornex
