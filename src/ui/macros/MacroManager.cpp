/*
 * Runs the macro editor, either as a page inside a host window or on its own: it lists, names,
 * deletes, records, imports and exports macros. The model's working record and selection are the
 * shared state. Nearly every change ends in SelectMacroIndex, which selects in the model and then
 * redraws the list, the rows and the settings from it. Open must come first, since it supplies the
 * skin. Recorded keys gather in the sequence rows and reach the model through Commit, which writes
 * the library file only when asked to save.
 */
#include "ui/macros/MacroManager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <array>

#include "core/AppCore.h"
#include "languages/InterfaceTexts.h"
#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"
#include "profiles/ActionTemplates.h"
#include "skin/Skin.h"
#include "skin/SkinKeyboard.h"
#include "skin/SkinMessage.h"
#include "ui/macros/MacroChoices.h"
#include "ui/macros/MacroLibraryDialog.h"
#include "ui/shared/PlaceControl.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/DialogButtons.h"
#include "ui/skinnames/MacroManagerDialog.h"
#include "ui/skinnames/MessageBoxes.h"

namespace vornex {
namespace {

namespace editor = skinnames::macro_editor;

// The name box takes no more characters than this.
constexpr int kNameMaxLength = 15;

// Names a new widget, hides it until it is placed on a skin element, and returns it with its own
// type for use in the initializer list.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->hide();
    return widget;
}

}  // namespace

// The five controls are children of the host window rather than of this object. Keys count as
// wanted only while the host is the active window and a recording runs.
MacroManager::MacroManager(QWidget& host, const WindowServices& services, Place place)
    : host_(host),
      core_(services.core),
      messageBox_(services.messageBox),
      embedded_(place == Place::Page),
      macroList_(Named(new QListWidget(&host), "MacroList")),
      sequence_(Named(new SequenceListWidget(&host), "KeySequence")),
      name_(Named(new QLineEdit(&host), "MacroName")),
      times_(Named(new NumberBox(&host, 3), "MacroTimes")),
      fixedDelay_(Named(new NumberBox(&host, 4), "MacroFixedDelay")),
      controls_{macroList_, sequence_, name_, times_, fixedDelay_},
      rows_(*sequence_),
      recording_(rows_),
      sequenceMenu_(rows_, {.recording = [this] { return recording_.Active(); },
                            .recordAt =
                                [this](int position, bool byKey) {
                                    // The position is set first, because SetRecording clears the
                                    // macro's events unless an insertion is under way.
                                    recording_.InsertAt(position);
                                    SetRecording(true, true, byKey);
                                },
                            .edited = [this] { Commit(false); }}),
      popup_([this](const QAction& item) { MacroChosen(item); }),
      keys_(core_,
            {.wanted =
                 [this] { return QApplication::activeWindow() == &host_ && recording_.Active(); },
             .typed = [this](const VirtualKeyRow& key, bool press) { KeyTyped(key, press); }}) {
    macroList_->setFrameShape(QFrame::NoFrame);
    // The current row is the selection, whether a click, the keyboard or a drag moved it.
    connect(macroList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that the list has no current row, which selects nothing.
        if (row >= 0) SelectMacroIndex(row);
    });
    name_->setMaxLength(kNameMaxLength);
    name_->setFrame(false);
    // Lets eventFilter see Enter and Escape before the name box does.
    name_->installEventFilter(this);
    rows_.SetStatePictures(LoadStatePictures(services.skinsFolder / editor::kStatePicturesFile));
    rows_.SetLanguage(services.texts.Current());
    sequence_->onMouseDown = [this](SequenceListWidget&, Qt::MouseButton button, QPoint at) {
        sequenceMenu_.MouseDown(button, at);
    };
    sequence_->onMenuKey = [this](QPoint at) { sequenceMenu_.MenuKey(at); };
    times_->SetRange(1, 255);
    fixedDelay_->SetRange(1, 1000);
    connect(fixedDelay_, &NumberBox::valueEdited, this, [this](int value) {
        // Before Open there is no skin, and a value set then must not change the working record.
        if (skin_) Macros().WorkingRecord().fixedDelay.Set(value);
    });
    // The choices of the macro menu are the library's names.
    connect(&Macros(), &MacroModel::listChanged, this, [this] { RefreshPopup(); });
}

