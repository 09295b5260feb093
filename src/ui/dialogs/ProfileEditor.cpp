/*
 * Runs the dialog that edits a profile's name and game path. EditSelectedProfile takes both out of
 * the record and calls ShowProfileEditor, which builds the skin, lays the two edit boxes over it
 * and blocks in exec. Skin buttons, Enter and other ways of closing all end in done with one of
 * the two result codes. On OK the texts are read back from the boxes, which outlive the skin, and
 * written to the record.
 */
#include "ui/dialogs/ProfileEditor.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSortFilterProxyModel>

#include "profiles/ProfileRecord.h"
#include "skin/Skin.h"
#include "ui/shared/PlaceControl.h"
#include "ui/skinnames/ProfileDialog.h"

namespace vornex {
namespace {

namespace names = skinnames::profile_dialog;

#ifdef Q_OS_WIN
const QString kProgramsFilter = QStringLiteral("Programs (*.exe)");
#else
// Programs here carry no extension, and a game's .exe run through a Windows
// compatibility layer has no execute bit: the filter matches every name (the
// last parentheses, hidden in the list of filters) and the proxy keeps both.
const QString kProgramsFilter = QStringLiteral("Programs and Windows programs (*.exe) (*)");
#endif
const QString kAllFilesFilter = QStringLiteral("All files (*)");

// Hides the files that are neither programs nor Windows programs while the
// "Programs" filter is chosen.
class ProgramsOnly : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Rows already listed were judged under the old setting, so a change has to invalidate the
    // filter; an unchanged setting skips that work.
    void SetActive(bool active) {
        if (active == active_) return;
        active_ = active;
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // The test needs file details that only a QFileSystemModel gives, so with another source
        // model nothing is hidden.
        if (!active_ || !files) return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // Folders stay, or the user could not browse into them. The suffix is what follows the
        // last dot, so "game.v2.EXE" is kept even without an execute bit.
        return info.isDir() || info.isExecutable() ||
               info.suffix().compare(QStringLiteral("exe"), Qt::CaseInsensitive) == 0;
    }

