#include "app/shell/MainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <string>
#include <vector>

#include "core/AppCore.h"
#include "device/ReceiverIdentity.h"
#include "languages/SystemLanguage.h"
#include "platform/instance/InstanceClient.h"
#include "platform/instance/InstanceLock.h"
#include "platform/instance/InstanceServer.h"
#include "skin/SkinMessage.h"
#include "ui/dialogs/ProfileEditor.h"
#include "ui/window/MainWindow.h"

namespace vornex {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<std::string> InstalledFontFamilies() {
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families())
        families.push_back(family.toStdString());
    return families;
}

}  // namespace

MainForm::MainForm(std::unique_ptr<AppCore> core, ShellOptions options)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      core_(std::move(core)),
      options_(std::move(options)),
      skinsFolder_(options_.programFolder / "skins"),
      texts_(ChooseTables(core_->Language(), SystemLanguageId())) {
    setAttribute(Qt::WA_QuitOnClose, false);
    showOnConnect_ = options_.mode != StartMode::Hide;
    startupComplete_ = RunStartup();
    if (startupComplete_) FinishStartup();
}

MainForm::~MainForm() {
    // FormDestroy: the mouse must not stay at the temporary report rate.
    core_->Shutdown();
    if (window_) window_->LeaveAllPages();
    window_.reset();
    server_.reset();
    if (lock_) lock_->Unlock();
}

// The start-up sequence: true when the program goes on running.
bool MainForm::RunStartup() {
    setWindowTitle(QString());
    if (!ClaimInstance()) return false;
    if (options_.mode == StartMode::Destroy) return false;

    ApplyFont();
    LoadProfiles();
    messageBox_ = std::make_unique<SkinMessageBox>(this, skinsFolder_);
    window_ = std::make_unique<MainWindow>(
        *this, WindowServices{*core_, texts_, skinsFolder_, *messageBox_,
                              [this](bool edit) { ShowProfileEditor(edit); }});
    if (const Status built = window_->BuildMainWindow(); !built) {
        qWarning().noquote() << "The skins could not be made:" << FromUtf8(built.Reason());
        window_.reset();
        QMessageBox::warning(nullptr, QString(), QStringLiteral("No Skin Files!!"));
        return false;
    }
    setWindowTitle(QString::fromUtf8(kProgramTitle));
    if (!isVisible()) window_->ReleasePictures();
    CentreOnScreen();
    tray_.ApplyCaptions(texts_);
    return true;
}

// Takes the single-instance lock, or passes the request of this start on to
// the running instance. False when this start ends.
bool MainForm::ClaimInstance() {
    QString folder = options_.instanceFolder;
    if (folder.isEmpty()) {
        Result<QString> runtime = InstanceFolder();
        if (!runtime) {
            // Without a private folder there is no safe lock: run unguarded.
            qWarning().noquote() << "No single-instance folder:" << FromUtf8(runtime.Reason());
            return true;
        }
        folder = runtime.Value();
    }
    lock_ = std::make_unique<InstanceLock>(folder);
    const Result<LockOutcome> locked = lock_->TryLock();
    if (!locked) {
        lock_.reset();
        ShowStartError(FromUtf8(locked.Reason()));
        return false;
    }
    if (locked.Value() == LockOutcome::kHeldByRunningInstance) {
        lock_.reset();
        SignalRunningInstance(folder, options_.mode == StartMode::Destroy);
        return false;
    }
    server_ = std::make_unique<InstanceServer>(folder);
    return true;
}

// A start that cannot go on: the log and an error box say why.
void MainForm::ShowStartError(const QString& message) {
    qWarning().noquote() << message;
    QMessageBox::critical(nullptr, QString::fromUtf8(kProgramTitle), message);
    exitCode_ = 1;
}

void MainForm::FinishStartup() {
    const QIcon online = tray_.LoadIcons(options_.programFolder);
    if (!online.isNull()) QApplication::setWindowIcon(online);
    tray_.Show();
    connect(&tray_, &TrayIndicator::configRequested, this,
            [this] { ShowConfigWindow(true, false); });
    connect(&tray_, &TrayIndicator::exitRequested, this, &MainForm::ExitClick);
    ConnectCore();
    UpdateConnectionIndicator();
    if (server_) {
        connect(server_.get(), &InstanceServer::closeRequested, this, &MainForm::ExitClick);
        connect(server_.get(), &InstanceServer::showRequested, this,
                [this] { ShowConfigWindow(true, false); });
        if (const Status listening = server_->StartListening(); !listening) {
            qWarning().noquote() << "A second start cannot reach this one:"
                                 << FromUtf8(listening.Reason());
        }
    }
    core_->StartDeviceLink();
}

void MainForm::ConnectCore() {
    AppCore* core = core_.get();
    connect(core, &AppCore::receiverConnected, this, &MainForm::OnReceiverConnected);
    connect(core, &AppCore::receiverRemoved, this, &MainForm::OnReceiverRemoved);
    connect(core, &AppCore::busyChanged, this, [this](bool busy) { SetUiEnabled(!busy); });
    connect(core, &AppCore::downloadFinished, this, &MainForm::OnDownloadFinished);
    connect(core, &AppCore::batteryLevelChanged, this, &MainForm::OnBatteryLevel);
    connect(core, &AppCore::settingsWriteFailed, this, &MainForm::OnSettingsWriteFailed);
}