// The host may have deleted its children already. Their QPointers are then null, and deleting null
// does nothing, so no control is deleted twice.
MacroManager::~MacroManager() {
    for (const QPointer<QWidget>& control : controls_)
        delete control.data();
}

MacroModel& MacroManager::Macros() const {
    return core_.Macros();
}

// Resets all state left from an earlier visit before showing the record. The skin is set up before
// SelectMacroIndex, which changes the toggles and boxes prepared there.
void MacroManager::Open(Skin& skin, const ButtonAssignment& record) {
    skin_ = &skin;
    recording_.End();
    const ButtonAssignment copy = record;  // the record may be the working record itself
    Macros().WorkingRecord() = copy;
    (void)Macros().LoadMacroLibrary(false);  // an unusable file reads as an empty library
    RefreshPopup();
    // Controls stay hidden unless SetUpSkin places them: the page, for example, does not place the
    // times box.
    for (const QPointer<QWidget>& control : controls_)
        control->hide();
    SetUpSkin();
    keys_.SetCapture(false);
    (void)Macros().LoadMacroLibrary(true);
    ShowMacroList();
    SelectMacroIndex(MacroIndexToOpen(Macros()));
    UpdateNewElement();
    RefreshDisplay(true);
}

void MacroManager::SetUpSkin() {
    Skin& skin = *skin_;
    skin.MakeToggle(editor::kDelayOnOff, -1);
    skin.MakeToggle(editor::kLoopOnOff, -1);
    // One of three, but with rules of its own rather than a group's.
    skin.MakeToggles(editor::kDelayGroup, -1);
    skin.SetButtonRoles(editor::kDelayGroup, ElementRole::RadioButton);
    skin.MakeToggle(editor::kRecord, -1);
    skin.SetButtonRoles(std::array{editor::kSelect}, ElementRole::MenuButton);
    // Looping is shown as on and cannot be changed by the user.
    skin.SetButtonChecked(editor::kLoopOnOff, true);
    skin.SetButtonEnabled(editor::kLoopOnOff, false);
    // The name field and the macro drop-down take turns: NewMacro hides the drop-down while a name
    // is typed, and NameKeyPressed brings it back.
    skin.SetButtonVisible(editor::kName, false);
    skin.SetButtonVisible(editor::kSelect, true);
    skin.MakeToggles(editor::kRepeatGroup, 0);
    // The page only displays the repeat group; a button's repeat mode is chosen elsewhere.
    if (embedded_) skin.SetButtonsEnabled(editor::kRepeatGroup, false);
    PlaceOn(skinnames::macro_manager_dialog::kMacroList, macroList_);
    PlaceOn(editor::kKeySequence, sequence_);
    if (embedded_) {
        skin.SetButtonEnabled(editor::kTimes, false);
        // The page sets no repeats: its times field is only shown, a label.
        skin.SetButtonTakesFocus(editor::kTimes, false);
    } else {
        PlaceOn(editor::kTimes, times_);
    }
    PlaceOn(editor::kFixedDelay, fixedDelay_);
    macroList_->setEnabled(true);
    // With act false this only unchecks the record button and ends the recording, and commits
    // nothing.
    SetRecording(false, false);
    SetEnabled(true, false);
}

void MacroManager::PlaceOn(std::string_view element, QWidget* control) {
    PlaceControl(skin_, element, control, kElementColor, kElementColor);
}

// Puts the page's controls away when it is left. Unlike Close, it commits a running recording
// first.
void MacroManager::Leave() {
    if (recording_.Active()) SetRecording(false, true);  // keeps what was typed, as Stop does
    keys_.SetCapture(false);
    for (QWidget* control : std::initializer_list<QWidget*>{sequence_, name_, times_, fixedDelay_})
        control->hide();
    sequenceMenu_.Close();
}

