#pragma once

#include <QString>
#include <vector>

namespace vornex {

class MacroModel;

// The library's macro names for a drop-down, each cut at its terminator.
[[nodiscard]] std::vector<QString> MacroChoices(const MacroModel& macros);

// The macro an editor opens on: the one named by the working record, or the
// first (with a fresh working record) when none is.
[[nodiscard]] int MacroIndexToOpen(MacroModel& macros);

}  // namespace vornex
