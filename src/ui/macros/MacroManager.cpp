// The macro modes of the editor: the macro manager (list, new, delete, record,
// delays, repeat, import, export) and the macro choice.
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalBlocker>

#include "core/AppCore.h"
#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"
#include "skin/Skin.h"
#include "skin/SkinMessage.h"
#include "ui/macros/AssignmentCaption.h"
#include "ui/macros/FormSetup.h"
#include "ui/skinnames/FireDialogs.h"
#include "ui/skinnames/MacroManagerDialog.h"
#include "ui/skinnames/MessageBoxes.h"
#include "ui/skinnames/SelectMacroDialog.h"

namespace vornex {
namespace {

namespace editor = skinnames::macro_editor;
namespace select_dialog = skinnames::select_macro_dialog;

constexpr std::string_view kLibraryFilter = "Gaming Mouse Macro (*.ted)";

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void TFormSetup::SetUpMacroManager() {
    TSkin& skin = *skin_;
    skin.MakeToggle(editor::kDelayOnOff, -1);
    skin.MakeToggle(editor::kLoopOnOff, -1);
    skin.MakeToggles(editor::kDelayGroup, -1);
    skin.MakeToggle(editor::kRecord, -1);
    skin.SetButtonChecked(editor::kLoopOnOff, true);
    skin.SetButtonEnabled(editor::kLoopOnOff, false);
    skin.SetButtonVisible(editor::kName, false);
    skin.SetButtonVisible(editor::kSelect, true);
    skin.MakeToggles(editor::kRepeatGroup, 0);
    if (embedded_) skin.SetButtonsEnabled(editor::kRepeatGroup, false);
    PlaceOn(skinnames::macro_manager_dialog::kMacroList, macroList_);
    PlaceOn(editor::kKeySequence, &rows_.Active());
    if (embedded_) {
        skin.SetButtonEnabled(editor::kTimes, false);
    } else {
        PlaceOn(editor::kTimes, times_);
    }
    PlaceOn(editor::kFixedDelay, &FixedDelayBox());
    macroList_->setEnabled(true);
    SetRecording(false, false);
    SetEditorEnabled(true, false);
}

void TFormSetup::RebuildPopup(bool reload) {
    popup_.clear();
    if (mode_ == EditorMode::FireClick) {
        for (int choice = 0; choice < 3; ++choice) {
            QAction* item = popup_.addAction(FireButtonText(texts_, choice));
            item->setData(choice);
            item->setObjectName(QString::number(choice));
        }
    } else if (mode_ == EditorMode::MacroManager || mode_ == EditorMode::MacroSelect) {
        if (reload) Macros().LoadMacroLibrary(false);
        const MacroLibrary& library = Macros().Library();
        for (int slot = 0; slot < library.Count(); ++slot) {
            ButtonAssignment named = library.Slot(slot);
            TerminateMacroName(named);
            QAction* item = popup_.addAction(QString::fromStdU16String(MacroName(named)));
            item->setData(slot);
            item->setObjectName(QString::number(slot));
        }
    }
    PrepareDropDownMenu(popup_, popupSize_, [this](QAction* item) { PopupItemClicked(item); });
}

void TFormSetup::ShowMacroList() {
    const QSignalBlocker blocker(macroList_);
    const auto& names = Macros().MacroList();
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

void TFormSetup::SelectMacroIndex(int index) {
    MacroModel& macros = Macros();
    macros.SelectMacro(index);
    ShowMacroList();
    RefreshEditorDisplay(true);
    if (!skin_) return;
    const bool valid = macros.HasValidSelection();
    skin_->SetButtonEnabled(editor::kDelete, valid);
    EnableMacroSettings(valid);
    if (valid && !embedded_) skin_->SetButtonsEnabled(editor::kRepeatGroup, true);
    name_->setEnabled(true);
    twinName_->setEnabled(true);
    skin_->SetButtonEnabled(editor::kSelect, !macros.MacroList().empty());
    UpdateNewElement();
}

void TFormSetup::UpdateNewElement() {
    if (skin_) skin_->SetButtonEnabled(editor::kNew, Macros().CanAddMacro());
}

void TFormSetup::PopupItemClicked(QAction* item) {
    if (!item || !skin_) return;
    popupChoice_ = item->data().toInt();
    if (mode_ == EditorMode::FireClick) {
        skin_->SetButtonText(skinnames::fire_dialog::kWhat, item->text());
    } else if (mode_ == EditorMode::MacroManager || mode_ == EditorMode::MacroSelect) {
        skin_->SetButtonText(editor::kSelect, item->text());
        skin_->SetButtonText(select_dialog::kMacro, item->text());
        SelectMacroIndex(popupChoice_);
    }
    skin_->Flush(true);
}

void TFormSetup::DropPopup(TSkinButton& button) {
    TSkin* skin = skin_;
    PopupUnderButton(popup_, *skin, button, popupSize_);
    if (skin_ == skin) skin->ResetPointer();
}

void TFormSetup::HandleMacroElement(TSkinButton& button) {
    const std::string_view name = button.Name;
    MacroModel& macros = Macros();
    if (name == editor::kNew) {
        NewMacro();
    } else if (name == editor::kDelete) {
        DeleteMacro();
    } else if (name == editor::kRecord) {
        StartRecordClicked();
    } else if (name == editor::kDelayOnOff) {
        std::uint8_t& flags = macros.WorkingRecord().delayFlags;
        flags = static_cast<std::uint8_t>(button.Checked ? flags | kDelayOn : flags & ~kDelayOn);
    } else if (name == editor::kSelect) {
        DropPopup(button);
    } else if (name == editor::kImport) {
        ImportLibrary();
    } else if (name == editor::kExport) {
        ExportLibrary();
    } else if (IndexOfName(name, editor::kDelayGroup) >= 0) {
        SetDelayGroup(name, button.Checked);
    } else if (const int which = IndexOfName(name, editor::kRepeatGroup); which >= 0) {
        SetRepeatByte(which);
    }
}

void TFormSetup::HandleSelectElement(TSkinButton& button) {
    if (button.Name == select_dialog::kMacro) {
        DropPopup(button);
    } else if (const int which = IndexOfName(button.Name, select_dialog::kRepeat); which >= 0) {
        SetRepeatByte(which);
    }
}

void TFormSetup::SetRepeatByte(int which) {
    ButtonAssignment& record = Macros().WorkingRecord();
    SetRepeatMode(record, static_cast<RepeatMode>(static_cast<int>(RepeatMode::ByCount) + which));
}

void TFormSetup::SetDelayGroup(std::string_view element, bool checked) {
    std::uint8_t& flags = Macros().WorkingRecord().delayFlags;
    flags = static_cast<std::uint8_t>(flags & ~(kDelayOn | kDelayFixed));
    if (element == editor::kDelayRecorded && checked) flags |= kDelayOn;
    if (element == editor::kDelayNone && !checked) flags |= kDelayOn;
    if (element == editor::kDelayFixed) flags |= checked ? (kDelayOn | kDelayFixed) : kDelayOn;
    ShowDelayGroup();
}

void TFormSetup::ShowDelayGroup() {
    const std::uint8_t flags = Macros().WorkingRecord().delayFlags;
    skin_->SetButtonChecked(editor::kDelayRecorded,
                            (flags & kDelayOn) != 0 && (flags & kDelayFixed) == 0);
    skin_->SetButtonChecked(editor::kDelayNone, (flags & (kDelayOn | kDelayFixed)) == 0);
    skin_->SetButtonChecked(editor::kDelayFixed, (flags & kDelayFixed) != 0);
}

void TFormSetup::NewMacro() {
    const int index = Macros().AddMacro();
    if (index < 0) return;
    RebuildPopup(false);
    SelectMacroIndex(index);
    SetEditorEnabled(false, true);
    skin_->SetButtonVisible(editor::kSelect, false);
    QLineEdit& edit = NameEdit();
    edit.clear();
    PlaceOn(editor::kName, &edit);
    edit.setFocus();
}

void TFormSetup::DeleteMacro() {
    if (ShowSkinMessage(messageBox_, skinnames::message_box::kDeleteMacroWarnFile) !=
        kMessageConfirmed)
        return;
    MacroModel& macros = Macros();
    macros.DeleteMacro(macros.Selection());
    RebuildPopup(false);
    SelectMacroIndex(macros.Selection());
    UpdateNewElement();
}

bool TFormSetup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != name_ && watched != twinName_))
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
    NameKeyPressed(*static_cast<QLineEdit*>(watched), key);
    return true;
}

