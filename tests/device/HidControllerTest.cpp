/*
 * Runs the device core without hardware and checks which receiver it holds as devices come, go or
 * fail. A test edits the fake backend's device list, then calls `Rescan` or `Changed`, and the
 * core scans that list and opens what it finds. The backend logs successful opens and each write
 * by device key, so a test can tell which receiver was used and how often. Replies come back
 * through the Qt event loop, so tests that count traffic have to run it. The later tests put the
 * tracing wrapper around a backend, and run the command line tool as a separate process.
 */
#include <gtest/gtest.h>

#include <QProcess>

#include "device/DeviceTestSupport.h"
#include "platform/hid/HidTrace.h"
#include "platform/hid/ReportDescriptor.h"

namespace vornex::test {
namespace {

// Devices listed by hand; each opened device echoes every command at once.
class FakeBackend : public HidBackend {
  public:
    std::vector<HidDeviceInfo> devices;
    std::vector<std::string> opened;
    std::vector<std::string> writes;
    // Not owned: the connection belongs to whoever called `Open`, so this may be used only while
    // that owner still keeps it.
    HidConnection* lastOpened = nullptr;

    void Changed() { NotifyChange(); }
    std::vector<HidDeviceInfo> Scan() override { return devices; }
    HidOpenResult Open(const HidDeviceInfo& info, HidInputSink sink) override;
};

// Keeps a reference to the backend, which therefore has to outlive each connection it hands out.
class EchoConnection : public HidConnection {
  public:
    EchoConnection(FakeBackend& backend, std::string key, HidInputSink sink)
        : backend_(backend), key_(std::move(key)), sink_(std::move(sink)) {}
    Result<std::size_t> Write(std::span<const std::uint8_t> report) override {
        backend_.writes.push_back(key_);
        // The echo is posted, so the sink runs only after `Write` has returned, as with a real
        // device. Using `context_` as the receiver drops a pending echo if the connection is
        // destroyed first. The command code is copied now because the span may be gone by then: a
        // report starting 5, 0xB2 is answered with 5, 0xB2 and four zeros.
        QTimer::singleShot(0, &context_, [sink = sink_, code = report[1]] {
            const std::uint8_t echo[] = {5, code, 0, 0, 0, 0};
            sink(echo);
        });
        return report.size();
    }

  private:
    FakeBackend& backend_;
    std::string key_;
    HidInputSink sink_;
    QObject context_;
};

HidOpenResult FakeBackend::Open(const HidDeviceInfo& info, HidInputSink sink) {
    // A refusal leaves before anything is logged, so `opened` counts successes only and
    // `lastOpened` keeps its previous value.
    if (!info.accessible) return HidOpenFailure{HidOpenError::AccessRefused, "Permission denied"};
    opened.push_back(info.key);
    auto connection = std::make_unique<EchoConnection>(*this, info.key, std::move(sink));
    lastOpened = connection.get();
    return std::unique_ptr<HidConnection>(std::move(connection));
}

// Takes the simulated receiver's own descriptor so that the core recognises the entry as a
// receiver. Entries differ only in key, path and accessibility.
HidDeviceInfo ReceiverInfo(std::string key, bool accessible = true) {
    const auto d = SimReceiver::ReportDescriptor();
    HidDeviceInfo info = DeviceFromDescriptor({d.begin(), d.end()}).Info();
    info.key = info.path = std::move(key);
    info.accessible = accessible;
    return info;
}

// The core on a backend of hand-listed devices.
struct ControllerFixture {
    ControllerFixture() {
        auto owned = std::make_unique<FakeBackend>();
        // The plain pointer is taken before ownership moves into the core; tests steer the backend
        // through it afterwards.
        backend = owned.get();
        core = std::make_unique<AppCore>(
            folder.path(),
            CoreBackends{std::move(owned), std::make_unique<MemoryPointerBackend>(), {}});
        controller = &core->Controller();
        link = &core->Link();
        core->StartDeviceLink();
    }

