#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vornex {

struct HidAttributes {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t versionNumber = 0;
};

// Report lengths count the report ID byte, as the system reports them.
struct HidCaps {
    std::uint16_t usage = 0;
    std::uint16_t usagePage = 0;
    std::uint16_t inputReportLength = 0;
    std::uint16_t outputReportLength = 0;
    std::uint16_t featureReportLength = 0;
};

enum class HidReportType { Input = 0, Output = 1, Feature = 2 };

// Everything known of one top-level collection before it is opened.
struct HidDeviceInfo {
    // Identifies the collection across scans; `path` is what the backend opens.
    std::string key;
    std::string path;
    std::string product;
    HidAttributes attributes;
    HidCaps caps;
    // Report IDs of the value capabilities; nullopt when the query failed.
    std::optional<std::vector<std::uint8_t>> inputValueReportIds;
    std::optional<std::vector<std::uint8_t>> outputValueReportIds;
    // False when the system refuses us read/write access to `path`.
    bool accessible = true;
};

}  // namespace vornex
