/*
 * Drives one editor that works either as a modal dialog with its own skin or embedded in a page's
 * skin, with twin controls on the main form. Both ways go through Open, which copies the
 * assignment into the model's working record, sets up the controls for the mode and fills them.
 * Skin clicks arrive in HandleElement, which handles OK and Cancel itself and passes the rest on
 * by mode. Commit and refresh instead go by the action category of the working record. `skin_`
 * points at the skin in use, and `ownSkin_` owns it only in the modal case.
 */
#include "ui/macros/FormSetup.h"

#include <QApplication>

#include "core/AppCore.h"
#include "macros/AssignmentEncoding.h"
#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"
#include "profiles/ActionTemplates.h"
#include "skin/Skin.h"
#include "skin/SkinMessage.h"
#include "ui/macros/AssignmentCaption.h"
#include "ui/skinnames/DialogButtons.h"
#include "ui/skinnames/MacroManagerDialog.h"
#include "ui/skinnames/SelectMacroDialog.h"
#include "ui/window/PlaceControl.h"

namespace vornex {
namespace {

namespace editor = skinnames::macro_editor;
namespace dialog = skinnames::dialog;

// Limit for both name boxes: pasting 20 characters into an empty one keeps the first 15.
constexpr int kNameMaxLength = 15;

// A child hidden explicitly stays hidden when its parent is shown, so these controls appear only
// once something shows them.
template <typename Widget>
Widget* Hidden(Widget* widget) {
    widget->hide();
    return widget;
}

}  // namespace

// The twins are children of the main form, not of this dialog, so they can be seen while the
// dialog is hidden. `rows_` is built from both sequence lists, so those members must stay declared
// before it.
TFormSetup::TFormSetup(QWidget& mainForm, const WindowServices& services)
    : QDialog(&mainForm, Qt::Dialog | Qt::FramelessWindowHint),
      mainForm_(mainForm),
      core_(services.core),
      texts_(services.texts),
      skinsFolder_(services.skinsFolder),
      messageBox_(services.messageBox),
      macroList_(Hidden(new QListWidget(this))),
      sequence_(new SequenceListWidget(this)),
      name_(Hidden(new QLineEdit(this))),
      speed_(new NumberBox(this, 3)),
      times_(new NumberBox(this, 3)),
      fixedDelay_(new NumberBox(this, 4)),
      keyBox_(Hidden(new QLineEdit(this))),
      twinSequence_(new SequenceListWidget(&mainForm)),
      twinName_(Hidden(new QLineEdit(&mainForm))),
      twinTimes_(new NumberBox(&mainForm, 3)),
      twinFixedDelay_(new NumberBox(&mainForm, 4)),
      rows_(*sequence_, *twinSequence_),
      capture_(
          {.key = [this](unsigned vk, std::uint8_t flags) { return HandleRecorderKey(vk, flags); },
           .takesKeys = [this] { return TakesKeys(); },
           .switched = [this] { lastKey_ = {}; }}) {
    setObjectName(QStringLiteral("TFormSetup"));
    Macros().ResetWorkingRecord();
    macroList_->setFrameShape(QFrame::NoFrame);
    // The current row is the selection, whether a click, the keyboard or a drag moved it.
    connect(macroList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Qt reports row -1 when there is no current row, as after clearing the list; the selected
        // macro is then left alone.
        if (row >= 0) SelectMacroIndex(row);
    });
    for (QLineEdit* edit : {name_, twinName_}) {
        edit->setMaxLength(kNameMaxLength);
        edit->setFrame(false);
        edit->installEventFilter(this);
    }
    keyBox_->setReadOnly(true);
    keyBox_->setAlignment(Qt::AlignCenter);
    keyBox_->setFrame(false);
    rows_.SetStatePictures(LoadStatePictures(skinsFolder_ / editor::kStatePicturesFile));
    for (SequenceListWidget* list : {sequence_, twinSequence_}) {
        // The callback receives the list that was clicked, so one handler serves the dialog's list
        // and its twin.
        list->onMouseDown = [this](SequenceListWidget& l, Qt::MouseButton b, QPoint at) {
            SequenceMouseDown(l, b, at);
        };
    }
    ConnectNumberBoxes();
    BuildSequenceMenu();
    PrepareDropDownMenu(popup_, popupSize_, [this](QAction* item) { PopupItemClicked(item); });
    // Writing a profile into the mouse ends keyboard capture.
    connect(&core_, &AppCore::busyChanged, this, [this](bool busy) {
        // Only the start of the busy state matters here; its end does not turn capture on again.
        if (busy) SetKeyboardCapture(false, true);
    });
}