    // Declared before `core`, so it is destroyed after it and the core's folder exists for the
    // core's whole life.
    TempFolder folder;
    FakeBackend* backend = nullptr;
    std::unique_ptr<AppCore> core;
    HidController* controller = nullptr;
    DeviceLink* link = nullptr;
};

TEST(HidControllerTest, FirstScanRunsFromTheEventLoop) {
    ControllerFixture f;
    f.backend->devices = {ReceiverInfo("r1")};
    // `StartDeviceLink` has already returned here, yet nothing is connected until events run. That
    // gap lets each test fill the device list after building the fixture.
    EXPECT_FALSE(f.link->Connected());
    ASSERT_TRUE(RunUntil([&] { return f.link->Connected(); }, 3000));
    EXPECT_EQ(f.backend->opened, std::vector<std::string>{"r1"});
}

TEST(HidControllerTest, SecondReceiverIsTakenWhenTheFirstIsRemoved) {
    ControllerFixture f;
    f.backend->devices = {ReceiverInfo("r1"), ReceiverInfo("r2")};
    f.controller->Rescan();
    ASSERT_TRUE(f.link->Connected());
    EXPECT_EQ(f.link->ConnectedDevice()->Info().key, "r1");
    // One receiver is enough: r2 is listed too but stays unopened while r1 is in use.
    EXPECT_EQ(f.backend->opened, std::vector<std::string>{"r1"});

    f.backend->devices.erase(f.backend->devices.begin());
    // Forgets what was sent to r1, so that the count below covers r2 alone.
    f.backend->writes.clear();
    f.backend->Changed();
    ASSERT_TRUE(f.link->Connected());
    EXPECT_EQ(f.link->ConnectedDevice()->Info().key, "r2");
    // The switch to r2 is immediate, but the download needs the event loop, since the echoes are
    // delivered there.
    ASSERT_TRUE(RunUntil([&] { return f.backend->writes.size() >= 15u; }, 5000));
    EXPECT_EQ(f.backend->writes.size(), 15u);  // the whole default profile, to r2
    EXPECT_EQ(f.backend->writes.front(), "r2");
}

TEST(HidControllerTest, DeviceThatCannotBeOpenedIsSkipped) {
    ControllerFixture f;
    f.backend->devices = {ReceiverInfo("locked", false), ReceiverInfo("open")};
    f.controller->Rescan();
    ASSERT_TRUE(f.link->Connected());
    EXPECT_EQ(f.link->ConnectedDevice()->Info().key, "open");
}

// A receiver refused at first (its node not ready, or no access yet) is
// tried again at the next device change, not only when it arrives anew.
TEST(HidControllerTest, AReceiverThatCouldNotBeOpenedIsTriedAgainAtTheNextChange) {
    ControllerFixture f;
    f.backend->devices = {ReceiverInfo("r1", false)};
    f.controller->Rescan();
    EXPECT_FALSE(f.link->Connected());
    // The key stays r1 and only the access flag changes, so a core that compared keys alone would
    // see no new device and never retry.
    f.backend->devices = {ReceiverInfo("r1")};
    f.backend->Changed();
    ASSERT_TRUE(f.link->Connected());
    EXPECT_EQ(f.backend->opened, std::vector<std::string>{"r1"});
}

TEST(HidControllerTest, RemovedDeviceStaysValidForItsHolder) {
    ControllerFixture f;
    f.backend->devices = {ReceiverInfo("r1")};
    f.controller->Rescan();
    // This second reference keeps the device object alive after the controller has dropped it, so
    // its state can still be asked.
    const HidDevicePtr held = f.link->ConnectedDevice();
    f.backend->devices.clear();
    f.backend->Changed();
    EXPECT_FALSE(held->PluggedIn());
    EXPECT_FALSE(held->CheckedOut());
    EXPECT_FALSE(f.link->Connected());
    EXPECT_TRUE(f.controller->Devices().empty());
}

// A connection whose device is gone (its node failed) is a removal at once.
// A scan that still lists the device does not bring it back; once a scan
// has missed it, it can arrive again.
TEST(HidControllerTest, LostConnectionIsARemovalUntilAScanMissesTheDevice) {
    ControllerFixture f;
    f.backend->devices = {ReceiverInfo("r1")};
    f.controller->Rescan();
    const HidDevicePtr held = f.link->ConnectedDevice();
    ASSERT_TRUE(held);
    // The backend still lists r1 at this point, so the removal can come only from the connection's
    // own signal.
    f.backend->lastOpened->onLost();
    EXPECT_FALSE(held->PluggedIn());
    EXPECT_FALSE(f.link->Connected());
    EXPECT_TRUE(f.controller->Devices().empty());

    f.backend->Changed();
    EXPECT_FALSE(f.link->Connected());
    EXPECT_EQ(f.backend->opened.size(), 1u);

    // An empty scan has to come between the loss and the return. It clears the memory of the lost
    // device, and the next listing opens r1 a second time.
    f.backend->devices.clear();
    f.backend->Changed();
    f.backend->devices = {ReceiverInfo("r1")};
    f.backend->Changed();
    EXPECT_TRUE(f.link->Connected());
    EXPECT_EQ(f.backend->opened.size(), 2u);
}

// The tracing wrapper passes the loss on, or the core would never hear of it.
TEST(HidTraceTest, TracingBackendPassesALossOn) {
    FakeBackend* inner = nullptr;
    auto owned = std::make_unique<FakeBackend>();
    inner = owned.get();
    inner->devices = {ReceiverInfo("r1")};
    TracingHidBackend tracing(std::move(owned), [](const std::string&) {});
    auto connection = tracing.Open(inner->devices[0], [](std::span<const std::uint8_t>) {}).Value();
    int losses = 0;
    // The handler is set on the wrapper's connection while the loss is raised on the inner one, so
    // the count reaches 1 only if the wrapper forwards it.
    connection->onLost = [&] { ++losses; };
    inner->lastOpened->onLost();
    EXPECT_EQ(losses, 1);
}

TEST(HidTraceTest, TracingBackendRecordsBothDirections) {
    // The receiver and the line buffer are declared before the backend that refers to them, so
    // they outlive it.
    SimReceiver receiver{kVid, kPid};
    std::vector<std::string> lines;
    auto tracing = std::make_unique<TracingHidBackend>(
        std::make_unique<SimHidBackend>(receiver),
        [&](const std::string& line) { lines.push_back(line); });
    HidBackend& backend = *tracing;
    receiver.Plug();
    const auto infos = backend.Scan();
    ASSERT_EQ(infos.size(), 1u);
    auto connection = backend.Open(infos.front(), [](std::span<const std::uint8_t>) {}).Value();
    const std::uint8_t report[] = {5, 0xB2, 1, 0, 4, 9, 0};
    EXPECT_EQ(connection->Write(report).Value(), 7u);
    // The "out" line comes from the write and the "in" line from the reply, which needs the event
    // loop to arrive.
    ASSERT_TRUE(RunUntil([&] { return lines.size() == 2; }, 1000));
    EXPECT_EQ(lines, receiver.Trace());
    EXPECT_EQ(lines[0], "out 05 B2 01 00 04 09 00");
    EXPECT_EQ(lines[1], "in 05 B2 00 00 00 00");
}

// vornexctl runs from a program folder of its own, so its files land there.
TEST(VornexctlTest, DownloadIntoTheSimulatedReceiverPrintsTheTrace) {
    const std::filesystem::path tool = VORNEXCTL_PATH;
    ASSERT_TRUE(exists(tool));
    TempFolder folder;
    copy_file(tool, folder / "vornexctl");
    // A portable copy: the settings template beside the program keeps its files there.
    copy_file(tool.parent_path() / "config-set.ini", folder / "config-set.ini");
    QProcess process;
    process.start(QString::fromStdString((folder / "vornexctl").string()),
                  {"download", "--sim", "--trace", "--profile", "2"});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QStringList lines =
        QString(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // A whole profile is 15 commands, as counted in the r2 test; with one reply each that makes 30
    // lines, beginning with an "out" and ending with an "in".
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines.front(), "out 05 53 00 FF A5 B5 00");
    EXPECT_EQ(lines.back(), "in 05 B2 00 00 00 00");
    EXPECT_TRUE(folder.Exists("config/Default5.pro"));
    // Profile 2 on the command line is expected as 1 in the file, so the stored number is one
    // lower.
    EXPECT_NE(folder.Read("config.ini").find("CurrentProfile=1"), std::string::npos);

    // The settings file left by the first run is no profile, so importing it has to end with exit
    // code 1.
    process.start(QString::fromStdString((folder / "vornexctl").string()),
                  {"download", "--sim", "--import", (folder / "config.ini").string().c_str()});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 1);
}

}  // namespace
}  // namespace vornex::test
