/*
 * Shows failures, the running-without-tray notices and low-battery warnings without blocking the
 * caller. Error boxes are tracked by kind so that repeated failures share one box. The notifiers
 * are made at first need and then kept for later notices.
 */
#include "app/shell/Notices.h"

#include <QDebug>
#include <QMessageBox>

#include "app/shell/TrayIndicator.h"
#include "languages/AddedTexts.h"
#include "ui/skinnames/MessageBoxes.h"

namespace vornex {

Notices::Notices(std::filesystem::path programFolder, Language language,
                 std::function<QWidget*()> boxParent)
    : programFolder_(std::move(programFolder)),
      language_(language),
      boxParent_(std::move(boxParent)) {}

Notices::~Notices() = default;

void Notices::Failure(FailureKind kind, const QString& message) {
    // A kind's first failure creates a null entry here. Closing a box deletes it, which clears the
    // QPointer, so the next failure opens a new box.
    QPointer<QMessageBox>& open = openBoxes_[kind];
    if (open) {
        // Whole lines are compared: with "Disk full" on screen, a second "Disk full" is dropped
        // without a log entry, while "Disk" is added as a new line.
        if (open->text().split(u'\n').contains(message)) return;
        qWarning().noquote() << message;
        open->setText(open->text() + u'\n' + message);
        return;
    }
    qWarning().noquote() << message;
    // The parent is asked for at each new box, since the window may have changed or gone.
    auto* box = new QMessageBox(QMessageBox::Critical, QString::fromUtf8(kProgramTitle), message,
                                QMessageBox::Ok, boxParent_());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    open = box;
}

void Notices::WindowHiddenWithoutTray() {
    if (noTrayNoticeGiven_) return;
    noTrayNoticeGiven_ = true;
    const QString title = QString::fromUtf8(kProgramTitle);
    const std::string_view words = AddedTextIn(
        language_,
        "%1 keeps running: this desktop shows no tray icon for it. To open its window again, "
        "start it again from the applications menu.");
    const QString text =
        QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size())).arg(title);
    // Not modal: this comes from inside the window's close.
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
    // The box has no parent to delete it, so it must delete itself on closing.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void Notices::RunningUnseen(const std::filesystem::path& skinsFolder) {
    const QString title = QString::fromUtf8(kProgramTitle);
    if (!runningNotifier_) {
        runningNotifier_ =
            std::make_unique<DesktopNotifier>(QDBusConnection::sessionBus(), title, IconFile());
    }
    const std::string_view words = AddedTextIn(
        language_, "%1 is running: its window opens when the mouse's receiver is plugged in.");
    const QString text =
        QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size())).arg(title);
    // The folder is captured by copy, as the callback may run after this call has returned. The
    // skinned box is built only if the callback runs, and is reused after that.
    runningNotifier_->Notify(text, 1, [this, skinsFolder] {
        if (!noticeBox_) noticeBox_ = std::make_unique<SkinMessageBox>(nullptr, skinsFolder);
        ShowSkinNotice(*noticeBox_, skinnames::message_box::kRunningNoteFile);
    });
}

QString Notices::IconFile() const {
    return QString::fromStdString((programFolder_ / "Icon.ico").string());
}

void Notices::BatteryLevel(int percent) {
    // An empty result means this reading calls for no notice, so the notifier is not built until
    // the first one that does.
    const std::optional<int> low = lowBattery_.Reading(percent);
    if (!low) return;
    if (!batteryNotifier_) {
        batteryNotifier_ = std::make_unique<BatteryNotifier>(
            QDBusConnection::sessionBus(), QString::fromUtf8(kProgramTitle), IconFile(), language_);
    }
    batteryNotifier_->Notify(*low);
}

}  // namespace vornex
