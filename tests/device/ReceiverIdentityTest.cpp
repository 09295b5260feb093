/*
 * Takes raw HID report descriptors through the parser to the decision whether a device is the
 * receiver. The first tests look at the parser's result alone: usage, report lengths and the
 * report IDs that carry value fields. The later ones build a device from the same bytes and expect
 * the first check that fails, often after a few bytes of the receiver's own descriptor were
 * replaced. One test goes on through config.ini and the core to a simulated receiver.
 */
#include <gtest/gtest.h>

#include "device/DeviceTestSupport.h"
#include "device/ReceiverIdentity.h"
#include "platform/hid/ReportDescriptor.h"

namespace vornex::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReceiverDescriptor() {
    const auto d = SimReceiver::ReportDescriptor();
    return Bytes(d.begin(), d.end());
}

// Replaces the bytes at `offset` of the receiver's descriptor.
Bytes Patched(std::size_t offset, Bytes replacement) {
    Bytes d = ReceiverDescriptor();
    // The copy overwrites in place and does not grow the vector, so the offset plus the
    // replacement must stay inside the descriptor. The unchanged length keeps the offsets of the
    // later items valid.
    std::copy(replacement.begin(), replacement.end(), d.begin() + static_cast<long>(offset));
    return d;
}

// A boot-protocol mouse: three buttons, padding, X and Y.
const Bytes kBootMouse = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00,
                          0x05, 0x09, 0x19, 0x01, 0x29, 0x03, 0x15, 0x00, 0x25, 0x01,
                          0x95, 0x03, 0x75, 0x01, 0x81, 0x02, 0x95, 0x01, 0x75, 0x05,
                          0x81, 0x01, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x15, 0x81,
                          0x25, 0x7F, 0x75, 0x08, 0x95, 0x02, 0x81, 0x06, 0xC0, 0xC0};

// A keyboard with a LED output report: modifiers as one-bit fields, the key
// array, and five one-bit LEDs plus padding.
const Bytes kKeyboard = {
    0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29, 0xE7, 0x15, 0x00, 0x25, 0x01,
    0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x01, 0x75, 0x08, 0x81, 0x01, 0x95, 0x05, 0x75, 0x01,
    0x05, 0x08, 0x19, 0x01, 0x29, 0x05, 0x91, 0x02, 0x95, 0x01, 0x75, 0x03, 0x91, 0x01, 0x95, 0x06,
    0x75, 0x08, 0x15, 0x00, 0x25, 0x65, 0x05, 0x07, 0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xC0};

TEST(ReportDescriptorTest, ReceiverDescriptorGivesItsCapabilities) {
    const auto collections = ParseReportDescriptor(ReceiverDescriptor());
    ASSERT_TRUE(collections);
    ASSERT_EQ(collections->size(), 1u);
    const TopLevelCollection& c = collections->front();
    EXPECT_EQ(c.caps.usagePage, 0xF1F2);
    EXPECT_EQ(c.caps.usage, 0xF1F2);
    // Report lengths count the report ID byte too: five data bytes and the ID make 6, and the six
    // output bytes make 7.
    EXPECT_EQ(c.caps.inputReportLength, 6);
    EXPECT_EQ(c.caps.outputReportLength, 7);
    EXPECT_EQ(c.caps.featureReportLength, 0);
    EXPECT_EQ(c.inputValueReportIds, Bytes{5});
    EXPECT_EQ(c.outputValueReportIds, Bytes{5});
}

TEST(ReportDescriptorTest, StandardDevicesWithoutReportIds) {
    const auto mouse = ParseReportDescriptor(kBootMouse);
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->front().caps.usagePage, 0x01);
    EXPECT_EQ(mouse->front().caps.usage, 0x02);
    EXPECT_EQ(mouse->front().caps.inputReportLength, 4);  // 3 data bytes + report ID 0
    EXPECT_EQ(mouse->front().caps.outputReportLength, 0);
    // The three buttons are one-bit fields and do not count as values, so the single entry comes
    // from the 8-bit X and Y. Without a report ID item the ID is 0.
    EXPECT_EQ(mouse->front().inputValueReportIds, Bytes{0});  // X and Y

    const auto keyboard = ParseReportDescriptor(kKeyboard);
    ASSERT_TRUE(keyboard);
    EXPECT_EQ(keyboard->front().caps.usage, 0x06);
    // Eight modifier bits, one constant byte and six key bytes are 8 bytes, plus the place of
    // report ID 0.
    EXPECT_EQ(keyboard->front().caps.inputReportLength, 9);
    // Five LED bits and three padding bits fill one byte, plus the report ID.
    EXPECT_EQ(keyboard->front().caps.outputReportLength, 2);
    // Modifiers and LEDs are one-bit fields, the key array is an array.
    EXPECT_TRUE(keyboard->front().inputValueReportIds.empty());
    EXPECT_TRUE(keyboard->front().outputValueReportIds.empty());
}

