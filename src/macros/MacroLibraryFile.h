#pragma once

#include <filesystem>

#include "macros/MacroLibrary.h"

namespace vornex {

// "config/macro.ted" in the program folder.
[[nodiscard]] std::filesystem::path DefaultMacroLibraryPath(
    const std::filesystem::path& programFolder);

// Reads and checks a library file; `library` takes it only when it is valid.
LibraryCheck ReadMacroLibraryFile(const std::filesystem::path& path, MacroLibrary& library);

// Seals the checksum into the image and replaces the file in one piece. When the file
// cannot be written, the old file stays as it was and the system's reason is returned.
Status WriteMacroLibraryFile(const std::filesystem::path& path, MacroLibrary& library);

}  // namespace vornex
