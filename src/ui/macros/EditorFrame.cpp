/*
 * Runs the modal part shared by the assignment editors: it loads a skin over the main window, lets
 * the editor fill it in and turns clicks on the skin into a result. Edit copies the caller's
 * record into the working record, which the editor's callbacks then change, and copies it back
 * only on OK. Clicks and the Enter key meet in ElementClicked, which closes the dialog for OK and
 * Cancel and gives other elements to the editor. Open must have succeeded before the skin is used.
 */
#include "ui/macros/EditorFrame.h"

#include <QKeyEvent>

#include "skin/Skin.h"
#include "skin/SkinKeyboard.h"
#include "skin/SkinView.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/DialogButtons.h"

namespace vornex {
namespace {

// Sees the keys the dialog's controls left to the dialog.
class DialogEnterKey : public QObject {
  public:
    // The dialog is the parent and so deletes the filter; nobody needs to keep a pointer to it.
    DialogEnterKey(QDialog& dialog, std::function<bool()> pressed)
        : QObject(&dialog), pressed_(std::move(pressed)) {
        dialog.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad's Enter arrives with KeypadModifier set, so that flag is masked out.
        // Ctrl+Enter or Shift+Enter keeps a modifier and does not count as plain.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // True swallows the key, so QDialog's own Enter handling does not run as well; false lets
        // the key go on to the dialog.
        return enter && plain && pressed_();
    }

  private:
    std::function<bool()> pressed_;
};

}  // namespace

EditorFrame::EditorFrame(QDialog& dialog, const WindowServices& services, EditorActions actions)
    : dialog_(dialog), skinsFolder_(services.skinsFolder), actions_(std::move(actions)) {
    // OK, Cancel, Escape or closing the window.
    QObject::connect(&dialog_, &QDialog::finished, &dialog_, [this] { actions_.closing(); });
    new DialogEnterKey(dialog_, [this] { return EnterPressesOk(); });
}

bool EditorFrame::EnterPressesOk() {
    if (!skin_ || !dialog_.isVisible()) return false;
    // The first OK element that is both visible and enabled is pressed, exactly as a click would.
    // With none, the key is left to the dialog.
    for (std::string_view name : skinnames::dialog::kOkNames) {
        SkinElement* ok = skin_->FindButton(name);
        if (!ok || !ok->Visible || !ok->Enabled) continue;
        ElementClicked(*skin_, *ok);
        return true;
    }
    return false;
}

EditorFrame::~EditorFrame() = default;

bool EditorFrame::Open(std::string_view skinFile) {
    auto skin = CreateSkin(
        skinsFolder_, skinFile, &dialog_,
        [this](Skin* s, SkinElement* b) { ElementClicked(*s, *b); }, 0, 0);
    if (!skin) return false;
    skin_ = std::move(skin).Value();
    skin_->Keyboard().SetEnterConfirmsWindow(true);
    // The parent must not be null: font and position are both taken from the main window.
    const QWidget& mainForm = *dialog_.parentWidget();
    QFont font = dialog_.font();
    font.setFamily(mainForm.font().family());
    dialog_.setFont(font);
    skin_->SetFontFamily(font.family());
    const QRect over = mainForm.frameGeometry();
    // QRect::right() and bottom() are the last pixel inside, so 1 is added to get the outer edge:
    // left 100 and width 800 give right() 899, and 900 is passed.
    skin_->PlaceWindow(over.left(), over.top(), over.right() + 1, over.bottom() + 1, kWhite);
    skin_->PaintAll();
    return true;
}

// `working` is overwritten as soon as the skin has loaded, even if the edit is then cancelled;
// `record` is written only after OK.
int EditorFrame::Edit(std::string_view skinFile, ButtonAssignment& record,
                      ButtonAssignment& working, const std::function<bool()>& show) {
    if (!Open(skinFile)) return kEditorCancel;
    const ButtonAssignment copy = record;  // the record may be the working record itself
    working = copy;
    if (!show()) return kEditorCancel;
    FocusFirstElement();
    if (ShowsFocusRing(*dialog_.parentWidget())) skin_->Keyboard().SetRingShown(true);
    // Escape ends a QDialog with 0 and the Cancel element with kEditorCancel. Comparing with
    // kEditorOk alone turns both into kEditorCancel for the caller.
    if (dialog_.exec() != kEditorOk) return kEditorCancel;
    record = working;
    return kEditorOk;
}

// The dialog opens on its first element below the title bar; a box that
// takes the focus as it shows (a key box) has it instead.
void EditorFrame::FocusFirstElement() {
    for (SkinElement* element : skin_->Keyboard().TabOrder()) {
        if (element->Name == skinnames::dialog::kExit) continue;
        skin_->Keyboard().FocusElement(*element);
        return;
    }
}

void EditorFrame::ElementClicked(Skin& skin, SkinElement& button) {
    // A click from a skin other than the one now held is ignored.
    if (&skin != skin_.get()) return;
    const std::string_view name = button.Name;
    if (IndexOfName(name, skinnames::dialog::kOkNames) >= 0) {
        // commit runs before done, and done emits finished, which runs closing. So commit still
        // finds the editor as the user left it, for instance with key capture on.
        dialog_.done(actions_.commit() ? kEditorOk : kEditorCancel);
    } else if (IndexOfName(name, skinnames::dialog::kCancelNames) >= 0) {
        dialog_.done(kEditorCancel);
    } else {
        actions_.elementClicked(button);
    }
}

}  // namespace vornex
