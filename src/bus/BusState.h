#pragma once

#include <QVariantMap>

namespace vornex {

class AppCore;

// The interface's properties as the bus shows them, read from the core:
// Connected, ActiveProfile, ProfileNames, BatteryPercent, DpiLevel (of the
// profile the mouse holds), FirmwareVersion; all of stored profiles.
[[nodiscard]] QVariantMap ReadBusState(AppCore& core);
// The entries of `now` whose value differs from `before` (or is new there).
[[nodiscard]] QVariantMap ChangedEntries(const QVariantMap& before, const QVariantMap& now);

}  // namespace vornex
