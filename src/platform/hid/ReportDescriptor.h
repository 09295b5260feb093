#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/hid/HidTypes.h"

namespace vornex {

// What the system would report for one top-level collection of a HID report
// descriptor: its usage, report lengths and which report IDs carry values.
struct TopLevelCollection {
    HidCaps caps;
    std::vector<std::uint8_t> inputValueReportIds;
    std::vector<std::uint8_t> outputValueReportIds;
    std::vector<std::uint8_t> featureValueReportIds;
};

// nullopt for a descriptor that is truncated or unbalanced. A field counts as
// a value when it is data, variable and wider than one bit (one-bit fields and
// arrays are buttons).
std::optional<std::vector<TopLevelCollection>> ParseReportDescriptor(
    std::span<const std::uint8_t> descriptor);

// Fills the capabilities of `info` from one of its collections.
void ApplyCollection(const TopLevelCollection& collection, HidDeviceInfo& info);

}  // namespace vornex
