/*
 * Runs tests against a simulated receiver by polling conditions while the Qt event loop is
 * processed, since arrivals and downloads finish there. The fixture connects its counters to the
 * core's signals before it starts the device link, so signals sent from the start on are counted.
 * Its plug and download helpers commit the draft before anything is sent, then wait on those
 * counters and the link's state. The free functions work on traces, single commands and
 * descriptors.
 */
#include "device/DeviceTestSupport.h"

#include <QThread>

#include "platform/hid/ReportDescriptor.h"

namespace vornex::test {

const std::vector<std::string> kDefaultProfileReports = {
    "05 53 00 FF A5 B5 00", "05 53 01 FF A5 B6 00", "05 53 02 FF A5 B7 00", "05 53 03 FF A5 B8 00",
    "05 53 04 FF A5 B9 00", "05 53 05 00 00 00 00", "05 53 06 00 00 00 00", "05 B2 00 00 09 00 04",
    "05 B2 01 00 04 09 00", "05 B2 02 00 00 09 01", "05 B2 03 04 00 09 02", "05 B2 04 09 00 00 05",
    "05 B2 05 09 09 00 03", "05 31 04 0C 10 00 00", "05 B2 01 00 04 09 00",
};

// The condition is tested before the deadline, so one that already holds returns true even with a
// time-out of 0, and without any event being processed.
bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns at once when nothing is pending; the pause keeps the loop from
        // spinning.
        QThread::msleep(1);
    }
    return true;
}

void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
}

HidDevice DeviceFromDescriptor(std::vector<std::uint8_t> descriptor, std::uint16_t vid,
                               std::uint16_t pid) {
    HidDeviceInfo info;
    info.key = info.path = "test";
    info.attributes = {vid, pid, 0x0100};
    // A descriptor that does not parse, or has no collection, still gives a device, with just the
    // key, path and attributes set.
    const auto collections = ParseReportDescriptor(descriptor);
    if (collections && !collections->empty()) {
        ApplyCollection(collections->front(), info);
    }
    return HidDevice(std::move(info));
}

std::vector<std::string> OutLines(const std::vector<std::string>& trace) {
    std::vector<std::string> lines;
    for (const std::string& line : trace) {
        if (line.rfind("out ", 0) == 0) lines.push_back(line.substr(4));
    }
    return lines;
}

LinkFixture::LinkFixture()
    : setup(std::make_unique<SimulatedSetup>(folder.path())),
      core(setup->Core()),
      settings(core.Settings()),
      files(core.Files()),
      store(core.Profiles().Stored()),
      draft(core.Profiles()),
      pointer(setup->Pointer()),
      receiver(setup->Receiver()),
      controller(&core.Controller()),
      link(&core.Link()) {
    QObject::connect(&core, &AppCore::busyChanged,
                     [this](bool busy) { uiEnabledCalls.push_back(!busy); });
    QObject::connect(&core, &AppCore::connectionChanged, [this] { ++indicatorUpdates; });
    QObject::connect(&core, &AppCore::receiverRemoved, [this] { ++windowCloses; });
    QObject::connect(&core, &AppCore::receiverConnected,
                     [this](bool first) { windowShows.emplace_back(first, true); });
    core.StartDeviceLink();
}

LinkFixture::~LinkFixture() {
    // Members die in reverse order of declaration, so the call lists would go before the setup.
    // Ending the setup here keeps them alive for signals sent during its teardown.
    setup.reset();
}

CommandStatus SendAndWait(CommandChannel& channel, const DeviceCommand& command) {
    // Shared with the callback, which may still run after this function gave up waiting.
    auto status = std::make_shared<std::optional<CommandStatus>>();
    channel.Send(command, [status](const CommandStatus& ended) { *status = ended; });
    RunUntil([&] { return status->has_value(); }, 30000);
    return status->value_or(CommandFailure{CommandError::NoEcho, "the test gave up waiting"});
}

void TimeOutCommand(LinkFixture& f, int n) {
    auto written = std::make_shared<int>(0);
    f.receiver.onTrace = [&f, n, written](const std::string& line) {
        if (line.rfind("out ", 0) == 0 && ++*written == n) {
            QTimer& ack = f.link->Channel().TimerDevAck();
            // Queued rather than run inside the trace call, so that a start of the timer by the
            // sending code after the write cannot override the 0 ms.
            QTimer::singleShot(0, &ack, [&ack] { ack.start(0); });
        }
    };
}

void LinkFixture::PlugAndArrive() {
    draft.Commit();
    receiver.Plug();
    WaitForArrival();
}

bool LinkFixture::WaitForArrival() {
    // Remembered on entry, so a window shown for an earlier connection does not end this wait.
    const std::size_t shown = windowShows.size();
    const int closes = windowCloses;
    // The arrival's download ends with the window's show request, or with
    // the removal that cut it short.
    return RunUntil(
        [&] {
            return windowShows.size() > shown ||
                   (!core.Busy() && (windowCloses > closes || !link->Connected()));
        },
        30000);
}

DownloadResult LinkFixture::Download(bool makeActive) {
    draft.Commit();
    return DownloadAndWait(core, makeActive);
}

void LinkFixture::PlugAndCheckOut() {
    // Until startup is complete the link ignores an arrival, so plugging in here starts no
    // download and the receiver is taken by the explicit call below.
    link->SetStartupComplete(false);
    receiver.Plug();
    link->SetStartupComplete(true);
    link->CheckOutReceiver();
}

}  // namespace vornex::test
