/*
 * Decides whether a HID device is the mouse's receiver and gives the outcome and the firmware
 * version as text. CheckReceiver compares the device with the configured ids and the fixed report
 * layout and returns at the first mismatch. IsReceiver reduces that to yes or no, while Describe
 * words the reason.
 */
#include "device/ReceiverIdentity.h"

#include <algorithm>

namespace vornex {
namespace {

bool HasReport5(const HidDevice& device, HidReportType type) {
    const std::vector<std::uint8_t> ids = device.ValueCapReportIds(type);
    return std::find(ids.begin(), ids.end(), kReceiverReportId) != ids.end();
}

}  // namespace

ReceiverCheck CheckReceiver(const HidDevice& device, ReceiverIds ids) {
    if (!device.PluggedIn()) return ReceiverCheck::NotPluggedIn;
    const HidAttributes& attributes = device.Attributes();
    // Invalid ids are refused before the comparison, so a device whose numbers happen to equal
    // them does not match either.
    if (!ids.valid || attributes.vendorId != ids.vendorId ||
        attributes.productId != ids.productId) {
        return ReceiverCheck::OtherVendorOrProduct;
    }
    const HidCaps& caps = device.Caps();
    if (caps.usagePage != kReceiverUsagePage || caps.usage != kReceiverUsage) {
        return ReceiverCheck::OtherUsage;
    }
    if (caps.inputReportLength != kReceiverInputLength) return ReceiverCheck::OtherInputLength;
    if (caps.outputReportLength != kReceiverOutputLength) return ReceiverCheck::OtherOutputLength;
    if (!HasReport5(device, HidReportType::Input)) return ReceiverCheck::NoInputReport5;
    if (!HasReport5(device, HidReportType::Output)) return ReceiverCheck::NoOutputReport5;
    return ReceiverCheck::Receiver;
}

bool IsReceiver(const HidDevice& device, ReceiverIds ids) {
    return CheckReceiver(device, ids) == ReceiverCheck::Receiver;
}

std::string_view Describe(ReceiverCheck check) {
    switch (check) {
        case ReceiverCheck::Receiver:
            return "the receiver";
        case ReceiverCheck::NotPluggedIn:
            return "not plugged in";
        case ReceiverCheck::OtherVendorOrProduct:
            return "other vendor or product id";
        case ReceiverCheck::OtherUsage:
            return "usage page and usage are not F1F2";
        case ReceiverCheck::OtherInputLength:
            return "input report length is not 6";
        case ReceiverCheck::OtherOutputLength:
            return "output report length is not 7";
        case ReceiverCheck::NoInputReport5:
            return "no input value in report 5";
        case ReceiverCheck::NoOutputReport5:
            return "no output value in report 5";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new enumerator lacks its text.
    return "";
}

// Each hex digit is printed as it stands, without conversion to decimal. 0x0205 has a top digit of
// 0, which is left out, then gives 2, the point, 0 and 5: "2.05". Only that top digit is ever
// dropped, so 0 gives "0.00".
std::string FirmwareVersionText(std::uint16_t version) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto digit = [&](int shift) { return kDigits[(version >> shift) & 0xF]; };
    std::string text;
    if ((version >> 12) != 0) text += digit(12);
    text += digit(8);
    text += '.';
    text += digit(4);
    text += digit(0);
    return text;
}

}  // namespace vornex
