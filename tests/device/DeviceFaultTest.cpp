// A full download broken at every command, and a mouse that sends what it
// likes: the download ends, the interface comes back, no file is lost, and the
// next arrival downloads cleanly.
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "device/DeviceTestSupport.h"
#include "profiles/KeyCodes.h"

namespace vornex::test {
namespace {

using Lines = std::vector<std::string>;

// The default profile with a 40-event macro on each of the seven buttons.
void PrepareFullDownload(LinkFixture& f) {
    for (ButtonAssignment& button : f.Draft().buttons) {
        ActionRecord& record = button.action;
        record.singleKey = kKeyNone;
        ClearEvents(record.events);
        for (int i = 0; i < 40; ++i)
            AppendEvent(record.events, static_cast<std::uint8_t>(kKeyA + i % 26), i % 2 == 0);
    }
}

Lines DownloadOutLines(LinkFixture& f) {
    f.receiver.ClearTrace();
    f.Download(true);
    return OutLines(f.receiver.Trace());
}

// Each profile file holds its store record, checksum and all.
void ExpectFilesIntact(LinkFixture& f, const std::string& label) {
    for (int index = 0; index < 5; ++index) {
        ProfileRecord stored;
        ASSERT_TRUE(ReadRecordFile(f.files.StoreFileName(index), stored).Ok())
            << label << " profile " << index;
        EXPECT_EQ(std::memcmp(&stored, &f.store.Record(index), sizeof stored), 0)
            << label << " profile " << index;
    }
}

// The 100 ms pause after each button's echo is the mouse's time, not what these
// tests are about: it is cut short so that every position of a long download can
// be broken in turn. `also` still sees every trace line.
void SkipSettlePauses(LinkFixture& f, std::function<void(const std::string&)> also = {}) {
    f.receiver.onTrace = [&f, also = std::move(also)](const std::string& line) {
        if (line.rfind("in 05 52", 0) == 0 || line.rfind("in 05 53", 0) == 0) {
            QTimer& ack = f.link->Channel().TimerDevAck();
            QTimer::singleShot(0, &ack, [&f, &ack] {
                if (!f.link->Channel().AckPending()) ack.start(0);
            });
        }
        if (also) also(line);
    };
}

enum class Fault { Removal, NoEcho, RefusedWrite };

// Arms `fault` for the `n`th command (1-based) the host writes from now on.
void ArmFault(LinkFixture& f, Fault fault, int n) {
    switch (fault) {
        case Fault::Removal:
            f.receiver.Faults().removeAtCommand = f.receiver.CommandCount() + n;
            break;
        case Fault::NoEcho: {
            f.receiver.Faults().echoLimit = f.receiver.CommandCount() + n - 1;
            auto written = std::make_shared<int>(0);
            SkipSettlePauses(f, [&f, n, written](const std::string& line) {
                if (line.rfind("out ", 0) == 0 && ++*written == n) {
                    QTimer& ack = f.link->Channel().TimerDevAck();
                    QTimer::singleShot(0, &ack, [&ack] { ack.start(0); });
                }
            });
            return;
        }
        case Fault::RefusedWrite: {
            auto written = std::make_shared<int>(0);
            SkipSettlePauses(f, [&f, n, written](const std::string& line) {
                if (line.rfind("out ", 0) == 0 && ++*written == n - 1)
                    f.receiver.Faults().refuseWrite = true;
            });
            if (n == 1) f.receiver.Faults().refuseWrite = true;
            return;
        }
    }
    SkipSettlePauses(f);
}

// Breaks a full download at each of its commands in turn with `fault`.
void BreakEveryCommand(Fault fault, const std::string& name) {
    LinkFixture reference;
    reference.PlugAndCheckOut();
    PrepareFullDownload(reference);
    SkipSettlePauses(reference);
    const Lines full = DownloadOutLines(reference);
    ASSERT_GT(full.size(), 80u) << "seven buttons of 11 commands, levels and mode";

    for (std::size_t n = 1; n <= full.size(); ++n) {
        const std::string label = name + " at command " + std::to_string(n);
        LinkFixture f;
        f.PlugAndCheckOut();
        PrepareFullDownload(f);
        ArmFault(f, fault, static_cast<int>(n));
        const Lines out = DownloadOutLines(f);
        f.receiver.Faults() = {};
        // Sent up to the failing command, never past it.
        const std::size_t sent = fault == Fault::RefusedWrite ? n - 1 : n;
        EXPECT_EQ(out, Lines(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(sent)))
            << label;
        RunUntil([&] { return !f.receiver.PluggedIn() || fault != Fault::Removal; }, 1000);
        EXPECT_FALSE(f.core.Busy()) << label;
        EXPECT_FALSE(f.store.Busy()) << label;
        EXPECT_EQ(f.uiEnabledCalls.back(), true) << label;
        EXPECT_FALSE(f.link->Downloader().LastDownloadSucceeded()) << label;
        ExpectFilesIntact(f, label);

        // The next arrival downloads the stored profile in full.
        SkipSettlePauses(f);
        f.receiver.Unplug();
        f.receiver.ClearTrace();
        f.PlugAndArrive();
        RunUntil([&] { return !f.core.Busy() && f.link->Connected(); }, 3000);
        f.receiver.onTrace = nullptr;
        EXPECT_TRUE(f.link->Downloader().LastDownloadSucceeded()) << label;
        EXPECT_EQ(OutLines(f.receiver.Trace()).size(), full.size()) << label;
        EXPECT_FALSE(f.core.Busy()) << label;
        ExpectFilesIntact(f, label + ", after the next arrival");
        if (::testing::Test::HasFailure()) return;  // one broken position tells enough
    }
}

struct FaultCase {
    Fault fault;
    const char* name;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class DeviceFaultAtEveryCommandTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DeviceFaultAtEveryCommandTest, FullDownloadBrokenAtEachCommand) {
    BreakEveryCommand(GetParam().fault, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Faults, DeviceFaultAtEveryCommandTest,
                         ::testing::Values(FaultCase{Fault::Removal, "removal"},
                                           FaultCase{Fault::NoEcho, "no echo"},
                                           FaultCase{Fault::RefusedWrite, "refused write"}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

// Only report 5 with its five data bytes is the mouse's: of all these, the
// one battery event ('u', 75) of that shape is taken, every other is ignored.
TEST(DeviceFaultTest, OnlyReport5OfSixBytesIsTakenOfReportsOfEveryLengthAndId) {
    LinkFixture f;
    f.PlugAndCheckOut();
    int readings = 0;
    BatteryGauge& gauge = f.link->Battery();
    gauge.onBatteryDisplay = [&readings, shown = gauge.onBatteryDisplay] {
        ++readings;
        shown();
    };
    for (int length = 0; length <= 64; ++length) {
        for (const std::uint8_t id : {0, 5, 6, 255}) {
            std::vector<std::uint8_t> report(static_cast<std::size_t>(length), 0x75);
            if (length > 0) report[0] = id;
            f.receiver.SendInput(report);
        }
    }
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(gauge.Level(), 0x75);
    EXPECT_TRUE(f.link->Connected());
    EXPECT_FALSE(f.core.Busy());
    // The link still downloads as before.
    const Lines out = DownloadOutLines(f);
    EXPECT_TRUE(f.link->Downloader().LastDownloadSucceeded());
    EXPECT_FALSE(out.empty());
}

TEST(DeviceFaultTest, EchoesOfTheWrongCommandDoNotAcknowledgeTheWaitingOne) {
    LinkFixture reference;
    reference.PlugAndCheckOut();
    const Lines full = DownloadOutLines(reference);

    LinkFixture f;
    f.PlugAndCheckOut();
    // Before each command's own echo, an echo of every other command byte.
    Lines seen;
    f.receiver.onTrace = [&f, &seen](const std::string& line) {
        if (line.rfind("out ", 0) != 0) return;
        const int sent = std::stoi(line.substr(7, 2), nullptr, 16);
        for (const int other : {int{'S'}, int{'Q'}, int{'R'}, int{'1'}, 0xB2}) {
            if (other != sent)
                f.receiver.SendInput({5, static_cast<std::uint8_t>(other), 0, 0, 0, 0});
        }
        // The line stays readable after the sends that grew the trace.
        seen.push_back(line.substr(4));
    };
    const Lines out = DownloadOutLines(f);
    f.receiver.onTrace = nullptr;
    EXPECT_EQ(out, full);
    EXPECT_EQ(seen, full);
    EXPECT_TRUE(f.link->Downloader().LastDownloadSucceeded());
    EXPECT_FALSE(f.core.Busy());
}

// A flood of battery events (ten a millisecond) does not starve the UI
// thread: the interface's own timer keeps ticking while the flood goes on. How many events and
// ticks a second a machine manages is measured in bench/device.
TEST(DeviceFaultTest, AFloodOfBatteryEventsLeavesTheEventLoopRunning) {
    LinkFixture f;
    f.PlugAndCheckOut();
    std::string order;  // 'F' a batch of the flood, 'U' a tick of the interface
    QTimer ui;          // stands for the interface's own timers and repaints
    QObject::connect(&ui, &QTimer::timeout, [&] { order += 'U'; });
    ui.start(10);
    long events = 0;
    QTimer flood;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        for (int i = 0; i < 10; ++i, ++events)
            f.receiver.SendBattery(static_cast<std::uint8_t>(200 + events % 50));
        order += 'F';
    });
    flood.setTimerType(Qt::PreciseTimer);
    flood.start(1);
    // A starved loop never gets to 20 ticks; the limit only ends a hang.
    const bool ticked =
        RunUntil([&] { return std::count(order.begin(), order.end(), 'U') >= 20; }, 60000);
    flood.stop();
    ui.stop();
    ASSERT_TRUE(ticked) << events << " battery events, ticks and batches: " << order;
    const std::string ticks = order.substr(order.find('U'), order.rfind('U') - order.find('U') + 1);
    // Two ticks in a row happen when the machine is loaded; the flood going on
    // across the ticks is what counts.
    EXPECT_NE(ticks.find('F'), std::string::npos) << "no flood between the ticks: " << order;
    EXPECT_GT(events, 10 * 19);
    EXPECT_TRUE(f.link->Connected());
    EXPECT_GE(f.link->Battery().Level(), 200);
    EXPECT_LE(f.link->Battery().Level(), 249);
    EXPECT_TRUE(f.core.BatteryPercent() >= 1 && f.core.BatteryPercent() <= 100);
}

std::vector<std::string>* capturedLog = nullptr;

void CaptureLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (capturedLog) capturedLog->push_back(message.toStdString());
}

// A receiver that cannot be opened is logged with the system's own reason, and
// only a refused access names the udev rule that grants it.
TEST(DeviceFaultTest, AReceiverThatCannotBeOpenedIsLoggedWithItsRealReason) {
    const struct Case {
        HidOpenFailure failure;
        bool namesTheRule;
    } cases[] = {
        {{HidOpenError::AccessRefused, "Permission denied"}, true},
        {{HidOpenError::Failed, "No such file or directory"}, false},
        {{HidOpenError::Failed, "the device changed while it was being opened"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure.reason);
        LinkFixture f;
        f.receiver.Faults().openFailure = c.failure;
        std::vector<std::string> log;
        capturedLog = &log;
        const QtMessageHandler previous = qInstallMessageHandler(CaptureLog);
        f.PlugAndArrive();
        qInstallMessageHandler(previous);
        capturedLog = nullptr;
        EXPECT_FALSE(f.core.Connected());
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("cannot be opened: " + c.failure.reason + "."), std::string::npos)
            << log[0];
        EXPECT_EQ(log[0].find("udev rule") != std::string::npos, c.namesTheRule) << log[0];
    }
}

}  // namespace
}  // namespace vornex::test
