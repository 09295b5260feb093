#pragma once

#include "platform/pointer/PointerBackend.h"
#include "profiles/ProfileRecord.h"

namespace vornex {

// Pushes a profile's pointer settings into the desktop. Each of the four
// settings is written only when its stored value is valid and differs from
// the desktop's; a failed read skips that setting.
void ApplyPointerSettings(const PointerSettings& settings, PointerBackend& backend);

// The desktop's own values replace those of `settings` where the desktop has
// the setting, answers and its value fits a profile: the profiles of the first
// start begin with the desktop's pointer, not with the defaults'.
void TakeDesktopPointerSettings(PointerSettings& settings, PointerBackend& backend);

}  // namespace vornex
