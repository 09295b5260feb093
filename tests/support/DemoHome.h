#pragma once

#include <filesystem>

#include "support/TempFolder.h"

namespace vornex::test {

// A program folder of the test's own, so the demo's settings and profiles
// start from the defaults and stay in the test's folder.
std::filesystem::path CopiedProgramFolder(const TempFolder& home);

// The user's runtime folder must be private: a shared one sends every test's
// demo to the same fallback instance folder, and a second demo hands over to
// the first instead of starting.
std::filesystem::path PrivateRuntimeFolder(const TempFolder& home);

}  // namespace vornex::test
