#pragma once

#include <QString>

namespace vornex {

// The program's version, as the build names it.
[[nodiscard]] QString ProgramVersionText();

}  // namespace vornex
