#include "ui/macros/EditorFrame.h"

#include "skin/Skin.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/DialogButtons.h"

namespace vornex {

EditorFrame::EditorFrame(QDialog& dialog, const WindowServices& services, EditorActions actions)
    : dialog_(dialog), skinsFolder_(services.skinsFolder), actions_(std::move(actions)) {
    // OK, Cancel, Escape or closing the window.
    QObject::connect(&dialog_, &QDialog::finished, &dialog_, [this] { actions_.closing(); });
}

EditorFrame::~EditorFrame() = default;

bool EditorFrame::Open(std::string_view skinFile) {
    auto skin = CreateSkin(
        skinsFolder_, skinFile, &dialog_,
        [this](Skin* s, SkinElement* b) { ElementClicked(*s, *b); }, 0, 0);
    if (!skin) return false;
    skin_ = std::move(skin).Value();
    const QWidget& mainForm = *dialog_.parentWidget();
    QFont font = dialog_.font();
    font.setFamily(mainForm.font().family());
    dialog_.setFont(font);
    skin_->SetFontFamily(font.family());
    const QRect over = mainForm.frameGeometry();
    skin_->PlaceWindow(over.left(), over.top(), over.right() + 1, over.bottom() + 1, kWhite);
    skin_->PaintAll();
    return true;
}

int EditorFrame::Edit(std::string_view skinFile, ButtonAssignment& record,
                      ButtonAssignment& working, const std::function<bool()>& show) {
    if (!Open(skinFile)) return kEditorCancel;
    const ButtonAssignment copy = record;  // the record may be the working record itself
    working = copy;
    if (!show() || dialog_.exec() != kEditorOk) return kEditorCancel;
    record = working;
    return kEditorOk;
}

void EditorFrame::ElementClicked(Skin& skin, SkinElement& button) {
    if (&skin != skin_.get()) return;
    const std::string_view name = button.Name;
    if (IndexOfName(name, skinnames::dialog::kOkNames) >= 0) {
        dialog_.done(actions_.commit() ? kEditorOk : kEditorCancel);
    } else if (IndexOfName(name, skinnames::dialog::kCancelNames) >= 0) {
        dialog_.done(kEditorCancel);
    } else {
        actions_.elementClicked(button);
    }
}

}  // namespace vornex
