#pragma once

#include <span>
#include <string_view>

namespace vornex {

inline constexpr std::string_view kDescriptorUsage =
    "  descriptor FILE|-              print as JSON what the parser reads from a HID report\n"
    "                                 descriptor (sysfs report_descriptor bytes; - is stdin)\n";

// "descriptor ..." without the group name; returns the process exit code.
int RunDescriptorCommand(std::span<char*> args);

}  // namespace vornex