void MacroManager::HandlePageElement(Skin& skin, SkinElement& button) {
    // A click from a skin other than the one opened is not for this editor.
    if (&skin != skin_) return;
    const std::string_view name = button.Name;
    if (IndexOfName(name, skinnames::dialog::kOkNames) >= 0) {
        // Stores the rows and writes the library file before Close resets the controls.
        Commit(true);
        Close();
    } else if (IndexOfName(name, skinnames::dialog::kCancelNames) >= 0) {
        // Closing first ends a running recording without a commit; Revert then loads the library
        // and selects again.
        Close();
        Revert();
    } else {
        HandleElement(button);
    }
}

// Ends a recording with act false, so the rows typed so far are not committed here. A caller that
// wants them kept commits beforehand.
void MacroManager::Close() {
    keys_.SetCapture(false);
    if (recording_.Active()) SetRecording(false, false);
    SetEnabled(true, true);
}

void MacroManager::HandleElement(SkinElement& button) {
    const std::string_view name = button.Name;
    if (name == editor::kNew) {
        NewMacro();
    } else if (name == editor::kDelete) {
        DeleteMacro();
    } else if (name == editor::kRecord) {
        StartRecordClicked();
    } else if (name == editor::kDelayOnOff) {
        std::uint8_t& flags = Macros().WorkingRecord().delayFlags;
        // Changes the kDelayOn bit alone and leaves the fixed-delay bit as it was.
        flags = static_cast<std::uint8_t>(button.Checked ? flags | kDelayOn : flags & ~kDelayOn);
    } else if (name == editor::kSelect) {
        popup_.DropUnder(*skin_, button);
    } else if (name == editor::kImport) {
        ImportLibrary();
    } else if (name == editor::kExport) {
        ExportLibraryFile(host_, Macros(), core_.DataFolder() / "config");
    } else if (IndexOfName(name, editor::kDelayGroup) >= 0) {
        SetDelayGroup(name, button.Checked);
    } else if (const int which = IndexOfName(name, editor::kRepeatGroup); which >= 0) {
        // The group's order must follow RepeatMode from ByCount on: the element at index 1 sets
        // the mode one after ByCount.
        SetRepeatMode(Macros().WorkingRecord(),
                      static_cast<RepeatMode>(static_cast<int>(RepeatMode::ByCount) + which));
    }
}

// Puts the rows into the model and, with save, also writes the library file. The result tells only
// whether the rows were stored; a failed write is reported in a warning box. A record that is not
// a macro returns before both steps.
bool MacroManager::Commit(bool save) {
    MacroModel& macros = Macros();
    if (CategoryOf(macros.WorkingRecord().action) != static_cast<int>(ActionCategory::Macro))
        return false;
    // The count is checked first, so a sequence over kMaxSequenceRows is never handed to the
    // model.
    const bool stored = rows_.Count() <= kMaxSequenceRows && macros.CommitSequence(rows_.Entries());
    if (save) {
        if (const Status written = macros.SaveMacroLibrary(); !written)
            WarnLibraryNotWritten(host_, macros.DefaultLibraryPath(), written);
    }
    return stored;
}

void MacroManager::SetEnabled(bool enabled, bool includeLists) {
    if (!skin_) return;
    macroList_->setEnabled(enabled);
    // The rows keep their state only when both arguments are false. Starting a recording uses
    // that, so the sequence stays live while the rest is locked; NewMacro passes true to lock it
    // too.
    if (includeLists || enabled) rows_.SetEnabled(enabled);
    // Delete and New also depend on the model: enabling everything still leaves Delete off without
    // a selection, and New off when no macro can be added.
    skin_->SetButtonEnabled(editor::kDelete, enabled && Macros().HasValidSelection());
    skin_->SetButtonEnabled(editor::kNew, enabled && Macros().CanAddMacro());
    EnableMacroSettings(enabled);
    skin_->SetButtonsEnabled(skinnames::dialog::kOkNames, enabled);
    for (const std::string_view name : {editor::kSelect, editor::kImport, editor::kExport})
        skin_->SetButtonEnabled(name, enabled);
    // On the page the group stays disabled, as SetUpSkin left it.
    if (!embedded_) skin_->SetButtonsEnabled(editor::kRepeatGroup, enabled);
}

