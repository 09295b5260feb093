#include "core/AppCore.h"

#include <QtGlobal>
#include <exception>

#include "platform/hid/HidTrace.h"

namespace vornex {
namespace {

std::unique_ptr<HidBackend> Traced(std::unique_ptr<HidBackend> hid, CoreTraceSink trace) {
    if (!trace) return hid;
    return std::make_unique<TracingHidBackend>(std::move(hid), std::move(trace));
}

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

AppCore::AppCore(ProgramFolders folders, CoreBackends backends)
    : folders_(std::move(folders)),
      settings_(folders_),
      language_(settings_.ReadLanguageOrWriteDefault()),
      config_(settings_.ReadConfigOrWriteDefaults()),
      files_(folders_.dataFolder),
      macros_(folders_.dataFolder),
      pointer_(std::move(backends.pointer)),
      apply_(store_, files_, *pointer_),
      controller_(Traced(std::move(backends.hid), std::move(backends.trace))),
      link_(controller_, {config_.vid, config_.pid, config_.receiverIdError.empty()},
            CalibrationOf(config_), {store_, apply_}) {
    // Reported once, where the program's log goes; the link matches no device.
    if (!config_.receiverIdError.empty()) qWarning("%s", config_.receiverIdError.c_str());
    palette_.Load(PaletteFileName(folders_.dataFolder));
    store_.SetActiveIndex(config_.currentProfile);
    store_.Select(store_.ActiveIndex());
    WireStore();
    WireLink();
}

AppCore::~AppCore() {
    store_.onActiveProfileChanged = nullptr;
    store_.onCurrentDpiLevelChanged = nullptr;
    store_.onSelectedDpiLevelChanged = nullptr;
    link_.events = {};
}

// The store's hooks are the one path by which profile changes reach the
// settings files.
void AppCore::WireStore() {
    store_.onActiveProfileChanged = [this](int index) {
        WriteSetting([&] { settings_.WriteCurrentProfile(index); });
    };
    store_.onCurrentDpiLevelChanged = [this](int level) {
        WriteSetting([&] { settings_.WriteCurrentDpi(level); });
    };
    store_.onSelectedDpiLevelChanged = [this] {
        emit dpiLevelReported(store_.SelectedIndex(), store_.Selected().dpiLevel);
    };
}

void AppCore::WireLink() {
    DeviceLinkEvents& events = link_.events;
    // Each connection starts with an unknown battery.
    events.connected = [this](bool first) {
        ReportBattery(-1);
        emit connectionChanged();
        emit receiverConnected(first);
    };
    events.removed = [this] {
        ReportBattery(-1);
        emit connectionChanged();
        emit receiverRemoved();
    };
    events.busyChanged = [this](bool busy) {
        busy_ = busy;
        emit busyChanged(busy);
    };
    events.downloadFinished = [this](const DownloadResult& result) {
        emit downloadFinished(result);
    };
    events.batteryReading = [this] {
        const BatteryGauge& gauge = link_.Battery();
        ReportBattery(gauge.Level() < 0 ? -1 : gauge.BatteryPercent(gauge.Level()));
    };
}

// A refused write never reaches the event loop as an exception: the mouse and
// the store keep going, and the shell decides what to show.
void AppCore::WriteSetting(const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& error) {
        emit settingsWriteFailed(QString::fromStdString(error.what()));
    }
}

void AppCore::ReportBattery(int percent) {
    if (percent == batteryPercent_) return;
    batteryPercent_ = percent;
    emit batteryLevelChanged(percent);
}

Status AppCore::LoadProfiles() {
    int currentDpi = -1;
    Status status;
    try {
        currentDpi = settings_.ReadCurrentDpiOrWriteDefault();
    } catch (const std::exception& error) {
        status = Failure{error.what()};
    }
    files_.LoadRecords(store_, -1, currentDpi);
    return status;
}

void AppCore::StartDeviceLink() {
    link_.SetStartupComplete(true);
    if (!link_.Connected()) link_.Enumerate();
}

DownloadResult AppCore::DownloadProfile(bool makeActive) {
    return link_.DownloadProfile(makeActive);
}

void AppCore::Shutdown() {
    link_.SendDeferredModeCommand();
    link_.SetTerminating(true);
    link_.Release();
}

}  // namespace vornex
