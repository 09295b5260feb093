#pragma once

#include "ui/macros/MacroManager.h"
#include "ui/macros/SequenceRows.h"

namespace vornex::test {

// What a test may look at inside a macro manager beyond what its users see.
class MacroManagerProbe {
  public:
    explicit MacroManagerProbe(MacroManager& manager) : manager_(manager) {}

    [[nodiscard]] bool Embedded() const { return manager_.embedded_; }
    [[nodiscard]] bool Recording() const { return manager_.recording_; }
    [[nodiscard]] SequenceRows& Rows() const { return manager_.rows_; }
    [[nodiscard]] SequenceListWidget& List() const { return manager_.rows_.list_; }

  private:
    MacroManager& manager_;
};

}  // namespace vornex::test