  private:
    bool active_ = true;
};

QString Utf16Text(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Passes the length explicitly, counted in UTF-16 units, so a character outside the basic plane
// counts as two.
std::u16string Utf16Of(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The limit counts UTF-16 units, as the record's fields do, and also cuts text set from code. The
// box starts hidden and is shown only once the skin gives it a place.
QLineEdit* MakeEdit(QWidget* parent, std::size_t maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(static_cast<int>(maxLength));
    edit->setFrame(false);
    edit->hide();
    return edit;
}

}  // namespace

ProfileEditor::ProfileEditor(QWidget* mainForm, std::filesystem::path skinsFolder)
    : QDialog(mainForm, Qt::Dialog | Qt::FramelessWindowHint),
      mainForm_(mainForm),
      skinsFolder_(std::move(skinsFolder)),
      nameEdit_(MakeEdit(this, ProfileRecord::kNameUnits)),
      pathEdit_(MakeEdit(this, ProfileRecord::kPathUnits)) {
    setModal(true);
}

// Defined here because destroying skin_ needs the complete Skin type, which the header only
// declares.
ProfileEditor::~ProfileEditor() = default;

// QDialog calls this for Escape and for closing the window. Its own code for rejection is 0, so
// the dialog's cancel code is passed instead.
void ProfileEditor::reject() {
    done(kProfileEditorCancel);
}

int ProfileEditor::ShowProfileEditor(std::string_view skinFile, const std::optional<QString>& name,
                                     const std::optional<QString>& path) {
    // A call made while the dialog is up must return before the reset below, which would destroy
    // the skin on show.
    if (isVisible()) return kProfileEditorCancel;
    skin_.reset();
    auto made = CreateSkin(
        skinsFolder_, skinFile, this,
        [this](Skin* skin, SkinElement* button) { ProfileEditorHandler(skin, button); }, 0, 0);
    if (!made) {
        qWarning("profile editor not shown: %s", made.Reason().c_str());
        return kProfileEditorCancel;
    }
    skin_ = std::move(made).Value();
    if (mainForm_) {
        QFont font = this->font();
        font.setFamily(mainForm_->font().family());
        setFont(font);  // the boxes inherit it
        skin_->SetFontFamily(font.family());
        const QRect bounds = mainForm_->frameGeometry();
        // QRect::right() is the last pixel inside, so one is added to get the edge beyond it: left
        // 100 and width 800 give 899, passed as 900.
        skin_->PlaceWindow(bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1,
                           kWhite);
    } else {
        // The QPointer is null when no main window was given or it has been destroyed since.
        skin_->PlaceWindow(0, 0, 0, 0, kWhite);
    }
    PlaceControl(skin_.get(), names::kProfileName, nameEdit_, kElementColor, kElementColor);
    PlaceControl(skin_.get(), names::kGamePath, pathEdit_, kElementColor, kElementColor);
    // The elements of these names lend their places to the edit boxes, so they are hidden once the
    // boxes are placed.
    skin_->SetButtonVisible(names::kProfileName, false);
    skin_->SetButtonVisible(names::kGamePath, false);
    nameEdit_->setText(name.value_or(QString()));
    pathEdit_->setText(path.value_or(QString()));
    // Whatever else exec returns, such as QDialog's 0, becomes cancel.
    const int result = exec() == kProfileEditorOk ? kProfileEditorOk : kProfileEditorCancel;
    // The skin goes only after exec has returned. A button's handler runs while the skin is in
    // use, and done merely ends the loop, so destroying the skin there would pull it from under
    // its own call.
    skin_.reset();
    return result;
}

void ProfileEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A box that the skin gave no place is still hidden and cannot take the focus.
    if (nameEdit_->isVisible() && nameEdit_->isEnabled()) {
        nameEdit_->setFocus(Qt::OtherFocusReason);
        nameEdit_->selectAll();
    }
}

void ProfileEditor::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, so that one is masked out; Ctrl+Enter and
    // the like go on to QDialog.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && skin_) {
        done(kProfileEditorOk);
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProfileEditor::ProfileEditorHandler(Skin* /*skin*/, SkinElement* button) {
    const std::string_view name = button->Name;
    if (name == names::kBrowse) {
        ChooseExecutable();
    } else if (name == names::kOk) {
        done(kProfileEditorOk);
    } else if (name == names::kCancel || name == names::kExit) {
        done(kProfileEditorCancel);
    }
}

// Starts from the path in the box, if there is one: "/games/a/run" opens "/games/a" with "run"
// selected. The choice goes only into the box, and a cancelled dialog leaves the box as it was.
void ProfileEditor::ChooseExecutable() {
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // the proxy needs Qt's own dialog
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Owned by the file dialog and destroyed with it. It starts active, which fits the programs
    // filter standing first in the list.
    auto* programs = new ProgramsOnly(&dialog);
    dialog.setProxyModel(programs);
    dialog.setNameFilters({kProgramsFilter, kAllFilesFilter});
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, programs,
        [programs](const QString& filter) { programs->SetActive(filter == kProgramsFilter); });
    const QString current = pathEdit_->text();
    if (!current.isEmpty()) {
        const QFileInfo info(current);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    pathEdit_->setText(QFileInfo(dialog.selectedFiles().front()).absoluteFilePath());
}

void EditSelectedProfile(QWidget& mainForm, const std::filesystem::path& skinsFolder,
                         ProfileRecord& record, bool edit) {
    // A hand-made file may have overwritten the terminators.
    record.name[2 * ProfileRecord::kNameUnits] = record.name[2 * ProfileRecord::kNameUnits + 1] = 0;
    // A unit takes two bytes, so after 10 units the terminator would fill bytes 20 and 21. Both
    // fields are terminated before their texts are read below.
    record.gamePath[2 * ProfileRecord::kPathUnits] =
        record.gamePath[2 * ProfileRecord::kPathUnits + 1] = 0;
    std::optional<QString> name;
    std::optional<QString> path;
    if (edit) {
        name = Utf16Text(ProfileName(record));
        path = Utf16Text(GamePath(record));
    }
    ProfileEditor form(&mainForm, skinsFolder);
    // On cancel, or when the skin cannot be made, the name and path in the record stay as they
    // were.
    if (form.ShowProfileEditor(names::kFile, name, path) != kProfileEditorOk) return;
    SetProfileName(record, Utf16Of(form.NameEdit()->text()));
    SetGamePath(record, Utf16Of(form.PathEdit()->text()));
}

}  // namespace vornex
