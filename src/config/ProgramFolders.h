#pragma once

#include <filesystem>
#include <string>

#include "platform/result/Result.h"

namespace vornex {

// Where the program reads what it ships and writes what it keeps. In the
// build tree and in a portable copy both are the executable's folder.
struct ProgramFolders {
    // Shipped and read-only: skins/, the tray icons (*.ico), config-set.ini.
    std::filesystem::path programFolder;
    // Everything the program writes: the settings files, config/ (profiles,
    // macro library, palette).
    std::filesystem::path dataFolder;
};

// The parts of the environment that name the user's configuration home.
struct UserEnvironment {
    std::string xdgConfigHome;  // $XDG_CONFIG_HOME (Windows: %APPDATA%)
    std::string home;           // $HOME (Windows: %USERPROFILE%)
};
[[nodiscard]] UserEnvironment CurrentUserEnvironment();

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; empty when
// neither is set.
[[nodiscard]] std::filesystem::path ConfigHome(const UserEnvironment& environment);

// Decides the two folders without touching the disk beyond looking. The
// executable's folder is the program folder when it holds config-set.ini,
// else ../share/vornex beside it (an install tree, wherever it is unpacked).
// It is the data folder too when it holds config-set.ini and is writable;
// otherwise the data folder is <config home>/vornex (empty without a home).
[[nodiscard]] ProgramFolders LocateProgramFolders(const std::filesystem::path& executableFolder,
                                                  const UserEnvironment& environment);

// LocateProgramFolders, then creates a missing data folder (and a missing
// config home) readable by the user alone. config.ini is seeded from the
// shipped template by the settings reader, as in a single folder.
[[nodiscard]] Result<ProgramFolders> ResolveProgramFolders(
    const std::filesystem::path& executableFolder, const UserEnvironment& environment);

}  // namespace vornex
