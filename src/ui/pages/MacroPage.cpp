/*
 * Hosts the macro manager on a page. The manager is created at the first Shown and reused later;
 * each Shown opens it on the current working record, and clicks reach it only until Leave.
 */
#include "ui/pages/MacroPage.h"

#include "core/AppCore.h"
#include "macros/MacroModel.h"
#include "skin/Skin.h"
#include "ui/macros/MacroManager.h"
#include "ui/shared/ModelPictures.h"
#include "ui/shared/WindowServices.h"

namespace vornex {

MacroPage::MacroPage(PageHost& host) : Page(host) {}

MacroPage::~MacroPage() = default;

void MacroPage::Prepare(Skin& skin) {
    skin_ = &skin;
    PaintModelPictures(skin, Services().skinsFolder);
}

void MacroPage::Shown() {
    if (!skin_) return;
    open_ = true;
    if (!manager_) {
        manager_ =
            std::make_unique<MacroManager>(Host().Surface(), Services(), MacroManager::Place::Page);
    }
    manager_->Open(*skin_, Services().core.Macros().WorkingRecord());
}

void MacroPage::Leave() {
    // Without a completed Shown there may be no manager to call.
    if (!open_) return;
    open_ = false;
    manager_->Leave();
}

void MacroPage::HandleElement(Skin& skin, SkinElement& button) {
    if (open_) manager_->HandlePageElement(skin, button);
}

}  // namespace vornex
