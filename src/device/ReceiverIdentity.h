#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/hid/HidDevice.h"
#include "protocol/ReportProtocol.h"

namespace vornex {

// The vendor and product IDs of the receiver, from config.ini.
struct ReceiverIds {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    // False when config.ini's values do not fit 16 bits: then no device matches.
    bool valid = true;
};

// The first test a device fails on its way to being the receiver, in the
// order the tests are made.
enum class ReceiverCheck {
    Receiver,
    NotPluggedIn,
    OtherVendorOrProduct,
    OtherUsage,
    OtherInputLength,
    OtherOutputLength,
    NoInputReport5,
    NoOutputReport5,
};

inline constexpr std::uint16_t kReceiverUsagePage = 0xF1F2;
inline constexpr std::uint16_t kReceiverUsage = 0xF1F2;
inline constexpr std::uint16_t kReceiverInputLength = protocol::kInputLength;
inline constexpr std::uint16_t kReceiverOutputLength = protocol::kOutputLength;
inline constexpr std::uint8_t kReceiverReportId = protocol::kReportId;

// Value capabilities are looked up only when every other test has passed.
[[nodiscard]] ReceiverCheck CheckReceiver(const HidDevice& device, ReceiverIds ids);
[[nodiscard]] bool IsReceiver(const HidDevice& device, ReceiverIds ids);
[[nodiscard]] std::string_view Describe(ReceiverCheck check);

// 0x0123 -> "1.23", 0x1234 -> "12.34", 0x00A0 -> "0.A0".
[[nodiscard]] std::string FirmwareVersionText(std::uint16_t version);

}  // namespace vornex