TFormSetup::~TFormSetup() = default;

MacroModel& TFormSetup::Macros() const {
    return core_.Macros();
}

// Looks for an editor among the form's direct children and creates one if there is none. The
// services in `context` are used only by the call that creates it; later calls get the same editor
// back.
TFormSetup& MacroEditorOf(const PageContext& context) {
    QWidget& form = context.window.Form();
    if (auto* editor = form.findChild<TFormSetup*>(QString(), Qt::FindDirectChildrenOnly))
        return *editor;
    return *new TFormSetup(form, context);  // owned by the form
}

// Works on the model's working record and copies it to `record` only on OK. The own skin lasts for
// this call alone, and afterwards `skin_` is null, even if a page's skin was set before. An
// embedded page must call OpenEmbeddedMacroManager again before its clicks are handled.
int TFormSetup::EditButtonAssignment(std::string_view skinFile, EditorMode mode,
                                     ButtonAssignment& record) {
    DestroyOwnSkin();
    auto skin = CreateSkin(
        skinsFolder_, skinFile, this, [this](TSkin* s, TSkinButton* b) { HandleElement(*s, *b); },
        0, 0);
    if (!skin) return kEditorCancel;
    ownSkin_ = std::move(skin).Value();
    skin_ = ownSkin_.get();
    const int result = Open(mode, false, record);
    if (result == kEditorOk) record = Macros().WorkingRecord();
    DestroyOwnSkin();
    return result;
}

// The page keeps ownership of its skin. Passing the working record makes Open look up the name it
// already holds, so the macro last worked on is selected again if the library still has it.
void TFormSetup::OpenEmbeddedMacroManager(TSkin& pageSkin) {
    skin_ = &pageSkin;
    Open(EditorMode::MacroManager, true, Macros().WorkingRecord());
}

void TFormSetup::DestroyOwnSkin() {
    // `skin_` is cleared only if it points at the skin about to be deleted; a page's skin stays
    // set.
    if (ownSkin_ && skin_ == ownSkin_.get()) skin_ = nullptr;
    ownSkin_.reset();
}

// Shared start of both ways of running. `embedded_` and `mode_` are set first because the set-up
// steps below read them. `skin_` must already be set. The embedded case returns without running a
// dialog, and its result carries no meaning.
int TFormSetup::Open(EditorMode mode, bool embedded, const ButtonAssignment& record) {
    embedded_ = embedded;
    mode_ = mode;
    rows_.SetEmbedded(embedded);
    recording_ = false;
    const ButtonAssignment copy = record;  // the record may be the working record itself
    Macros().WorkingRecord() = copy;
    RebuildPopup(true);
    if (!embedded_) {
        QFont font = this->font();
        font.setFamily(mainForm_.font().family());
        setFont(font);
        skin_->SetFontFamily(font.family());
        const QRect over = mainForm_.frameGeometry();
        skin_->PlaceWindow(over.left(), over.top(), over.right() + 1, over.bottom() + 1, kWhite);
        skin_->PaintAll();
    }
    // Everything is hidden before SetUpMode, so controls from an earlier mode cannot linger.
    HideControls();
    SetNumberRanges();
    SetUpMode();
    SetKeyboardCapture(false, true);
    if (mode_ == EditorMode::MacroManager || mode_ == EditorMode::MacroSelect) {
        Macros().LoadMacroLibrary(true);
        ShowMacroList();
        // There is nothing to choose from, so the dialog is not shown at all. The macro manager
        // carries on with an empty list, since macros can be created there.
        if (Macros().MacroList().empty() && mode_ == EditorMode::MacroSelect) return kEditorCancel;
        // A macro is found by the name in the record. If the library no longer has it, the working
        // record is reset and the first entry, index 0, is selected instead.
        int index = Macros().FindMacroByName(MacroName(Macros().WorkingRecord()));
        if (index < 0) {
            Macros().ResetWorkingRecord();
            index = 0;
        }
        SelectMacroIndex(index);
        UpdateNewElement();
    }
    RefreshEditorDisplay(true);
    // Capture was switched off above for every mode. It comes back only for the two modes that
    // take a key, and only after the display has been filled.
    if (mode_ == EditorMode::HotKey || mode_ == EditorMode::FireKey) SetKeyboardCapture(true, true);
    if (embedded_) return kEditorCancel;
    firstShow_ = true;
    return exec();
}

