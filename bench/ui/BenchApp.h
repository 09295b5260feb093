#pragma once

#include <QApplication>
#include <memory>
#include <vector>

#include "support/OffscreenProgram.h"

namespace vornex::bench {

// The programs the benchmarks share. main ends them, then the application,
// after the runs: left to the exit handlers, they would outlive Qt's statics.
inline std::vector<std::unique_ptr<test::OffscreenProgram>>& Programs() {
    static std::vector<std::unique_ptr<test::OffscreenProgram>> programs;
    return programs;
}

inline test::OffscreenProgram& NewProgram() {
    return *Programs().emplace_back(std::make_unique<test::OffscreenProgram>());
}

}  // namespace vornex::bench