// The interface font: the current table's, or the system table's when only
// that one is installed; the skins made later take it from this form.
void MainForm::ApplyFont() {
    if (QCoreApplication::closingDown()) return;
    const std::vector<std::string> installed = InstalledFontFamilies();
    const QString family =
        FromUtf8(ChooseInterfaceFont(texts_.WantedFont(), texts_.FallbackFont(), installed));
    QFont font = this->font();
    font.setFamily(family);
    setFont(font);
    if (window_) window_->SetFontFamily(family);
}

void MainForm::CentreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void MainForm::LoadProfiles() {
    if (const Status loaded = core_->LoadProfiles(); !loaded) {
        OnSettingsWriteFailed(FromUtf8(loaded.Reason()));
    }
}

void MainForm::UpdateConnectionIndicator() {
    const bool connected = core_->Connected();
    tray_.ShowTrayIcon(connected);
    tray_.SetConfigEnabled(connected);
    if (connected) {
        const std::uint16_t version =
            core_->Link().ConnectedDevice()->Info().attributes.versionNumber;
        if (window_)
            window_->SetFirmwareVersion(QString::fromStdString(FirmwareVersionText(version)));
    } else {
        hide();
    }
}

void MainForm::ShowConfigWindow(bool show, bool reload) {
    if (!window_) return;
    window_->ResetAllPointers();
    if (core_->Connected()) {
        if (reload || !isVisible()) {
            LoadProfiles();  // the pages follow the loaded profiles
            window_->SelectProfile(core_->Profiles().SelectedIndex());
            window_->SelectPage(window_->CurrentPage());
        }
        if (show) ForceToForeground();
    }
    window_->ResetAllPointers();
}

void MainForm::ForceToForeground() {
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void MainForm::SetUiEnabled(bool enabled) {
    tray_.SetEnabled(enabled);
    if (enabled) {
        unsetCursor();
    } else {
        setCursor(Qt::WaitCursor);
    }
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->setEnabled(enabled);
    }
    if (window_) window_->ResetAllPointers();
}

void MainForm::ExitClick() {
    exitMark_ = true;
    close();
}

// FormClose: hides to the tray unless the exit mark is set.
void MainForm::closeEvent(QCloseEvent* event) {
    if (window_) window_->LeaveAllPages();
    CloseDialogs();
    if (exitMark_) {
        event->accept();
        // A download in progress stops at its next wait; the destroy path still
        // sends the held-back report-rate command.
        core_->Link().SetTerminating(true);
        // exit(), not quit(): this may run before the event loop or inside a
        // download's wait, where quit() would be ignored.
        QCoreApplication::exit(0);
        return;
    }
    core_->Link().Battery().ForgetLastShown();
    hide();
    event->ignore();
}

void MainForm::showEvent(QShowEvent* event) {
    // Minimising and restoring keep the window and its pictures.
    if (!event->spontaneous() && window_) window_->RestorePictures();
    QWidget::showEvent(event);
}

void MainForm::hideEvent(QHideEvent* event) {
    if (!event->spontaneous() && window_) window_->ReleasePictures();
    QWidget::hideEvent(event);
}

void MainForm::CloseDialogs() {
    for (QDialog* dialog : findChildren<QDialog*>()) {
        if (dialog->isVisible()) dialog->reject();
    }
}

void MainForm::OnReceiverConnected(bool firstConnection) {
    UpdateConnectionIndicator();
    // The first arrival consumes the flag, also when its download lost the
    // receiver and this is a later connection.
    const bool show = showOnConnect_ && firstConnection;
    showOnConnect_ = false;
    ShowConfigWindow(show, true);
}

void MainForm::OnReceiverRemoved() {
    UpdateConnectionIndicator();
    close();
}

void MainForm::OnDownloadFinished(const DownloadResult& result) {
    if (result.failed)
        qInfo().noquote() << "Download stopped:" << FromUtf8(Describe(*result.failed));
    if (!result.saveError.empty()) {
        OnSettingsWriteFailed(
            QStringLiteral("The profiles could not be saved: %1").arg(FromUtf8(result.saveError)));
    }
}

void MainForm::OnSettingsWriteFailed(const QString& message) {
    // Not modal: this may come from inside a device event.
    auto* box = new QMessageBox(QMessageBox::Critical, QString::fromUtf8(kProgramTitle), message,
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainForm::OnBatteryLevel(int percent) {
    tray_.SetBatteryPercent(percent);
    if (window_) window_->SetBatteryPercent(percent);
}

void MainForm::ShowProfileEditor(bool edit) {
    ProfileModel& profiles = core_->Profiles();
    ProfileRecord edited = profiles.Selected();
    EditSelectedProfile(*this, skinsFolder_, edited, edit);
    profiles.SetDetails(edited);
}

}  // namespace vornex
