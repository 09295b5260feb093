#pragma once

#include <filesystem>
#include <string>

namespace vornex::skingen {

// Writes "skins/" (definition files, state pictures, masks, slider thumbs and
// model pictures) in English, and the same in German and in Simplified and
// Traditional Chinese into the sets' folders in it, and the three tray icons,
// into `programFolder`. Returns an
// empty text on success, else what failed.
std::string WriteProgramFiles(const std::filesystem::path& programFolder);

// Writes the application icon as "<N>x<N>/apps/vornex.png" for every hicolor
// size into `themeFolder`. Same result convention.
std::string WriteAppIcons(const std::filesystem::path& themeFolder);

}  // namespace vornex::skingen