TEST(ReportDescriptorTest, EachTopLevelCollectionStandsAlone) {
    Bytes both = kBootMouse;
    const Bytes receiver = ReceiverDescriptor();
    // The second descriptor follows in the same byte stream. Lengths must be counted per
    // collection: 4 and 6, not a sum of 10 for either.
    both.insert(both.end(), receiver.begin(), receiver.end());
    const auto collections = ParseReportDescriptor(both);
    ASSERT_TRUE(collections);
    ASSERT_EQ(collections->size(), 2u);
    EXPECT_EQ((*collections)[0].caps.inputReportLength, 4);
    EXPECT_EQ((*collections)[1].caps.usagePage, 0xF1F2);
    EXPECT_EQ((*collections)[1].caps.inputReportLength, 6);
}

TEST(ReportDescriptorTest, LongItemsAndPushPopAreFollowed) {
    Bytes d = ReceiverDescriptor();
    // Before the input item: push, a wider report size, a long item, pop.
    const Bytes extra = {0xA4, 0x75, 0x10, 0xFE, 0x02, 0x10, 0xAA, 0xBB, 0xB4};
    // Offset 21 is the start of the input item. If the pop were not followed, the five input
    // fields would be 16 bits wide and the length would be 5 * 2 + 1 = 11 instead of 6. The long
    // item's two data bytes must be skipped, not read as items.
    d.insert(d.begin() + 21, extra.begin(), extra.end());
    const auto collections = ParseReportDescriptor(d);
    ASSERT_TRUE(collections);
    EXPECT_EQ(collections->front().caps.inputReportLength, 6);
}

TEST(ReportDescriptorTest, MalformedDescriptorsAreRejected) {
    const Bytes receiver = ReceiverDescriptor();
    // In the last case the long item announces nine data bytes, but after its tag only one is
    // left, so the parser has to compare the announced size with the bytes that remain.
    const Bytes cases[] = {
        Bytes(receiver.begin(), receiver.begin() + 13),   // cut inside an item
        Bytes(receiver.begin(), receiver.end() - 1),      // collection never closed
        Bytes{0xC0},                                      // end without collection
        Bytes{0x06, 0xF2, 0xF1, 0xFE, 0x09, 0x01, 0x00},  // long item past the end
    };
    for (const Bytes& d : cases)
        EXPECT_FALSE(ParseReportDescriptor(d)) << d.size();
}

struct ReceiverCase {
    const char* name;
    Bytes descriptor;
    std::uint16_t vid;
    std::uint16_t pid;
    ReceiverCheck expected;
};

