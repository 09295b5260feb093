/*
 * Tests the simulated receiver by itself, by writing seven-byte reports and looking at what comes
 * back, what is traced and which settings it stores. A fixture plugs the receiver in and collects
 * its input reports. Echoes are delivered by the event loop, so a test that expects one has to run
 * the loop after writing.
 */
#include <gtest/gtest.h>

#include "device/DeviceTestSupport.h"

namespace vornex::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct SimFixture {
    SimFixture() {
        receiver.Plug();
        // The listener holds a pointer to this fixture, so the fixture must stay where it was
        // built and not be copied or moved.
        receiver.Attach(
            [this](std::span<const std::uint8_t> r) { inputs.emplace_back(r.begin(), r.end()); });
    }
    // Bytes taken, -1 when refused.
    int Write(Bytes report) {
        const Result<std::size_t> taken = receiver.Write(report);
        return taken ? static_cast<int>(*taken) : -1;
    }

    SimReceiver receiver{kVid, kPid};
    std::vector<Bytes> inputs;
};

TEST(SimReceiverTest, EchoesAndTracesEveryReport) {
    SimFixture f;
    EXPECT_EQ(f.Write({5, 0x53, 0, 0xFF, 0xA5, 0xB5, 0}), 7);
    EXPECT_TRUE(f.inputs.empty());  // the echo comes from the event loop
    ASSERT_TRUE(RunUntil([&] { return !f.inputs.empty(); }, 1000));
    // An echo is six bytes, one shorter than the command, and the bytes FF A5 B5 do not come back
    // in it.
    EXPECT_EQ(f.inputs.front(), (Bytes{5, 0x53, 0, 0, 0, 0}));
    f.receiver.SendBattery(0xC8);
    EXPECT_EQ(f.receiver.Trace(),
              (std::vector<std::string>{"out 05 53 00 FF A5 B5 00", "in 05 53 00 00 00 00",
                                        "in 05 75 C8 00 00 00"}));
}

// A receiver that runs for days (the demo) keeps only the last reports in
// memory; a listener still sees every one.
TEST(SimReceiverTest, TraceKeepsAWindowOfTheLastReports) {
    SimFixture f;
    // Without echoes each write adds exactly one line, so the positions in the window can be
    // worked out from i.
    f.receiver.Faults().noEcho = true;
    int heard = 0;
    f.receiver.onTrace = [&](const std::string&) { ++heard; };
    const int written = static_cast<int>(SimReceiver::kTraceWindow) + 10;
    for (int i = 0; i < written; ++i)
        f.Write({5, 0xB2, static_cast<std::uint8_t>(i % 6), 0, 0, 0, static_cast<std::uint8_t>(i)});
    EXPECT_EQ(heard, written);
    const std::vector<std::string> trace = f.receiver.Trace();
    ASSERT_EQ(trace.size(), SimReceiver::kTraceWindow);
    // The ten oldest reports, i from 0 to 9, have dropped out. The first one left has i = 10,
    // which gives level 10 % 6 = 4 and the last byte 0A.
    EXPECT_EQ(trace.front(), "out 05 B2 04 00 00 00 0A");
    // The last report has i = kTraceWindow + 9. Its final byte is 09 because the window is a
    // multiple of 256, so another window size can change the bytes expected here.
    EXPECT_EQ(trace.back(), "out 05 B2 01 00 00 00 09");
}

TEST(SimReceiverTest, FirmwareModelKeepsWhatItWasTold) {
    SimFixture f;
    f.Write({5, 0x31, 1, 0x0C, 0x10, 0, 0});
    f.Write({5, 0xB2, 3, 4, 0, 9, 2});
    f.Write({5, 0xB2, 6, 1, 1, 1, 1});  // no level 6
    f.Write({5, 0x53, 1, 0xFF, 0xA5, 0x1F, 0});
    f.Write({5, 0x51, 0, 2, 1, 0xA4, 1});
    f.Write({5, 0x51, 4, 0, 0, 0, 0});
    f.Write({5, 0x51, 8, 0x1F, 0, 0, 0});
    EXPECT_EQ(f.receiver.Buttons()[2].kind, SimButtonProgram::Kind::Unset);  // not committed
    f.Write({5, 0x52, 0x80, 0, 0, 0, 0});
    f.Write({5, 0x53, 4, 0, 0, 0, 0});
    EXPECT_EQ(f.receiver.Mode().reportRate, 1);
    EXPECT_EQ(f.receiver.Mode().mode, 0x0C);
    EXPECT_EQ(f.receiver.DpiRecords()[3], (std::array<std::uint8_t, 4>{4, 0, 9, 2}));
    EXPECT_EQ(f.receiver.Buttons()[1].kind, SimButtonProgram::Kind::SingleKey);
    EXPECT_EQ(f.receiver.Buttons()[1].keyCode, 0x1F);
    EXPECT_EQ(f.receiver.Buttons()[2].stream, (Bytes{2, 1, 0xA4, 1, 0, 0, 0, 0, 0x1F}));
    EXPECT_EQ(f.receiver.Buttons()[4].kind, SimButtonProgram::Kind::None);
    // The report for the missing level 6 counts as well: it is received, but it changes no record.
    EXPECT_EQ(f.receiver.CommandCount(), 9);
}

TEST(SimReceiverTest, InjectedFaults) {
    {
        SimFixture f;
        f.receiver.Faults().refuseWrite = true;
        EXPECT_EQ(f.Write({5, 0x31, 1, 0, 0, 0, 0}), -1);
        EXPECT_TRUE(f.receiver.Trace().empty());
    }
    {
        SimFixture f;
        f.receiver.Faults().echoLimit = 1;
        f.Write({5, 0x31, 1, 0, 0, 0, 0});
        f.Write({5, 0x31, 2, 0, 0, 0, 0});
        // Waits a fixed time instead of for the first echo, so that a second echo beyond the limit
        // would be seen.
        RunFor(50);
        EXPECT_EQ(f.inputs.size(), 1u);
    }
    {
        SimFixture f;
        int changes = 0;
        QObject::connect(&f.receiver, &SimReceiver::plugChanged, [&] { ++changes; });
        f.receiver.Faults().removeAtCommand = 1;
        // The command that triggers the removal is still taken in full. The unplugging follows
        // from the event loop, no echo arrives, and later writes are refused.
        EXPECT_EQ(f.Write({5, 0x31, 1, 0, 0, 0, 0}), 7);
        ASSERT_TRUE(RunUntil([&] { return !f.receiver.PluggedIn(); }, 1000));
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(f.inputs.empty());
        EXPECT_EQ(f.Write({5, 0x31, 1, 0, 0, 0, 0}), -1);
    }
}

}  // namespace
}  // namespace vornex::test