// Times, delays and the delay choice edit the selected macro: without one (an
// empty library) they would edit a record that is never stored.
void MacroManager::EnableMacroSettings(bool enabled) {
    const bool editable = enabled && Macros().HasValidSelection();
    for (NumberBox* box : {times_, fixedDelay_})
        box->setEnabled(editable);
    skin_->SetButtonEnabled(editor::kDelayOnOff, editable);
    skin_->SetButtonsEnabled(editor::kDelayGroup, editable);
}

void MacroManager::RefreshPopup() {
    popup_.SetChoices(MacroChoices(Macros()));
}

void MacroManager::ShowMacroList() {
    // Without the blocker, setting the current row would signal SelectMacroIndex, which calls this
    // method again.
    const QSignalBlocker blocker(macroList_);
    const auto& names = Macros().MacroList();
    // A different count rebuilds the list. With 3 rows and 4 names the list is emptied and 4 items
    // are added; with equal counts only texts that differ are changed.
    if (macroList_->count() != static_cast<int>(names.size())) macroList_->clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString text = QString::fromStdU16String(names[i]);
        if (QListWidgetItem* item = macroList_->item(static_cast<int>(i))) {
            if (item->text() != text) item->setText(text);
        } else {
            macroList_->addItem(text);
        }
    }
    macroList_->setCurrentRow(Macros().Selection());
}

// The common path for changing the shown macro, also used after adding, deleting, naming,
// recording and importing. The model is changed first, as everything after it reads the model's
// selection and working record. It enables controls again, so a caller that wants them locked must
// do so afterwards.
void MacroManager::SelectMacroIndex(int index) {
    MacroModel& macros = Macros();
    macros.SelectMacro(index);
    ShowMacroList();
    RefreshDisplay(true);
    // EnableMacroSettings uses the skin without a check of its own.
    if (!skin_) return;
    const bool valid = macros.HasValidSelection();
    skin_->SetButtonEnabled(editor::kDelete, valid);
    EnableMacroSettings(valid);
    if (valid && !embedded_) skin_->SetButtonsEnabled(editor::kRepeatGroup, true);
    name_->setEnabled(true);
    skin_->SetButtonEnabled(editor::kSelect, !macros.MacroList().empty());
    UpdateNewElement();
}

void MacroManager::UpdateNewElement() {
    if (skin_) skin_->SetButtonEnabled(editor::kNew, Macros().CanAddMacro());
}

// The item's data carries the macro's index; its text is only for display.
void MacroManager::MacroChosen(const QAction& item) {
    if (!skin_) return;
    skin_->SetButtonText(editor::kSelect, item.text());
    SelectMacroIndex(item.data().toInt());
    skin_->Flush(true);
}

