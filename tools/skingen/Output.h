#pragma once

#include <filesystem>
#include <string>

namespace vornex::skingen {

// Writes "skins/" (definition files, state pictures, masks, slider thumbs and
// model pictures) and the two tray icons into `programFolder`. Returns an
// empty text on success, else what failed.
std::string WriteProgramFiles(const std::filesystem::path& programFolder);

}  // namespace vornex::skingen