TEST(ReceiverIdentityTest, TestsAreMadeInOrderOnDescriptorBytes) {
    // The expected value names the first check that fails, in the order IDs, usage, input length,
    // output length, input report 5, output report 5. The boot mouse shows it: its input length of
    // 4 is wrong as well, yet the usage is reported. Report ID 6 moves input and output alike, and
    // the input is named. A constant input or an array output keeps its length but is no value
    // field, so those cases pass the length checks. A descriptor that cannot be parsed fails at
    // the usage.
    const ReceiverCase cases[] = {
        {"receiver", ReceiverDescriptor(), kVid, kPid, ReceiverCheck::Receiver},
        {"other vendor", ReceiverDescriptor(), 0x1234, kPid, ReceiverCheck::OtherVendorOrProduct},
        {"other product", ReceiverDescriptor(), kVid, 0x1234, ReceiverCheck::OtherVendorOrProduct},
        // Right IDs, but the descriptor of a plain mouse or keyboard.
        {"boot mouse", kBootMouse, kVid, kPid, ReceiverCheck::OtherUsage},
        {"keyboard", kKeyboard, kVid, kPid, ReceiverCheck::OtherUsage},
        {"usage F1F3", Patched(3, {0x0A, 0xF3, 0xF1}), kVid, kPid, ReceiverCheck::OtherUsage},
        {"4 input bytes", Patched(17, {0x95, 0x04}), kVid, kPid, ReceiverCheck::OtherInputLength},
        {"7 output bytes", Patched(23, {0x95, 0x07}), kVid, kPid, ReceiverCheck::OtherOutputLength},
        {"report ID 6", Patched(8, {0x85, 0x06}), kVid, kPid, ReceiverCheck::NoInputReport5},
        {"constant input", Patched(21, {0x81, 0x03}), kVid, kPid, ReceiverCheck::NoInputReport5},
        {"array output", Patched(27, {0x91, 0x00}), kVid, kPid, ReceiverCheck::NoOutputReport5},
        {"unreadable descriptor", Bytes{0xC0}, kVid, kPid, ReceiverCheck::OtherUsage},
    };
    for (const ReceiverCase& c : cases) {
        const HidDevice device = DeviceFromDescriptor(c.descriptor, c.vid, c.pid);
        EXPECT_EQ(CheckReceiver(device, {kVid, kPid}), c.expected) << c.name;
        // The yes-or-no form must agree with the detailed one for each case.
        EXPECT_EQ(IsReceiver(device, {kVid, kPid}), c.expected == ReceiverCheck::Receiver)
            << c.name;
    }
}

TEST(ReceiverIdentityTest, FailedValueCapabilityQueryRejects) {
    HidDevice good = DeviceFromDescriptor(ReceiverDescriptor());
    // This is a copy of a device that passes, so the one list removed from it is the sole reason
    // for the rejection. A missing list has to count like a list without report 5.
    HidDeviceInfo info = good.Info();
    info.outputValueReportIds.reset();
    EXPECT_EQ(CheckReceiver(HidDevice(info), {kVid, kPid}), ReceiverCheck::NoOutputReport5);
}

TEST(ReceiverIdentityTest, IdsThatDoNotFitSixteenBitsMatchNoDevice) {
    const HidDevice device = DeviceFromDescriptor(ReceiverDescriptor(), kVid, kPid);
    EXPECT_EQ(CheckReceiver(device, {kVid, kPid}), ReceiverCheck::Receiver);
    // The false marks IDs that did not fit. It must win over the two numbers, which equal the
    // device's here.
    EXPECT_EQ(CheckReceiver(device, {kVid, kPid, false}), ReceiverCheck::OtherVendorOrProduct);

    // VID=12F68 in config.ini: cut to 16 bits it would name our receiver.
    TempFolder folder;
    // The file has to exist before the setup is built, since the error is read from the core
    // straight after. Hexadecimal 12F68 needs 17 bits, and its low 16 bits are 2F68.
    folder.Write("config.ini", "[Setting]\nVID=12F68\nPID=0A05\n");
    SimulatedSetup setup(folder.path());
    EXPECT_EQ(setup.Core().Config().receiverIdError,
              "config.ini: VID 12F68 does not fit 16 bits; no device is taken for the receiver");
    setup.Core().StartDeviceLink();
    setup.Receiver().SetIdentity(kVid, kPid);
    setup.Receiver().Plug();
    // Gives the event loop time, so that a connection made late would still be noticed by the next
    // check.
    RunFor(50);
    EXPECT_FALSE(setup.Core().Connected());
}

TEST(ReceiverIdentityTest, FirmwareVersionText) {
    // The high byte loses its leading zero and the low byte keeps two digits, both in hexadecimal:
    // 0x0123 gives "1.23", 0x0100 gives "1.00" and 0x00A0 gives "0.A0".
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0x0123, "1.23"},  {0x1234, "12.34"}, {0x00A0, "0.A0"},  {0x0100, "1.00"},
        {0x1000, "10.00"}, {0x0000, "0.00"},  {0xFFFF, "FF.FF"},
    };
    for (const auto& [version, text] : cases)
        EXPECT_EQ(FirmwareVersionText(version), text);
}

}  // namespace
}  // namespace vornex::test