void TFormSetup::NameKeyPressed(QLineEdit& edit, int key) {
    MacroModel& macros = Macros();
    const std::u16string text = edit.text().toStdU16String();
    const int unnamed = macros.Selection();
    if (key != Qt::Key_Escape && !text.empty()) {
        if (const int existing = macros.FindMacroByName(text); existing >= 0) {
            macros.SelectMacro(existing);
            macros.DeleteMacro(unnamed);
        } else {
            macros.RenameMacro(unnamed, text);
        }
    } else {
        macros.DeleteMacro(unnamed);
    }
    RebuildPopup(false);
    SelectMacroIndex(macros.Selection());
    edit.hide();
    skin_->SetButtonVisible(editor::kSelect, true);
    SetEditorEnabled(true, true);
    skin_->PaintAll();
}

void TFormSetup::StartRecordClicked() {
    const MacroModel& macros = Macros();
    if (!recording_ &&
        (macros.MacroList().empty() || !macros.HasValidSelection() || NameEdit().isVisible())) {
        skin_->SetButtonChecked(editor::kRecord, false);
        ShowSkinMessage(messageBox_, skinnames::message_box::kMacroSetWarnFile);
        return;
    }
    insertPosition_ = -1;
    SetRecording(!recording_, true);
}

void TFormSetup::ImportLibrary() {
    QFileDialog dialog(embedded_ ? &mainForm_ : this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(FromView(kLibraryFilter));
    dialog.setDefaultSuffix(QStringLiteral("ted"));
    dialog.setDirectory(QString::fromStdString((core_.DataFolder() / "config").string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const std::filesystem::path path = dialog.selectedFiles().front().toStdString();
    MacroModel& macros = Macros();
    const LibraryCheck check = macros.ImportMacroLibrary(path);
    if (!check.Valid()) {
        // The macros held stay as they are; say why the file was not taken.
        QMessageBox::warning(embedded_ ? &mainForm_ : this, QString(),
                             QString::fromStdString(check.Describe()));
        return;
    }
    RebuildPopup(false);
    SelectMacroIndex(macros.Selection());
    UpdateNewElement();
    RefreshEditorDisplay(true);
}

void TFormSetup::ExportLibrary() {
    QFileDialog dialog(embedded_ ? &mainForm_ : this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(FromView(kLibraryFilter));
    dialog.setDefaultSuffix(QStringLiteral("ted"));
    dialog.setDirectory(QString::fromStdString((core_.DataFolder() / "config").string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const std::filesystem::path path = dialog.selectedFiles().front().toStdString();
    if (!Macros().ExportMacroLibrary(path)) {
        QMessageBox::warning(embedded_ ? &mainForm_ : this, QString(),
                             QStringLiteral("The macros could not be written to %1.")
                                 .arg(QString::fromStdString(path.string())));
    }
}

void TFormSetup::CancelEmbedded() {
    MacroModel& macros = Macros();
    const int found = macros.FindMacroByName(MacroName(macros.WorkingRecord()));
    macros.LoadMacroLibrary(true);
    RebuildPopup(false);
    SelectMacroIndex(found < 0 ? 0 : found);
}

void TFormSetup::RefreshMacroDisplay(bool full) {
    const ButtonAssignment& record = Macros().WorkingRecord();
    rows_.RebuildSequenceRows(record.action.events);
    if (!full || !skin_) return;
    const ButtonAssignment shown = record;  // setting the boxes may write the fixed delay
    times_->SetValue(shown.repeatCount == 0 ? 1 : shown.repeatCount);
    fixedDelay_->SetValue(shown.fixedDelay.Get());
    const QString name = QString::fromStdU16String(MacroName(shown));
    name_->setText(name);
    twinTimes_->setText(times_->text());
    twinFixedDelay_->setText(fixedDelay_->text());
    twinName_->setText(name);
    skin_->SetButtonText(editor::kSelect, name);
    skin_->SetButtonText(select_dialog::kMacro, name);
    skin_->SetButtonChecked(editor::kDelayOnOff, (shown.delayFlags & kDelayOn) != 0);
    const std::uint8_t repeat[] = {shown.repeatByCount, shown.repeatUntilPressedAgain,
                                   shown.repeatUntilReleased};
    for (std::size_t i = 0; i < 3; ++i) {
        skin_->SetButtonChecked(select_dialog::kRepeat[i], repeat[i] != 0);
        if (!embedded_) skin_->SetButtonChecked(editor::kRepeatGroup[i], repeat[i] != 0);
    }
    ShowDelayGroup();
}

bool TFormSetup::CommitMacro(bool save) {
    MacroModel& macros = Macros();
    const bool stored = rows_.Count() <= kMaxSequenceRows && macros.CommitSequence(rows_.Entries());
    if (mode_ == EditorMode::MacroManager && save) macros.SaveMacroLibrary();
    return stored;
}

}  // namespace vornex
