#include "app/shell/Shell.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "app/shell/BusWiring.h"
#include "app/shell/GameWiring.h"
#include "bus/UtilityBus.h"
#include "core/AppCore.h"
#include "device/ReceiverIdentity.h"
#include "languages/SkinSets.h"
#include "languages/SystemLanguage.h"
#include "platform/instance/InstanceClient.h"
#include "platform/instance/InstanceLock.h"
#include "platform/instance/InstanceServer.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/window/MainWindow.h"

namespace vornex {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Shell::Shell(std::unique_ptr<AppCore> core, ShellOptions options)
    : core_(std::move(core)),
      options_(std::move(options)),
      texts_(ChooseTables(core_->Language(), SystemLanguageId())),
      skinsFolder_(SkinSetFolder(options_.programFolder / "skins", texts_.Current(),
                                 skinnames::main_skin::kFile)),
      notices_(options_.programFolder, texts_.Current(), [this] { return BoxParent(); }) {
    showOnConnect_ = options_.mode != StartMode::Hide;
    QObject::connect(core_.get(), &AppCore::fileNotTaken, &follower_, [this](const QString& text) {
        if (startupComplete_) notices_.Failure(Notices::FailureKind::FileNotTaken, text);
    });
    startupComplete_ = RunStartup();
    if (startupComplete_) FinishStartup();
}

Shell::~Shell() {
    // The mouse must not stay at the temporary report rate.
    core_->Shutdown();
    if (window_) window_->LeaveAllPages();
    bus_.reset();
    games_.reset();
    window_.reset();
    server_.reset();
    if (dataLock_) dataLock_->Unlock();
    if (lock_) lock_->Unlock();
}

// The start-up sequence: true when the program goes on running.
bool Shell::RunStartup() {
    if (!ClaimInstance()) return false;
    if (options_.mode == StartMode::Destroy) return false;

    window_ = std::make_unique<MainWindow>(*core_, texts_, skinsFolder_);
    LoadProfiles();
    if (const Status built = window_->BuildMainWindow(); !built) {
        qWarning().noquote() << "The skins could not be made:" << FromUtf8(built.Reason());
        window_.reset();
        QMessageBox::warning(nullptr, QString(), QStringLiteral("No Skin Files!!"));
        return false;
    }
    window_->setWindowTitle(QString::fromUtf8(kProgramTitle));
    window_->CentreOnScreen();
    tray_.ApplyCaptions(texts_);
    return true;
}

// Takes the single-instance lock, or passes the request of this start on to
// the running instance. False when this start ends.
bool Shell::ClaimInstance() {
    QString folder = options_.instanceFolder;
    if (folder.isEmpty()) {
        Result<QString> runtime = InstanceFolder();
        if (!runtime) {
            // Without a private folder there is no safe lock, and two instances would
            // both write the mouse and the files.
            ShowStartError(QStringLiteral("%1 cannot make sure it runs only once: %2. Set "
                                          "XDG_RUNTIME_DIR to a folder of your own, or remove "
                                          "that folder, and start it again.")
                               .arg(QString::fromUtf8(kProgramTitle), FromUtf8(runtime.Reason())));
            return false;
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
        if (const Status delivered =
                SignalRunningInstance(folder, options_.mode == StartMode::Destroy);
            !delivered) {
            qWarning().noquote() << "The running instance was not reached:"
                                 << FromUtf8(delivered.Reason());
            exitCode_ = 1;
        }
        return false;
    }
    server_ = std::make_unique<InstanceServer>(folder);
    // Ours alone now: what our own saves left half done can go.
    HoldDataFolder();
    core_->RemoveWriteLeftovers();
    return true;
}

// Tells the tools that the data files are written by this instance.
void Shell::HoldDataFolder() {
    dataLock_ =
        std::make_unique<InstanceLock>(InstanceLock::File{DataFolderLockPath(core_->DataFolder())});
    const Result<LockOutcome> held = dataLock_->TryLock();
    if (held && held.Value() == LockOutcome::kLocked) return;
    // A tool writing for a moment, or a folder that takes no lock: this instance goes on.
    qWarning().noquote() << "The data folder is not held for this instance:"
                         << (held ? QStringLiteral("a tool is writing it")
                                  : FromUtf8(held.Reason()));
    dataLock_.reset();
}

// A start that cannot go on: the log and an error box say why.
void Shell::ShowStartError(const QString& message) {
    qWarning().noquote() << message;
    QMessageBox::critical(nullptr, QString::fromUtf8(kProgramTitle), message);
    exitCode_ = 1;
}

void Shell::FinishStartup() {
    const QIcon online = tray_.LoadIcons(options_.programFolder);
    if (!online.isNull()) QApplication::setWindowIcon(online);
    tray_.Show();
    QObject::connect(&tray_, &TrayIndicator::configRequested, &follower_,
                     [this] { ShowConfigWindow(true, false); });
    QObject::connect(&tray_, &TrayIndicator::exitRequested, &follower_, [this] { ExitClick(); });
    QObject::connect(window_.get(), &MainWindow::hiddenByClose, &follower_,
                     [this] { OnWindowHidden(); });
    ConnectCore();
    UpdateConnectionIndicator();
    OfferGameProfiles();
    if (server_) {
        QObject::connect(server_.get(), &InstanceServer::closeRequested, &follower_,
                         [this] { ExitClick(); });
        QObject::connect(server_.get(), &InstanceServer::showRequested, &follower_, [this] {
            ShowConfigWindow(true, false);
            SayRunningIfUnseen();
        });
        if (const Status listening = server_->StartListening(); !listening) {
            qWarning().noquote() << "A second start cannot reach this one:"
                                 << FromUtf8(listening.Reason());
        }
    }
    bus_ = OfferOnBus(*this, *games_, options_.busName);
    core_->StartDeviceLink();
    // The logon start asked for nothing on screen. Asked once the controller's
    // first scan (queued at its making) has run: a receiver already plugged in
    // is connected by then.
    if (options_.mode != StartMode::Hide)
        QTimer::singleShot(0, &follower_, [this] { SayRunningIfUnseen(); });
}

// Without a tray and without the mouse nothing on screen shows that the
// utility runs: a start and each second start say so.
void Shell::SayRunningIfUnseen() {
    if (core_->Connected() || options_.trayAvailable()) return;
    notices_.RunningUnseen(skinsFolder_);
}

void Shell::OfferGameProfiles() {
    games_ = std::make_unique<GameWiring>(*core_, tray_, [this](const QString& reason) {
        notices_.Failure(
            Notices::FailureKind::SettingsWrite,
            FromUtf8(texts_.Added("The game profiles setting could not be saved: %1")).arg(reason));
    });
    QObject::connect(games_.get(), &GameWiring::changed, &follower_, [this] {
        if (bus_) bus_->StateChanged();
    });
}

void Shell::ConnectCore() {
    AppCore* core = core_.get();
    QObject::connect(core, &AppCore::receiverConnected, &follower_,
                     [this](bool first) { OnReceiverConnected(first); });
    QObject::connect(core, &AppCore::receiverRemoved, &follower_, [this] { OnReceiverRemoved(); });
    QObject::connect(core, &AppCore::busyChanged, &follower_,
                     [this](bool busy) { SetUiEnabled(!busy); });
    QObject::connect(core, &AppCore::downloadFinished, &follower_,
                     [this](const DownloadResult& result) { OnDownloadFinished(result); });
    QObject::connect(core, &AppCore::batteryLevelChanged, &follower_,
                     [this](int percent) { OnBatteryLevel(percent); });
    QObject::connect(core, &AppCore::settingsWriteFailed, &follower_,
                     [this](const QString& message) {
                         notices_.Failure(Notices::FailureKind::SettingsWrite, message);
                     });
}

// An error box shows in the window's font, also before the window was first shown.
QWidget* Shell::BoxParent() {
    if (window_) window_->ApplyInterfaceFont();
    return window_.get();
}

void Shell::LoadProfiles() {
    // What was not taken is told once, by fileNotTaken; each load says it all again.
    (void)core_->LoadProfiles();
}

void Shell::UpdateConnectionIndicator() {
    const bool connected = core_->Connected();
    tray_.ShowTrayIcon(connected);
    tray_.SetConfigEnabled(connected);
    if (connected) {
        if (window_) window_->SetFirmwareVersion(QString::fromStdString(core_->FirmwareVersion()));
    } else if (window_) {
        window_->hide();
    }
}

void Shell::ShowConfigWindow(bool show, bool reload) {
    if (!window_) return;
    window_->ResetAllPointers();
    if (core_->Connected()) {
        if (reload || !window_->isVisible()) {
            LoadProfiles();  // the pages follow the loaded profiles
            window_->SelectProfile(core_->Profiles().SelectedIndex());
            window_->SelectPage(window_->CurrentPage());
        }
        if (show) window_->ForceToForeground();
    }
    window_->ResetAllPointers();
}

void Shell::SetUiEnabled(bool enabled) {
    tray_.SetEnabled(enabled);
    if (window_) window_->SetInputEnabled(enabled);
}

void Shell::ExitClick() {
    exitMark_ = true;
    if (window_) window_->CloseForGood();
    // A command waiting for its echo ends the download now; the destroy path
    // still sends the held-back report-rate command.
    core_->Link().SetTerminating(true);
    // exit(), not quit(): this may run before the event loop, where quit()
    // would be ignored.
    QCoreApplication::exit(0);
}

void Shell::OnReceiverConnected(bool firstConnection) {
    UpdateConnectionIndicator();
    // The first arrival consumes the flag, also when its download lost the
    // receiver and this is a later connection.
    const bool show = showOnConnect_ && firstConnection;
    showOnConnect_ = false;
    ShowConfigWindow(show, true);
}

void Shell::OnReceiverRemoved() {
    UpdateConnectionIndicator();
    if (window_) window_->close();
}

void Shell::OnDownloadFinished(const DownloadResult& result) {
    if (result.failed)
        qInfo().noquote() << "Download stopped:" << FromUtf8(Describe(*result.failed));
    if (!result.saveError.empty()) {
        notices_.Failure(Notices::FailureKind::ProfilesSave,
                         FromUtf8(texts_.Added("The profiles could not be saved: %1"))
                             .arg(FromUtf8(result.saveError)));
    }
}

// Without a tray a closed window looks like the end of the utility: say once, while the
// mouse is there, that it goes on and how to open the window again.
void Shell::OnWindowHidden() {
    if (!core_->Connected() || options_.trayAvailable()) return;
    notices_.WindowHiddenWithoutTray();
}

void Shell::OnBatteryLevel(int percent) {
    tray_.SetBatteryPercent(percent);
    if (window_) window_->SetBatteryPercent(percent);
    notices_.BatteryLevel(percent);
}

}  // namespace vornex
