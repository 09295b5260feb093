/*
 * Runs the file dialogs for loading and saving the selected profile and hands the chosen path to
 * the profile model. Both directions share one dialog helper, whose empty path means there is
 * nothing to do. Only a failed import or export opens a message box; success is silent here.
 */
#include "ui/window/ProfileFileDialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <filesystem>
#include <string_view>

#include "core/AppCore.h"

namespace vornex {
namespace {

constexpr std::string_view kProfileFileFilter = "Gaming Mouse Profile (*.pro)";

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The file to load or save; empty when cancelled.
std::filesystem::path AskProfileFile(QWidget& parent, AppCore& core, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(&parent);
    dialog.setAcceptMode(mode);
    // Only loading insists on an existing file; saving must accept a new name.
    if (mode == QFileDialog::AcceptOpen) dialog.setFileMode(QFileDialog::ExistingFile);
    // Passing data() alone works because the view covers a whole string literal, which ends in a
    // null character.
    dialog.setNameFilter(QString::fromUtf8(kProfileFileFilter.data()));
    // Added by Qt when the typed name has no suffix, so "fast" becomes "fast.pro".
    dialog.setDefaultSuffix(QStringLiteral("pro"));
    dialog.setDirectory(PathText(core.Files().ConfigFolder()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

void LoadProfileFile(QWidget& parent, AppCore& core) {
    const std::filesystem::path path = AskProfileFile(parent, core, QFileDialog::AcceptOpen);
    // Cancelling is not a failure, so it ends without a message.
    if (path.empty()) return;
    const RecordFileStatus imported = core.Profiles().ImportIntoSelected(path);
    if (imported) return;
    // The profile stays as it was; say why, so the user does not take it as loaded.
    QMessageBox::warning(&parent, QString(),
                         QStringLiteral("%1: %2").arg(PathText(path.filename()),
                                                      QString::fromStdString(imported.Reason())));
}

void SaveProfileFile(QWidget& parent, AppCore& core) {
    const std::filesystem::path path = AskProfileFile(parent, core, QFileDialog::AcceptSave);
    if (path.empty()) return;
    // The reason is shown with the full path, where loading gives just the file name.
    if (const Status exported = core.Profiles().ExportSelected(path); !exported) {
        QMessageBox::warning(&parent, QString(),
                             QStringLiteral("%1: %2").arg(
                                 PathText(path), QString::fromStdString(exported.Reason())));
    }
}

}  // namespace vornex
