// A HID report descriptor as sysfs gives it, through the parser discovery
// uses to tell the receiver's collection from the others.
#include <cstdint>
#include <span>

#include "platform/hid/ReportDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vornex;
    const auto collections = ParseReportDescriptor(std::span(data, size));
    if (!collections) return 0;
    for (const TopLevelCollection& collection : *collections) {
        HidDeviceInfo info;
        ApplyCollection(collection, info);
    }
    return 0;
}
