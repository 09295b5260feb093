/*
 * Builds the application core in one constructor and then passes events between its parts. The
 * settings files are read first, and a failed read there throws before any profile, device or
 * download object exists. Afterwards, profile changes flow through signals into the settings
 * files, and device arrivals flow through the download queue before a connection is announced.
 * Damaged files and refused writes are reported as signals and leave the core running.
 * LoadProfiles and StartDeviceLink are separate steps that the owner calls after construction, and
 * Shutdown ends the link.
 */
#include "core/AppCore.h"

#include <QMetaObject>
#include <QtGlobal>

#include "device/PointerApply.h"
#include "platform/file/AtomicFile.h"
#include "platform/hid/HidTrace.h"

namespace vornex {
namespace {

// Takes ownership of the backend either way, so the controller is given a single backend and need
// not know whether reports are traced.
std::unique_ptr<HidBackend> Traced(std::unique_ptr<HidBackend> hid, CoreTraceSink trace) {
    if (!trace) return hid;
    return std::make_unique<TracingHidBackend>(std::move(hid), std::move(trace));
}

// Lets a member initializer use a Result directly: a failure leaves the constructor as
// StartupFailure, since an initializer list has no other way to stop.
template <typename T>
T StartWith(Result<T> read) {
    if (!read) throw StartupFailure(read.Reason());
    return std::move(read).Value();
}

// The order is low, high, valid minimum, valid maximum. The default settings (300 to 420 at 50
// percent) give 212, 255, 0, 249: 300 * 50 * 255 / 18000 is 212.5, cut to 212, and the upper value
// of 297.5 is limited to 255.
BatteryCalibration CalibrationOf(const ConfigSettings& config) {
    return {config.thresholds.low, config.thresholds.high, config.batteryValidMin,
            config.batteryValidMax};
}

}  // namespace

CoreBackends SystemBackends(CoreTraceSink trace) {
    return {MakeSystemHidBackend(), MakeDesktopPointerBackend(), std::move(trace)};
}

AppCore::AppCore(const std::filesystem::path& programFolder, CoreBackends backends)
    : AppCore(ProgramFolders{programFolder, programFolder}, std::move(backends)) {}

// Members are initialized in the order the class declares them, and later ones are built from
// earlier ones: settings_ from folders_, link_ from controller_ and config_, downloads_ from four
// of them. Moving a field in the header can therefore hand over an object that does not exist yet.
AppCore::AppCore(ProgramFolders folders, CoreBackends backends)
    : folders_(std::move(folders)),
      settings_(folders_),
      language_(StartWith(settings_.ReadLanguageOrWriteDefault())),
      config_(StartWith(settings_.ReadConfigOrWriteDefaults())),
      files_(folders_.dataFolder),
      macros_(folders_.dataFolder),
      palette_(PaletteFileName(folders_.dataFolder)),
      pointer_(std::move(backends.pointer)),
      controller_(Traced(std::move(backends.hid), std::move(backends.trace))),
      link_(controller_, {config_.vid, config_.pid, config_.receiverIdError.empty()},
            CalibrationOf(config_)),
      downloads_(profiles_, files_, *pointer_, link_) {
    // Reported once, where the program's log goes; the link matches no device.
    if (!config_.receiverIdError.empty()) qWarning("%s", config_.receiverIdError.c_str());
    if (!config_.unusedFile.empty()) ReportNotTaken(config_.unusedFile);
    if (const Status loaded = palette_.Load(); !loaded) {
        ReportNotTaken(loaded.Reason());
    }
    connect(&macros_, &MacroModel::libraryNotTaken, this,
            [this](const QString& text) { ReportNotTaken(text.toStdString()); });
    // After the first start the profile is the master of the desktop's pointer.
    files_.SetNewRecordSeed(
        [this](ProfileRecord& record) { TakeDesktopPointerSettings(record.pointer, *pointer_); });
    // Restored before FollowProfiles connects the model, so taking over the stored index does not
    // write it straight back into config.ini.
    profiles_.SetActiveIndex(config_.currentProfile);
    profiles_.Select(profiles_.ActiveIndex());
    FollowProfiles();
    FollowLink();
}

AppCore::~AppCore() {
    // The members go before the QObject does: nothing of theirs reaches us then.
    disconnect(&link_, nullptr, this, nullptr);
    disconnect(&downloads_, nullptr, this, nullptr);
    disconnect(&profiles_, nullptr, this, nullptr);
    disconnect(&macros_, nullptr, this, nullptr);
}

// The model's signals are the one path by which profile changes reach the
// settings files.
void AppCore::FollowProfiles() {
    connect(&profiles_, &ProfileModel::activeChanged, this,
            [this](int index) { ReportSettingsWrite(settings_.WriteCurrentProfile(index)); });
    connect(&profiles_, &ProfileModel::currentDpiLevelChanged, this,
            [this](int level) { ReportSettingsWrite(settings_.WriteCurrentDpi(level)); });
}

void AppCore::FollowLink() {
    connect(&link_, &DeviceLink::arrived, this, &AppCore::DownloadIntoArrival);
    // The battery goes to unknown first, so a listener that asks for BatteryPercent on
    // connectionChanged or receiverRemoved gets -1 and not the last reading.
    connect(&link_, &DeviceLink::removed, this, [this] {
        ReportBattery(-1);
        emit connectionChanged();
        emit receiverRemoved();
    });
    connect(&downloads_, &DownloadQueue::busyChanged, this, &AppCore::busyChanged);
    connect(&downloads_, &DownloadQueue::downloadFinished, this, &AppCore::downloadFinished);
    connect(&link_, &DeviceLink::batteryReading, this, &AppCore::ReportBattery);
    // The mouse's DPI button reaches the pages through the model.
    connect(&link_, &DeviceLink::dpiLevelReported, &profiles_,
            &ProfileModel::ApplyReportedDpiLevel);
}

// The connection signals wait in the completion callback, so listeners hear of the receiver only
// once its download has ended, successfully or not.
void AppCore::DownloadIntoArrival() {
    downloads_.Request({profiles_.SelectedIndex(), Activation::Keep},
                       [this](const DownloadResult&) {
                           // The first arrival counts as the first connection whatever became
                           // of its download; a removal during it was reported already.
                           const bool first = link_.TakeFirstConnection();
                           if (!link_.Connected()) return;
                           // Each connection starts with an unknown battery.
                           ReportBattery(-1);
                           emit connectionChanged();
                           emit receiverConnected(first);
                       });
}

// A refused write stops nothing: the mouse and the store keep going, and the
// shell decides what to show.
void AppCore::ReportSettingsWrite(const Status& written) {
    if (!written) emit settingsWriteFailed(QString::fromStdString(written.Reason()));
}

// Repeated values are dropped: the -1 of a removal followed by the -1 of the next arrival signals
// once. The field is set before the signal, so listeners read the new value.
void AppCore::ReportBattery(int percent) {
    if (percent == batteryPercent_) return;
    batteryPercent_ = percent;
    emit batteryLevelChanged(percent);
}

void AppCore::ReportNotTaken(const std::string& message) {
    QMetaObject::invokeMethod(
        this, [this, text = QString::fromStdString(message)] { emit fileNotTaken(text); },
        Qt::QueuedConnection);
}

// A failed DPI read counts as level -1 and the profiles still load. The signal and the returned
// status differ: an unchanged DPI failure is signalled once over repeated loads but is in every
// returned reason, joined by "; ". A successful read clears the remembered text, so the same
// failure is signalled again if it comes back.
Status AppCore::LoadProfiles() {
    const Result<int> currentDpi = settings_.ReadCurrentDpiOrWriteDefault();
    const RecordsLoad load = profiles_.Load(files_, currentDpi ? *currentDpi : -1);
    for (const std::string& text : load.firstSeen)
        ReportNotTaken(text);
    const std::string dpiFailure = currentDpi.Reason();
    if (!dpiFailure.empty() && dpiFailure != lastDpiFailure_) ReportNotTaken(dpiFailure);
    lastDpiFailure_ = dpiFailure;
    std::string reasons;
    for (const std::string& text : load.notTaken)
        reasons += (reasons.empty() ? "" : "; ") + text;
    if (!currentDpi) reasons += (reasons.empty() ? "" : "; ") + currentDpi.Reason();
    if (reasons.empty()) return {};
    return Failure{reasons};
}

void AppCore::RemoveWriteLeftovers() {
    for (const std::filesystem::path& folder : {folders_.dataFolder, files_.ConfigFolder()}) {
        if (const int removed = RemoveAtomicWriteLeftovers(folder); removed > 0) {
            qInfo("Removed %d unfinished file(s) of interrupted saves from %s", removed,
                  folder.string().c_str());
        }
    }
}

// The flag is set before enumerating, so a receiver found by that very enumeration already counts
// as an arrival. With a receiver already connected there is nothing to look for.
void AppCore::StartDeviceLink() {
    link_.SetStartupComplete(true);
    if (!link_.Connected()) link_.Enumerate();
}

// The commit comes first because the request carries only the profile's index, not its contents.
void AppCore::ApplyEdits(DownloadQueue::Done done) {
    profiles_.Commit();
    downloads_.Request({profiles_.SelectedIndex(), Activation::Activate}, std::move(done));
}

std::string AppCore::FirmwareVersion() const {
    if (!link_.Connected()) return {};
    return FirmwareVersionText(link_.ConnectedDevice()->Info().attributes.versionNumber);
}

// The deferred command needs the receiver, so it is sent before the release, and the ending mark
// is already set when the release runs.
void AppCore::Shutdown() {
    link_.SendDeferredModeCommand();
    link_.SetTerminating(true);
    link_.Release();
}

}  // namespace vornex