// Focus asked for while the dialog is hidden goes nowhere: the key box takes
// it once the dialog shows, so the first key typed is the box's.
void TFormSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // isVisibleTo(this) asks whether the box itself is hidden, so in modes that do not use the box
    // the focus is left alone.
    if (keyBox_->isVisibleTo(this)) keyBox_->setFocus();
}

// Covers the twins on the main form too, so opening the modal dialog also hides the embedded
// page's controls.
void TFormSetup::HideControls() {
    for (QWidget* control : std::initializer_list<QWidget*>{
             macroList_, sequence_, name_, speed_, times_, fixedDelay_, keyBox_, twinSequence_,
             twinName_, twinTimes_, twinFixedDelay_}) {
        control->hide();
    }
}

// The default case takes the hot key, fire click and fire key modes together.
void TFormSetup::SetUpMode() {
    switch (mode_) {
        case EditorMode::MacroManager:
            SetUpMacroManager();
            break;
        case EditorMode::MacroSelect:
            skin_->MakeToggles(skinnames::select_macro_dialog::kRepeat, 0);
            break;
        default:
            SetUpKeyModes();
            break;
    }
}

// Does nothing after a modal run, because Open has then set `embedded_` to false. The twins must
// be hidden here since they belong to the main form and would otherwise stay on top of the next
// page.
void TFormSetup::LeaveEmbedded() {
    if (!embedded_) return;
    if (recording_) SetRecording(false, true);  // keeps what was typed, as Stop does
    SetKeyboardCapture(false, true);
    for (QWidget* twin :
         std::initializer_list<QWidget*>{twinSequence_, twinName_, twinTimes_, twinFixedDelay_}) {
        twin->hide();
    }
    sequenceMenu_.close();
}

void TFormSetup::PlaceOn(std::string_view element, QWidget* control) {
    PlaceControl(skin_, element, control, kElementColor, kElementColor);
}

// OK and Cancel names are tested before the mode, so they act the same in each mode and the
// handlers below do not see them.
void TFormSetup::HandleElement(TSkin& skin, TSkinButton& button) {
    // Drops clicks from a skin that is not in use, such as the page's skin while the dialog has
    // its own.
    if (&skin != skin_) return;
    const std::string_view name = button.Name;
    if (IndexOfName(name, dialog::kOkNames) >= 0) {
        // The commit is evaluated before CloseEditor runs, so it sees the record before recording
        // and capture are ended. A failed commit closes the dialog as Cancel.
        CloseEditor(CommitWorkingRecord(true) ? kEditorOk : kEditorCancel);
        return;
    }
    if (IndexOfName(name, dialog::kCancelNames) >= 0) {
        CloseEditor(kEditorCancel);
        // Embedded, there is no dialog to end, so cancelling takes this extra step.
        if (embedded_) CancelEmbedded();
        return;
    }
    switch (mode_) {
        case EditorMode::MacroManager:
            HandleMacroElement(button);
            break;
        case EditorMode::MacroSelect:
            HandleSelectElement(button);
            break;
        default:
            HandleKeyModeElement(button);
            break;
    }
}

// Ends capture and recording and enables the controls in both cases, but ends a dialog only when
// one is showing. Embedded, `result` is therefore unused and the editor stays open.
void TFormSetup::CloseEditor(int result) {
    SetKeyboardCapture(false, true);
    if (recording_) SetRecording(false, false);
    SetEditorEnabled(true, true);
    if (!embedded_ && isVisible()) QDialog::done(result);
}

// Goes through CloseEditor so that Escape also ends capture and recording; QDialog::reject alone
// would only close the window.
void TFormSetup::reject() {
    CloseEditor(kEditorCancel);
}

