#pragma once

#include "ui/macros/MacroManager.h"

namespace vornex::test {

// Where a macro manager sits and whether it records, for tests.
class MacroManagerProbe {
  public:
    explicit MacroManagerProbe(MacroManager& manager) : manager_(manager) {}

    [[nodiscard]] bool Embedded() const { return manager_.embedded_; }
    [[nodiscard]] bool Recording() const { return manager_.recording_.Active(); }

  private:
    MacroManager& manager_;
};

}  // namespace vornex::test
