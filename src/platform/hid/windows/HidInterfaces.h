#pragma once

#include <string>
#include <vector>

#include "platform/hid/HidTypes.h"

namespace vornex {

// The device interface paths of the HID class that are present now.
std::vector<std::wstring> HidInterfacePaths();
// What the interface at `path` is: attributes, top-level collection caps,
// the report IDs of its input and output value caps, its product string and
// whether we may open it for reading and writing.
HidDeviceInfo DescribeHidInterface(const std::wstring& path);

}  // namespace vornex
