#pragma once

#include <optional>
#include <string>

#include "profiles/ProfileRecord.h"

namespace vornex {

// The first value of `record` that the mouse or the pages have no meaning for,
// named with its field ("report rate code 255", "DPI step of level 3: 9");
// nullopt when every value the mouse is sent lies in its range. Pointer
// settings out of range are not listed: they are simply not applied.
[[nodiscard]] std::optional<std::string> InvalidRecordValue(const ProfileRecord& record);

}  // namespace vornex
