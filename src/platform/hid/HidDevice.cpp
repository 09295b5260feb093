/*
 * Answers from the scanned info and passes writes to the connection, which exists while the device
 * is checked out.
 */
#include "platform/hid/HidDevice.h"

namespace vornex {

std::vector<std::uint8_t> HidDevice::ValueCapReportIds(HidReportType type) const {
    const auto& ids =
        type == HidReportType::Input ? info_.inputValueReportIds : info_.outputValueReportIds;
    // Feature picked the output list above, so it is turned away here.
    if (type == HidReportType::Feature || !ids) return {};
    return *ids;
}

Result<std::size_t> HidDevice::WriteReport(std::span<const std::uint8_t> report) {
    if (!connection_) return Failure{"the device is not open"};
    return connection_->Write(report);
}

}  // namespace vornex
