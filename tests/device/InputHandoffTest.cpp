#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "device/DeviceTestSupport.h"
#include "platform/hid/InputHandoff.h"
#include "support/PollUntil.h"

namespace vornex::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(InputHandoffTest, ReportsReachTheUiThreadOneAtATime) {
    const auto uiThread = std::this_thread::get_id();
    std::vector<Bytes> handled;
    bool otherThread = false;
    InputHandoff handoff([&](std::span<const std::uint8_t> report) {
        otherThread = otherThread || std::this_thread::get_id() != uiThread;
        handled.emplace_back(report.begin(), report.end());
    });
    std::atomic<int> returned = 0;
    std::thread reader([&] {
        for (std::uint8_t i = 0; i < 3; ++i) {
            if (handoff.HandOver({5, i})) ++returned;
        }
    });
    ASSERT_TRUE(RunUntil([&] { return returned == 3; }, 3000));
    reader.join();
    EXPECT_EQ(handled, (std::vector<Bytes>{{5, 0}, {5, 1}, {5, 2}}));
    EXPECT_FALSE(otherThread);
}

// A reader waiting for a busy UI thread must not hold up the close; what it
// carried is dropped.
TEST(InputHandoffTest, CloseReleasesAWaitingReader) {
    int handled = 0;
    std::atomic<bool> result = true;
    std::thread reader;
    {
        InputHandoff handoff([&](std::span<const std::uint8_t>) { ++handled; });
        reader = std::thread([&] { result = handoff.HandOver({5, 0x75, 200}); });
        // The UI thread runs no events, so the reader stays in HandOver.
        EXPECT_TRUE(PollUntil([&] { return handoff.Waiting(); }, 5000));
        handoff.Close();
        reader.join();
        EXPECT_TRUE(handoff.Closed());
        EXPECT_FALSE(handoff.HandOver({5, 0x75, 201}));
        RunFor(20);
    }
    RunFor(20);
    EXPECT_FALSE(result);
    EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace vornex::test
