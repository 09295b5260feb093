/*
 * Asks for a library file and passes its path to the macro model for import or export. A cancelled
 * dialog gives an empty path, which ends either action without a message, while a failure is shown
 * with its reason.
 */
#include "ui/macros/MacroLibraryDialog.h"

#include <QFileDialog>
#include <QMessageBox>

#include "macros/MacroModel.h"

namespace vornex {
namespace {

// The ".ted" file to import or export; empty when cancelled.
std::filesystem::path AskLibraryFile(QWidget& parent, const std::filesystem::path& folder,
                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(&parent);
    dialog.setAcceptMode(mode);
    // Import needs a file that is there; export may name a new one.
    if (mode == QFileDialog::AcceptOpen) dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Gaming Mouse Macro (*.ted)"));
    // A name typed without an extension gets this one: "mine" becomes "mine.ted".
    dialog.setDefaultSuffix(QStringLiteral("ted"));
    dialog.setDirectory(QString::fromStdString(folder.string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

// False covers both a cancelled dialog and a refused file, so a caller refreshes its display only
// on true.
bool ImportLibraryFile(QWidget& parent, MacroModel& macros, const std::filesystem::path& folder) {
    const std::filesystem::path path = AskLibraryFile(parent, folder, QFileDialog::AcceptOpen);
    if (path.empty()) return false;
    const LibraryCheck check = macros.ImportMacroLibrary(path);
    if (check) return true;
    // The macros held stay as they are; say why the file was not taken.
    QMessageBox::warning(&parent, QString(), QString::fromStdString(check.Reason()));
    return false;
}

void ExportLibraryFile(QWidget& parent, MacroModel& macros, const std::filesystem::path& folder) {
    const std::filesystem::path path = AskLibraryFile(parent, folder, QFileDialog::AcceptSave);
    if (path.empty()) return;
    if (const Status written = macros.ExportMacroLibrary(path); !written)
        WarnLibraryNotWritten(parent, path, written);
}

// Shared by export and by the macro manager's own save, so the message names the path that failed.
void WarnLibraryNotWritten(QWidget& parent, const std::filesystem::path& path,
                           const Status& written) {
    QMessageBox::warning(
        &parent, QString(),
        QStringLiteral("The macros could not be written to %1: %2.")
            .arg(QString::fromStdString(path.string()), QString::fromStdString(written.Reason())));
}

}  // namespace vornex
