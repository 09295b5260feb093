#include "device/ProfileDownload.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "device/PointerApply.h"

namespace vornex {
namespace {

constexpr std::size_t kStateDpiLevel = 0;
constexpr std::size_t kStateFirstRecord = 1;
constexpr std::size_t kStateModeByte = 25;
constexpr std::size_t kStateBreathingByte = 26;
constexpr std::size_t kRecordBytes = 4;

int ClampLevel(int level) {
    return std::clamp(level, 0, ProfileRecord::kLevelCount - 1);
}

}  // namespace

ProfileDownloader::ProfileDownloader(CommandChannel& channel, DownloadServices services)
    : channel_(channel), services_(services) {
    timerReportRate125_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timerReportRate125_, &QTimer::timeout,
                     [this] { TimerDeviceReportRate125Timer(); });
    ResetConnectionState();
}

void ProfileDownloader::ResetConnectionState() {
    snapshot_.fill(0xFF);
    state_.fill(0);
    timerReportRate125_.stop();
}

void ProfileDownloader::RateRelease() {
    if (timerReportRate125_.isActive()) {
        timerReportRate125_.stop();
        timerReportRate125_.start(kRateReleaseMs);
    }
}

void ProfileDownloader::TimerDeviceReportRate125Timer() {
    if (!timerReportRate125_.isActive()) return;
    timerReportRate125_.stop();
    succeeded_ = SendModeCommand(lastReportRate_) && succeeded_;
}

void ProfileDownloader::DropDeferredModeCommand() {
    if (!timerReportRate125_.isActive()) return;
    timerReportRate125_.stop();
    succeeded_ = false;
}

void ProfileDownloader::DownloadProfile(bool makeActive) {
    ProfileBusyGuard busy(services_.store);
    timerReportRate125_.stop();
    timerReportRate125_.setInterval(kDeferredRateMs);
    if (keyboardCaptureOff) keyboardCaptureOff();
    if (setUiEnabled) setUiEnabled(false);
    PrepareDownload(makeActive);
    succeeded_ = SendCommands();
    snapshot_ = state_;
    if (setUiEnabled) setUiEnabled(true);
}

// Profiles and pointer settings are settled before the first command, so
// they hold even when the mouse does not answer.
void ProfileDownloader::PrepareDownload(bool makeActive) {
    ProfileStore& store = services_.store;
    if (makeActive) {
        store.MakeActive();
        try {
            services_.settings.WriteCurrentProfile(store.ActiveIndex());
        } catch (const std::exception& error) {
            // The mouse still gets the profile; the file keeps the old index.
            if (settingsWriteFailed) settingsWriteFailed(error.what());
        }
    }
    ApplyPointerSettings(store.Selected().pointer, services_.pointer);
    (void)services_.files.SaveRecords(store, -1);

    const ProfileRecord& record = store.Selected();
    mode_ = ComputeModeValues(record);
    lastReportRate_ = mode_.reportRate;
    state_[kStateDpiLevel] = record.dpiLevel;
    state_[kStateModeByte] = mode_.modeByte;
    state_[kStateBreathingByte] = mode_.breathingByte;
}

bool ProfileDownloader::SendCommands() {
    bool ok = true;
    for (int button = 0; ok && button < ProfileRecord::kButtonCount; ++button) {
        ok = SendButton(button);
    }
    // The mouse stores the buttons before it takes DPI records; no events
    // are handled during this pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(kButtonsSettleMs));
    for (int level = 0; ok && level < ProfileRecord::kLevelCount; ++level) {
        ok = SendDpiRecord(level);
    }
    if (!ok) return false;

    std::uint8_t rate = lastReportRate_;
    const bool deferred = rate == kRate125 && state_ != snapshot_;
    if (deferred) rate = kRate250;
    if (!SendModeCommand(rate)) return false;
    if (!SendDpiRecord(ClampLevel(services_.store.Selected().dpiLevel))) return false;
    if (deferred) timerReportRate125_.start(kDeferredRateMs);
    return true;
}

bool ProfileDownloader::SendButton(int button) {
    const ActionRecord& record =
        services_.store.Selected().buttons[static_cast<std::size_t>(button)].action;
    for (const DeviceCommand& command : ButtonCommands(record, button)) {
        if (!channel_.SendCommand(command)) return false;
    }
    return true;
}

bool ProfileDownloader::SendDpiRecord(int level) {
    const auto record = DpiRecord(services_.store.Selected(), level);
    std::copy(record.begin(), record.end(),
              state_.begin() + kStateFirstRecord + kRecordBytes * static_cast<std::size_t>(level));
    return channel_.SendCommand(DpiRecordCommand(level, record));
}

bool ProfileDownloader::SendModeCommand(std::uint8_t reportRate) {
    return channel_.SendCommand(ModeCommand(reportRate, mode_));
}

}  // namespace vornex
