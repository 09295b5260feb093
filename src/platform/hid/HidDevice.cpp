#include "platform/hid/HidDevice.h"

namespace vornex {

std::vector<std::uint8_t> HidDevice::ValueCapReportIds(HidReportType type) const {
    const auto& ids =
        type == HidReportType::Input ? info_.inputValueReportIds : info_.outputValueReportIds;
    if (type == HidReportType::Feature || !ids) return {};
    return *ids;
}

Status HidDevice::WriteReport(std::span<const std::uint8_t> report, std::size_t& written) {
    written = 0;
    if (!connection_) return Failure{"the device is not open"};
    const int result = connection_->Write(report);
    if (result < 0) return Failure{connection_->LastError()};
    written = static_cast<std::size_t>(result);
    return {};
}

}  // namespace vornex