// Rebuilds the rows from the working record and, with full, the name, boxes and toggles too. A
// record of another category leaves them all as they are.
void MacroManager::RefreshDisplay(bool full) {
    const ButtonAssignment& record = Macros().WorkingRecord();
    if (CategoryOf(record.action) == static_cast<int>(ActionCategory::Macro)) {
        rows_.RebuildSequenceRows(record.action.events);
        if (full && skin_) {
            const ButtonAssignment shown = record;  // setting the boxes may write the fixed delay
            // The box starts at 1, so a stored count of 0 is shown as 1.
            times_->SetValue(shown.repeatCount == 0 ? 1 : shown.repeatCount);
            fixedDelay_->SetValue(shown.fixedDelay.Get());
            const QString name = QString::fromStdU16String(MacroName(shown));
            name_->setText(name);
            skin_->SetButtonText(editor::kSelect, name);
            skin_->SetButtonChecked(editor::kDelayOnOff, (shown.delayFlags & kDelayOn) != 0);
            // In the order of kRepeatGroup, since the loop matches them by index.
            const std::uint8_t repeat[] = {shown.repeatByCount, shown.repeatUntilPressedAgain,
                                           shown.repeatUntilReleased};
            for (std::size_t i = 0; i < std::size(repeat); ++i) {
                if (!embedded_) skin_->SetButtonChecked(editor::kRepeatGroup[i], repeat[i] != 0);
            }
            ShowDelayGroup();
        }
    }
    if (skin_) skin_->Flush(true);
}

// Both bits are cleared and then set from the clicked element. Checking the fixed delay sets both;
// unchecking it leaves kDelayOn alone, which is the recorded delay. Unchecking "recorded" leaves
// no bits, which is "none", and unchecking "none" goes back to recorded. So one choice is always
// in force.
void MacroManager::SetDelayGroup(std::string_view element, bool checked) {
    std::uint8_t& flags = Macros().WorkingRecord().delayFlags;
    flags = static_cast<std::uint8_t>(flags & ~(kDelayOn | kDelayFixed));
    if (element == editor::kDelayRecorded && checked) flags |= kDelayOn;
    if (element == editor::kDelayNone && !checked) flags |= kDelayOn;
    if (element == editor::kDelayFixed) flags |= checked ? (kDelayOn | kDelayFixed) : kDelayOn;
    // The click has changed one toggle only; this brings the other two in line with the flags.
    ShowDelayGroup();
}

// Derives the three toggles from two bits so that exactly one is checked. The fixed bit decides
// first: with it set, the fixed delay shows whether or not kDelayOn is set.
void MacroManager::ShowDelayGroup() {
    const std::uint8_t flags = Macros().WorkingRecord().delayFlags;
    skin_->SetButtonChecked(editor::kDelayRecorded,
                            (flags & kDelayOn) != 0 && (flags & kDelayFixed) == 0);
    skin_->SetButtonChecked(editor::kDelayNone, (flags & (kDelayOn | kDelayFixed)) == 0);
    skin_->SetButtonChecked(editor::kDelayFixed, (flags & kDelayFixed) != 0);
}

// Adds a macro and locks the editor until its name is confirmed or dropped in NameKeyPressed. The
// lock keeps the new macro selected, which that method relies on.
void MacroManager::NewMacro() {
    const int index = Macros().AddMacro();
    if (index < 0) return;
    SelectMacroIndex(index);
    // Must follow SelectMacroIndex, which has just enabled the settings and buttons.
    SetEnabled(false, true);
    skin_->SetButtonVisible(editor::kSelect, false);
    name_->clear();
    PlaceOn(editor::kName, name_);
    name_->setFocus();
}

void MacroManager::DeleteMacro() {
    // Any answer but a confirmation keeps the macro.
    if (ShowSkinMessage(messageBox_, skinnames::message_box::kDeleteMacroWarnFile) !=
        kMessageConfirmed)
        return;
    MacroModel& macros = Macros();
    macros.DeleteMacro(macros.Selection());
    // Shows whichever macro the model has selected after the deletion.
    SelectMacroIndex(macros.Selection());
    UpdateNewElement();
}

bool MacroManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != name_)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Other keys go on to the name box as usual. The three caught here are consumed, so Enter and
    // Escape end the naming without also acting on the window around it.
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
    NameKeyPressed(key);
    return true;
}

