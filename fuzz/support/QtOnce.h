#pragma once

namespace vornex::fuzz {

// Creates the one QApplication of the fuzz process on the offscreen platform,
// as the tests do; later calls do nothing.
void EnsureQtApplication();

}  // namespace vornex::fuzz
