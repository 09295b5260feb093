/*
 * Sends single commands through the link's CommandChannel to a simulated receiver and checks what
 * ends the wait for an acknowledgment: the matching echo, a refused write, a missing connection or
 * termination. One timer serves both as the echo time-out and as the settle pause after some
 * commands, so its interval and activity tell which phase the channel is in. The waits run the
 * event loop, which lets single-shot timers act on the receiver or the link in the middle of a
 * command.
 */
#include <gtest/gtest.h>

#include "device/DeviceTestSupport.h"

namespace vornex::test {
namespace {

TEST(CommandChannelTest, SettlePauseFollowsOnlyButtonAndCommit) {
    LinkFixture f;
    f.PlugAndCheckOut();
    CommandChannel& channel = f.link->Channel();
    const std::pair<std::uint8_t, bool> cases[] = {
        {command::kButton, true}, {command::kCommit, true},    {command::kEventChunk, false},
        {command::kMode, false},  {command::kDpiLevel, false},
    };
    for (const auto& [code, pause] : cases) {
        ASSERT_TRUE(SendAndWait(channel, {code, {1, 2, 3, 4, 5}})) << int{code};
        EXPECT_FALSE(channel.AckPending());
        // After a pause the timer ran out on its 100 ms; otherwise the
        // 3000 ms time-out is still running when the echo ends the wait.
        EXPECT_EQ(channel.TimerDevAck().interval(), pause ? 100 : 3000) << int{code};
        EXPECT_EQ(channel.TimerDevAck().isActive(), !pause) << int{code};
    }
    EXPECT_EQ(OutLines(f.receiver.Trace()).back(), "05 B2 01 02 03 04 05");
}

TEST(CommandChannelTest, RefusedWriteFailsAtOnce) {
    LinkFixture f;
    f.PlugAndCheckOut();
    f.receiver.Faults().refuseWrite = true;
    CommandChannel& channel = f.link->Channel();
    EXPECT_FALSE(SendAndWait(channel, {command::kMode, {4}}));
    // A refused write returns false but does not tidy up: the pending flag, the running timer and
    // the last command all stay as they were set for the attempt.
    EXPECT_TRUE(channel.AckPending());
    EXPECT_TRUE(channel.TimerDevAck().isActive());
    EXPECT_EQ(channel.LastCommand(), (DeviceCommand{command::kMode, {4}}));
}

TEST(CommandChannelTest, NothingIsWrittenWithoutAConnection) {
    LinkFixture f;
    // Until start-up is marked complete the link leaves a plugged-in receiver alone, which gives a
    // device that is present but not connected.
    f.link->SetStartupComplete(false);
    f.receiver.Plug();  // listed but never checked out
    EXPECT_FALSE(SendAndWait(f.link->Channel(), {command::kMode, {4}}));
    EXPECT_TRUE(f.receiver.Trace().empty());
}

TEST(CommandChannelTest, TerminationEndsTheWait) {
    LinkFixture f;
    f.PlugAndCheckOut();
    // The echo would come after 1000 ms, within the 3000 ms time-out, and make the result true. A
    // false result shows that the termination at 10 ms ended the wait.
    f.receiver.SetEchoLatency(1000);
    QTimer::singleShot(10, [&] { f.link->SetTerminating(true); });
    EXPECT_FALSE(SendAndWait(f.link->Channel(), {command::kMode, {4}}));
}

TEST(CommandChannelTest, EventsNeverAcknowledge) {
    LinkFixture f;
    f.PlugAndCheckOut();
    f.receiver.Faults().noEcho = true;
    CommandChannel& channel = f.link->Channel();
    QTimer::singleShot(10, [&] {
        f.receiver.SendBattery(230);
        f.receiver.SendRateRelease();
        f.receiver.SendDpiChanged(2);
    });
    // With automatic echoes off, this hand-made report, carrying the command byte being waited
    // for, supplies the acknowledgment. The events sent at 10 ms are still handled during the
    // wait, as the level checks below show.
    QTimer::singleShot(50, [&] { f.receiver.SendInput({5, command::kEventChunk, 0, 0, 0, 0}); });
    EXPECT_TRUE(SendAndWait(channel, {command::kEventChunk, {0}}));
    EXPECT_EQ(f.store.CurrentDpiLevel(), 2);
    EXPECT_EQ(f.link->Battery().Level(), 230);
}

}  // namespace
}  // namespace vornex::test
