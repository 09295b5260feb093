/*
 * Joins the HID controller's events to the command channel, the downloader and the battery gauge.
 * An arriving receiver is checked out, the per-connection state is reset, and arrived() follows
 * once the settle timer has run out. Input reports of the held receiver go to the channel, whose
 * callbacks lead on to the downloader, the gauge or a signal. Arrivals, removals and reports are
 * ignored before startup is complete and once the program is ending. A removal ends the waiting
 * command, emits removed() and then looks for another receiver.
 */
#include "device/DeviceLink.h"

#include <QtGlobal>
#include <utility>

namespace vornex {

// The channel keeps a reference to context_ and the downloader is built on channel_, so the class
// must declare context_ before channel_ and channel_ before downloader_.
DeviceLink::DeviceLink(HidController& controller, ReceiverIds ids, BatteryCalibration battery)
    : controller_(controller),
      ids_(ids),
      channel_(context_),
      battery_(battery),
      downloader_(channel_) {
    readerSettle_.setSingleShot(true);
    readerSettle_.setInterval(HidController::DevThreadSleepTime());
    connect(&readerSettle_, &QTimer::timeout, this, [this] {
        // The receiver may have gone during the pause, so the connection is tested again here.
        if (Connected()) emit arrived();
    });
    connect(&controller_, &HidController::deviceArrived, this, &DeviceLink::DeviceArrived);
    connect(&controller_, &HidController::deviceUnplugged, this, &DeviceLink::DeviceUnplugged);
    connect(&controller_, &HidController::inputReportReceived, this,
            &DeviceLink::InputReportReceived);
    battery_.onBatteryDisplay = [this] {
        emit batteryReading(battery_.Level() < 0 ? -1 : battery_.BatteryPercent(battery_.Level()));
    };
    channel_.onRateRelease = [this] { downloader_.RateRelease(); };
    channel_.onBatteryReading = [this](std::uint8_t reading) { battery_.BatteryReading(reading); };
    // The mouse's own DPI button: whoever owns the profiles decides what it changes.
    channel_.onDpiLevelChanged = [this](std::uint8_t level) { emit dpiLevelReported(level); };
}

DeviceLink::~DeviceLink() {
    // No handler of ours runs for the controller's events from here on.
    disconnect(&controller_, nullptr, this, nullptr);
    Release();
}

void DeviceLink::Release() {
    if (context_.connected) controller_.CheckIn(context_.connected);
}

void DeviceLink::DeviceArrived(const HidDevicePtr& device) {
    if (!Active() || Connected()) return;
    if (!IsReceiver(*device, ids_)) return;
    // The timer starts only after a successful check-out; a failed one leaves the link free for
    // the next arrival.
    if (CheckOutReceiver()) readerSettle_.start();
}

bool DeviceLink::TakeFirstConnection() {
    // Reads and clears the flag in one step, so only the first call returns true.
    return std::exchange(firstConnectionPending_, false);
}

void DeviceLink::SetTerminating(bool terminating) {
    // The flag is set before the command is abandoned, so whatever runs as a result already finds
    // the link inactive.
    context_.terminating = terminating;
    if (terminating) channel_.Abandon(CommandError::ProgramEnding);
}

bool DeviceLink::CheckOutReceiver() {
    if (context_.connected) controller_.CheckIn(context_.connected);
    context_.connected =
        controller_.CheckOutByCallback([this](const HidDevice& d) { return IsReceiver(d, ids_); });
    if (!context_.connected) {
        LogRefusedReceivers();
        return false;
    }
    // Reset only once a new receiver is held; a failed check-out leaves the downloader and the
    // gauge as they were.
    downloader_.ResetConnectionState();
    battery_.ResetForConnection();
    return true;
}

void DeviceLink::LogRefusedReceivers() {
    for (const HidDevicePtr& device : controller_.Devices()) {
        const std::string& reason = device->OpenFailure();
        if (reason.empty() || !IsReceiver(*device, ids_)) continue;
        // insert() reports false for a key already in the set. It comes after the other tests, so
        // a key is stored only when its warning is printed.
        if (!refusedLogged_.insert(device->Info().key).second) continue;
        const char* rule = device->OpenRefused()
                               ? " Access to it is granted by the udev rule "
                                 "70-vornex-receiver.rules (vornexctl devices says where it is)."
                               : "";
        qWarning("The receiver %s cannot be opened: %s.%s", device->Info().path.c_str(),
                 reason.c_str(), rule);
    }
}

// True means "offer the next one": other devices are passed over, and a receiver that could not be
// taken does not keep a second one from being tried.
bool DeviceLink::OfferDevice(const HidDevicePtr& device) {
    if (!Active()) return false;
    if (!IsReceiver(*device, ids_)) return true;
    DeviceArrived(device);
    return !Connected();
}

void DeviceLink::Enumerate() {
    controller_.Enumerate([this](const HidDevicePtr& d) { return OfferDevice(d); });
}

void DeviceLink::DeviceUnplugged(const HidDevicePtr& device) {
    // The null test matters because a null device would equal an empty context_.connected and pass
    // as the held receiver.
    if (!Active() || !device || device != context_.connected) return;
    controller_.CheckIn(context_.connected);
    // Without this stop, a receiver pulled out while settling could leave a timer running into the
    // next connection, which would then be announced too early.
    readerSettle_.stop();
    channel_.Abandon(CommandError::ReceiverRemoved);
    downloader_.DropDeferredModeCommand();
    battery_.TimerBatteryFull().stop();
    emit removed();
    // Comes last, so that removed() goes out before any new receiver is taken.
    Enumerate();
}

void DeviceLink::InputReportReceived(const HidDevicePtr& device, std::uint8_t reportId,
                                     std::span<const std::uint8_t> data) {
    if (!Active() || device != context_.connected || !Connected()) return;
    if (reportId != kReceiverReportId || data.size() != CommandChannel::kEventLength) return;
    // HandleDeviceEvent takes a span of fixed length, which a span of run-time length does not
    // convert to by itself. The size test above makes the copy fit exactly.
    std::array<std::uint8_t, CommandChannel::kEventLength> copy{};
    std::copy(data.begin(), data.end(), copy.begin());
    channel_.HandleDeviceEvent(copy);
}

}  // namespace vornex