void MacroManager::NameKeyPressed(int key) {
    MacroModel& macros = Macros();
    const std::u16string text = name_->text().toStdU16String();
    // Taken before SelectMacro below moves the selection, so that the new macro is the one
    // deleted.
    const int unnamed = macros.Selection();
    if (key != Qt::Key_Escape && !text.empty()) {
        // Names stay unique: typing the name of an existing macro selects that one and drops the
        // new one.
        if (const int existing = macros.FindMacroByName(text); existing >= 0) {
            macros.SelectMacro(existing);
            macros.DeleteMacro(unnamed);
        } else {
            macros.RenameMacro(unnamed, text);
        }
    } else {
        // Escape or an empty name gives up the macro that NewMacro added.
        macros.DeleteMacro(unnamed);
    }
    SelectMacroIndex(macros.Selection());
    name_->hide();
    skin_->SetButtonVisible(editor::kSelect, true);
    // Lifts the lock set by NewMacro, the sequence rows included.
    SetEnabled(true, true);
    skin_->PaintAll();
}

// One button starts and stops a recording. Starting needs a selected macro that is not still being
// named; stopping is never refused.
void MacroManager::StartRecordClicked() {
    const MacroModel& macros = Macros();
    if (!recording_.Active() &&
        (macros.MacroList().empty() || !macros.HasValidSelection() || name_->isVisible())) {
        // The click has already checked the toggle, so a refused start has to uncheck it.
        skin_->SetButtonChecked(editor::kRecord, false);
        ShowSkinMessage(messageBox_, skinnames::message_box::kMacroSetWarnFile);
        return;
    }
    recording_.InsertAt(-1);
    SetRecording(!recording_.Active(), true);
}

// Switches the recording state. With act false only the button and the recording itself are reset;
// with act true the capture, the enabled controls and the rows follow as well. Stopping with act
// commits the rows to the model but does not write the library file.
void MacroManager::SetRecording(bool on, bool act, bool byKey) {
    if (!skin_) return;
    skin_->SetButtonChecked(editor::kRecord, on);
    if (!on) recording_.End();
    if (!act) return;
    MacroModel& macros = Macros();
    if (on) {
        // When inserting, the existing events stay and new keys go in at the chosen position.
        if (!recording_.Inserting()) {
            // A plain recording replaces the macro's events.
            macros.WorkingRecord().action = StockMacroRecord().action;
            rows_.RebuildSequenceRows(macros.WorkingRecord().action.events);
        }
        // A recording started from the keyboard ends at Escape; one started by
        // the pointer records Escape as any key and ends at Stop.
        recording_.Begin(byKey || skin_->Keyboard().PressingWithoutPointer());
        // Locks the editor but leaves the rows as they are, since they show the keys being
        // recorded.
        SetEnabled(false, false);
        keys_.SetCapture(true);
        return;
    }
    keys_.SetCapture(false);
    SetEnabled(true, false);
    // A recording without any key is not committed, so it does not replace the stored events with
    // nothing.
    if (rows_.Count() > 0) Commit(false);
    SelectMacroIndex(macros.Selection());
}

void MacroManager::KeyTyped(const VirtualKeyRow& key, bool press) {
    // Read for each key, so the strokes follow the delay setting in force as they are typed.
    const bool delays = (Macros().WorkingRecord().delayFlags & kDelayOn) != 0;
    // The recording can end itself on a key, and is then finished and committed just as by the
    // record button.
    if (recording_.KeyTyped(key, press, delays) == MacroRecording::Outcome::Ended)
        SetRecording(false, true);
}

void MacroManager::ImportLibrary() {
    // A cancelled or refused import leaves the display untouched.
    if (!ImportLibraryFile(host_, Macros(), core_.DataFolder() / "config")) return;
    SelectMacroIndex(Macros().Selection());
    UpdateNewElement();
    RefreshDisplay(true);
}

// The Macro page's Revert: the library file again, on the macro shown.
void MacroManager::Revert() {
    MacroModel& macros = Macros();
    const int found = macros.FindMacroByName(MacroName(macros.WorkingRecord()));
    (void)macros.LoadMacroLibrary(true);
    // When no macro has the record's name, the first one is shown.
    SelectMacroIndex(found < 0 ? 0 : found);
}

}  // namespace vornex