// Chooses by the category stored in the working record, not by `mode_`. `save` matters only for
// macros. A category without an editor commits nothing and gives false, which HandleElement turns
// into Cancel.
bool TFormSetup::CommitWorkingRecord(bool save) {
    switch (static_cast<ActionCategory>(CategoryOf(Macros().WorkingRecord().action))) {
        case ActionCategory::HotKey:
            return CommitHotKey();
        case ActionCategory::FireKey:
            return CommitRepeatedStroke(false);
        case ActionCategory::FireClick:
            return CommitRepeatedStroke(true);
        case ActionCategory::Macro:
            return CommitMacro(save);
        default:
            return false;
    }
}

// Uses the same choice by category as CommitWorkingRecord, so a new category needs a case in both.
// `full` reaches only the macro display. The skin is flushed once at the end, whichever case ran.
void TFormSetup::RefreshEditorDisplay(bool full) {
    switch (static_cast<ActionCategory>(CategoryOf(Macros().WorkingRecord().action))) {
        case ActionCategory::HotKey:
            RefreshHotKey();
            break;
        case ActionCategory::FireKey:
            RefreshRepeatedStroke(false);
            break;
        case ActionCategory::FireClick:
            RefreshRepeatedStroke(true);
            break;
        case ActionCategory::Macro:
            RefreshMacroDisplay(full);
            break;
        default:
            break;
    }
    if (skin_) skin_->Flush(true);
}

// Enabling is not blanket: Delete also needs a valid selection and New needs room for another
// macro, so both can stay disabled when `enabled` is true.
void TFormSetup::SetEditorEnabled(bool enabled, bool includeLists) {
    if (!skin_) return;
    macroList_->setEnabled(enabled);
    // `includeLists` counts only when disabling: (false, false) leaves the sequence rows as they
    // are, (false, true) disables them, and enabling always includes them.
    if (includeLists || enabled) rows_.SetEnabled(enabled);
    skin_->SetButtonEnabled(editor::kDelete, enabled && Macros().HasValidSelection());
    skin_->SetButtonEnabled(editor::kNew, enabled && Macros().CanAddMacro());
    EnableMacroSettings(enabled);
    skin_->SetButtonsEnabled(dialog::kOkNames, enabled);
    for (const std::string_view name :
         {std::string_view("repeat2"), editor::kSelect, editor::kImport, editor::kExport}) {
        skin_->SetButtonEnabled(name, enabled);
    }
    if (!embedded_) skin_->SetButtonsEnabled(editor::kRepeatGroup, enabled);
}

// The macro manager's times, delays and delay choice edit the selected macro:
// without one (an empty library) they would edit a record that is never stored.
void TFormSetup::EnableMacroSettings(bool enabled) {
    // Outside the macro manager no selection is needed and `enabled` decides alone. `skin_` must
    // not be null here; SetEditorEnabled has checked it before calling.
    const bool editable =
        enabled && (mode_ != EditorMode::MacroManager || Macros().HasValidSelection());
    for (NumberBox* box : {times_, fixedDelay_, twinTimes_, twinFixedDelay_})
        box->setEnabled(editable);
    skin_->SetButtonEnabled(editor::kDelayOnOff, editable);
    skin_->SetButtonsEnabled(editor::kDelayGroup, editable);
}

// The same boxes serve all modes, so Open sets their limits each time. In the manager, times run
// 1..255 and the delay 1..1000; elsewhere both boxes run from 0 to kMaxFireStrokes.
void TFormSetup::SetNumberRanges() {
    const bool manager = mode_ == EditorMode::MacroManager;
    speed_->SetRange(2, 255);
    for (NumberBox* box : {times_, twinTimes_})
        box->SetRange(manager ? 1 : 0, manager ? 255 : kMaxFireStrokes);
    for (NumberBox* box : {fixedDelay_, twinFixedDelay_})
        box->SetRange(manager ? 1 : 0, manager ? 1000 : kMaxFireStrokes);
}

void TFormSetup::ConnectNumberBoxes() {
    for (NumberBox* box : {fixedDelay_, twinFixedDelay_}) {
        connect(box, &NumberBox::valueEdited, this, [this](int value) {
            // In the manager an edited delay goes into the working record at once, from the
            // dialog's box or its twin. In other modes this box does not hold a macro's delay, so
            // the record's `fixedDelay` must not be touched.
            if (mode_ == EditorMode::MacroManager && skin_)
                Macros().WorkingRecord().fixedDelay.Set(value);
        });
    }
}

}  // namespace vornex
