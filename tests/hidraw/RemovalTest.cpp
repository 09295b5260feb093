#include <gtest/gtest.h>

#include <QCoreApplication>

#include "hidraw/HidrawFixture.h"
#include "platform/hid/HidController.h"
#include "profiles/ProfileFiles.h"
#include "support/ChildProcess.h"

namespace vornex::test {
namespace {

CommandError FailureOf(const DownloadResult& result) {
    return result.failed ? result.failed->failure.error : CommandError::None;
}

// Makes the nodes fail once the firmware has taken the `n`th report
// from now on, without any uevent: the mouse is gone and nothing says so
// but the node. The firmware stays silent, so only the node can end the wait.
void FailNodesAtReport(HidrawFixture& f, int n) {
    f.emulator.OnFirmware([&f, n](SimReceiver& firmware) {
        firmware.Faults().noEcho = true;
        auto written = std::make_shared<int>(0);
        firmware.onTrace = [&f, n, written](const std::string& line) {
            if (line.rfind("out ", 0) == 0 && ++*written == n) f.emulator.FailNodes();
        };
    });
}

// A node that fails with EIO/ENODEV is a removal at once, with no uevent:
// the download ends with "receiver removed", not the echo's time-out.
TEST(HidrawRemovalTest, ANodeThatFailsIsARemovalWithoutAnyUevent) {
    HidrawFixture f;
    f.StartCore();
    f.PlugAndArrive();
    FailNodesAtReport(f, 1);

    const DownloadResult result = DownloadAndWait(*f.core, true);
    EXPECT_EQ(FailureOf(result), CommandError::ReceiverRemoved);
    EXPECT_EQ(result.failed->command.code, 0x53);
    EXPECT_EQ(f.removals, 1);
    EXPECT_FALSE(f.core->Connected());
    EXPECT_FALSE(f.core->Busy());
    EXPECT_GT(f.emulator.ReadsRefused(), 0);

    // A scan that still lists the dead node (its uevent never came) does
    // not bring it back.
    f.core->Controller().Rescan();
    EXPECT_FALSE(f.core->Connected());
    EXPECT_EQ(f.connections, 1);

    // Once it is really gone, the next plug is a new arrival.
    f.emulator.Unplug();
    f.emulator.OnFirmware([](SimReceiver& firmware) {
        firmware.Faults().noEcho = false;
        firmware.onTrace = nullptr;
    });
    f.PlugAndArrive();
    EXPECT_TRUE(f.core->Connected());
    EXPECT_EQ(f.connections, 2);
}

// The first to meet the dead node is the download's write, before the
// reader's error is handled: still a removal, not a refused write.
TEST(HidrawRemovalTest, AWriteThatMeetsADeadNodeIsARemoval) {
    HidrawFixture f;
    f.StartCore();
    f.PlugAndArrive();
    f.emulator.FailNodes();

    const DownloadResult result = DownloadAndWait(*f.core, true);
    EXPECT_EQ(FailureOf(result), CommandError::ReceiverRemoved);
    EXPECT_EQ(result.failed->command.code, 0x53);
    // The loss lets go of the receiver once the event loop runs.
    EXPECT_TRUE(PollUntil(
        [&] {
            QCoreApplication::processEvents();
            return f.removals == 1;
        },
        5000));
    EXPECT_FALSE(f.core->Connected());
}

// Unplugged in the middle of a download: the udev remove and the node's
// errors both arrive; the download ends at once, the interface is enabled
// again, the profile files are intact, and the next plug (new node numbers)
// connects again.
TEST(HidrawRemovalTest, HotPlugWithARemovalInTheMiddleOfADownload) {
    HidrawFixture f;
    f.StartCore();
    std::vector<bool> busy;
    QObject::connect(f.core.get(), &AppCore::busyChanged, [&](bool b) { busy.push_back(b); });
    f.PlugAndArrive();
    const std::string firstNode = f.emulator.Node(ReceiverEmulator::kVendor);
    ASSERT_EQ(f.downloads.size(), 1u);
    EXPECT_TRUE(f.downloads[0].Succeeded());

    // The firmware counts commands over its whole life.
    f.emulator.OnFirmware([](SimReceiver& firmware) {
        firmware.Faults().removeAtCommand = firmware.CommandCount() + 5;
    });
    busy.clear();
    const DownloadResult result = DownloadAndWait(*f.core, true);
    EXPECT_EQ(FailureOf(result), CommandError::ReceiverRemoved);
    EXPECT_TRUE(result.profilesSaved);
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_FALSE(f.core->Connected());
    ASSERT_TRUE(RunUntil([&] { return f.emulator.Node(ReceiverEmulator::kVendor).empty(); }, 5000));
    EXPECT_EQ(f.removals, 1);
    for (int i = 0; i < kProfileCount; ++i) {
        ProfileRecord record;
        EXPECT_TRUE(ReadRecordFile(f.core->Files().StoreFileName(i), record).Ok()) << i;
    }

    f.emulator.OnFirmware([](SimReceiver& firmware) { firmware.Faults().removeAtCommand = -1; });
    f.PlugAndArrive();
    EXPECT_NE(f.emulator.Node(ReceiverEmulator::kVendor), firstNode);
    EXPECT_TRUE(f.core->Connected());
    ASSERT_EQ(f.downloads.size(), 3u);
    EXPECT_TRUE(f.downloads[2].Succeeded());
    EXPECT_EQ(f.removals, 1);
}

}  // namespace
}  // namespace vornex::test
