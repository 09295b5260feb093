#include <gtest/gtest.h>

#include <algorithm>

#include "config/ReceiverIds.h"
#include "device/ReceiverIdentity.h"
#include "hidraw/HidrawFixture.h"
#include "platform/hid/HidController.h"

namespace vornex::test {
namespace {

constexpr ReceiverIds kIds{kDefaultReceiverVid, kDefaultReceiverPid, true};

std::vector<HidDeviceInfo> OnNode(const std::vector<HidDeviceInfo>& infos,
                                  const std::string& node) {
    std::vector<HidDeviceInfo> found;
    std::copy_if(infos.begin(), infos.end(), std::back_inserter(found),
                 [&](const HidDeviceInfo& info) { return info.path == node; });
    return found;
}

// What the system backend lists for each interface, as hidapi and our
// descriptor parser see the emulated tree.
TEST(HidrawDiscoveryTest, TheBackendListsEachInterfaceWithItsCollections) {
    HidrawFixture f;
    f.emulator.Plug(false);
    const std::vector<HidDeviceInfo> infos = MakeSystemHidBackend()->Scan();

    const auto vendor = OnNode(infos, f.emulator.Node(ReceiverEmulator::kVendor));
    ASSERT_EQ(vendor.size(), 1u);
    EXPECT_EQ(vendor[0].attributes.vendorId, kDefaultReceiverVid);
    EXPECT_EQ(vendor[0].attributes.productId, kDefaultReceiverPid);
    EXPECT_EQ(vendor[0].attributes.versionNumber, 0x0100);  // bcdDevice
    EXPECT_EQ(vendor[0].product, "VORNEX Wireless Receiver");
    EXPECT_EQ(vendor[0].caps.usagePage, 0xF1F2);
    EXPECT_EQ(vendor[0].caps.usage, 0xF1F2);
    EXPECT_EQ(vendor[0].caps.inputReportLength, 6);
    EXPECT_EQ(vendor[0].caps.outputReportLength, 7);
    EXPECT_EQ(vendor[0].inputValueReportIds, std::vector<std::uint8_t>{5});
    EXPECT_EQ(vendor[0].outputValueReportIds, std::vector<std::uint8_t>{5});
    EXPECT_TRUE(vendor[0].accessible);

    const auto mouse = OnNode(infos, f.emulator.Node(ReceiverEmulator::kMouse));
    ASSERT_EQ(mouse.size(), 1u);
    EXPECT_EQ(mouse[0].caps.usagePage, 0x0001);
    EXPECT_EQ(mouse[0].caps.usage, 0x0002);

    // The keyboard interface holds two collections: keyboard and consumer control.
    const auto keyboard = OnNode(infos, f.emulator.Node(ReceiverEmulator::kKeyboard));
    ASSERT_EQ(keyboard.size(), 2u);
    EXPECT_EQ(keyboard[0].caps.usagePage, 0x0001);
    EXPECT_EQ(keyboard[0].caps.usage, 0x0006);
    EXPECT_EQ(keyboard[1].caps.usagePage, 0x000C);
    EXPECT_EQ(keyboard[1].caps.usage, 0x0001);
    EXPECT_NE(keyboard[0].key, keyboard[1].key);
}

// Among the receiver's three interfaces and a device with other ids, only
// the receiver's vendor interface passes, and the link opens that one.
TEST(HidrawDiscoveryTest, OnlyTheVendorInterfaceOfTheConfiguredIdsIsTaken) {
    HidrawFixture f;
    f.emulator.AddForeignDevice(0x1234, 0x5678);
    f.emulator.Plug(false);
    f.StartCore();
    ASSERT_TRUE(RunUntil([&] { return f.core->Connected(); }, 10000));

    std::vector<std::string> receivers;
    int foreign = 0;
    for (const HidDevicePtr& device : f.core->Controller().Devices()) {
        if (device->Attributes().vendorId == 0x1234) {
            ++foreign;
            EXPECT_EQ(CheckReceiver(*device, kIds), ReceiverCheck::OtherVendorOrProduct);
        }
        if (IsReceiver(*device, kIds)) receivers.push_back(device->Info().path);
        EXPECT_EQ(device->CheckedOut(),
                  device->Info().path == f.emulator.Node(ReceiverEmulator::kVendor))
            << device->Info().path;
    }
    EXPECT_EQ(foreign, 4);  // its mouse, keyboard, consumer and vendor collections
    EXPECT_EQ(receivers, std::vector<std::string>{f.emulator.Node(ReceiverEmulator::kVendor)});
    // The connection is reported once the arrival's download ended.
    EXPECT_TRUE(RunUntil([&] { return f.connections == 1; }, 10000));
}

}  // namespace
}  // namespace vornex::test
