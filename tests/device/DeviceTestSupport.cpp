#include "device/DeviceTestSupport.h"

#include <QThread>

#include "platform/hid/ReportDescriptor.h"

namespace vornex::test {

bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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
    : settings(folder.path()),
      files(folder.path()),
      controller(std::make_unique<HidController>(std::make_unique<SimHidBackend>(receiver))) {
    link = std::make_unique<DeviceLink>(*controller, ReceiverIds{kVid, kPid},
                                        BatteryCalibration{212, 255, 0, 249},
                                        DownloadServices{store, files, settings, pointer});
    link->callbacks.setUiEnabled = [this](bool enabled) { uiEnabledCalls.push_back(enabled); };
    link->callbacks.updateConnectionIndicator = [this] { ++indicatorUpdates; };
    link->callbacks.closeMainWindow = [this] { ++windowCloses; };
    link->callbacks.showConfigWindow = [this](bool show, bool reload) {
        windowShows.emplace_back(show, reload);
    };
    link->SetStartupComplete(true);
}

LinkFixture::~LinkFixture() {
    link.reset();
    controller.reset();
}

void LinkFixture::PlugAndArrive() {
    receiver.Plug();
}

void LinkFixture::PlugAndCheckOut() {
    link->SetStartupComplete(false);
    receiver.Plug();
    link->SetStartupComplete(true);
    link->CheckOutReceiver();
}

}  // namespace vornex::test
