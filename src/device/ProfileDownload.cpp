#include "device/ProfileDownload.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "device/PointerApply.h"

namespace vornex {
namespace {

constexpr std::size_t kStateDpiLevel = 0;
constexpr std::size_t kStateFirstRecord = 1;
constexpr std::size_t kStateModeByte = 25;
constexpr std::size_t kStateBreathingByte = 26;
constexpr std::size_t kRecordBytes = 4;

FailedCommand At(DownloadStep step, int button = -1, int level = -1) {
    FailedCommand where;
    where.step = step;
    where.button = button;
    where.level = level;
    return where;
}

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
    last_.deferredModePending = false;
    if (!SendMode(lastReportRate_, DownloadStep::DeferredMode) && last_.Succeeded()) {
        last_.failed = failed_;
    }
}

void ProfileDownloader::DropDeferredModeCommand() {
    if (!timerReportRate125_.isActive()) return;
    timerReportRate125_.stop();
    last_.deferredModePending = false;
    if (!last_.Succeeded()) return;
    FailedCommand dropped = At(DownloadStep::DeferredMode);
    dropped.command = ModeCommand(lastReportRate_, mode_);
    dropped.failure = {CommandError::ReceiverRemoved, {}};
    last_.failed = dropped;
}

DownloadResult ProfileDownloader::DownloadProfile(bool makeActive) {
    ProfileBusyGuard busy(services_.store);
    timerReportRate125_.stop();
    timerReportRate125_.setInterval(kDeferredRateMs);
    DownloadResult result;
    PrepareDownload(makeActive, result);
    failed_.reset();
    SendCommands();
    result.failed = failed_;
    result.deferredModePending = timerReportRate125_.isActive();
    snapshot_ = state_;
    last_ = result;
    return result;
}

// Profiles and pointer settings are settled before the first command, so
// they hold even when the mouse does not answer.
void ProfileDownloader::PrepareDownload(bool makeActive, DownloadResult& result) {
    ProfileStore& store = services_.store;
    if (makeActive) store.MakeActive();
    ApplyPointerSettings(store.Selected().pointer, services_.pointer);
    const std::error_code saved = services_.files.SaveRecords(store, -1);
    result.profilesSaved = !saved;
    if (saved) result.saveError = saved.message();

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
    const int profileLevel = ClampLevel(services_.store.Selected().dpiLevel);
    if (!SendDpi(profileLevel, DownloadStep::ProfileDpiLevel)) return false;
    if (deferred) timerReportRate125_.start(kDeferredRateMs);
    return true;
}

bool ProfileDownloader::Send(const DeviceCommand& command, FailedCommand where) {
    if (channel_.SendCommand(command)) return true;
    where.command = command;
    where.failure = channel_.LastFailure();
    failed_ = where;
    return false;
}

bool ProfileDownloader::SendButton(int button) {
    const ActionRecord& record =
        services_.store.Selected().buttons[static_cast<std::size_t>(button)].action;
    int chunk = 0;
    for (const DeviceCommand& command : ButtonCommands(record, button)) {
        FailedCommand where = At(DownloadStep::Button, button);
        if (command.code == command::kEventChunk) {
            where.step = DownloadStep::EventChunk;
            where.chunk = chunk++;
        } else if (command.code == command::kCommit) {
            where.step = DownloadStep::EventCommit;
        }
        if (!Send(command, where)) return false;
    }
    return true;
}

bool ProfileDownloader::SendDpiRecord(int level) {
    return SendDpi(level, DownloadStep::DpiLevel);
}

bool ProfileDownloader::SendDpi(int level, DownloadStep step) {
    const auto record = DpiRecord(services_.store.Selected(), level);
    std::copy(record.begin(), record.end(),
              state_.begin() + kStateFirstRecord + kRecordBytes * static_cast<std::size_t>(level));
    return Send(DpiRecordCommand(level, record), At(step, -1, level));
}

bool ProfileDownloader::SendModeCommand(std::uint8_t reportRate) {
    return SendMode(reportRate, DownloadStep::Mode);
}

bool ProfileDownloader::SendMode(std::uint8_t reportRate, DownloadStep step) {
    return Send(ModeCommand(reportRate, mode_), At(step));
}

}  // namespace vornex
