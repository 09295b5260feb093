#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace vornex {

// Where desktop settings and autostart entries are looked up, most important
// first: the user's folder, then the system's.
struct XdgConfigFolders {
    std::filesystem::path user;                 // empty when there is no home
    std::vector<std::filesystem::path> system;  // never empty
};

// From the values of XDG_CONFIG_HOME, HOME and XDG_CONFIG_DIRS (empty when
// unset). Relative entries are invalid and ignored, as the rules say.
[[nodiscard]] XdgConfigFolders XdgConfigFoldersFrom(std::string_view configHome,
                                                    std::string_view home,
                                                    std::string_view configDirs);
// The same from this process's environment.
[[nodiscard]] XdgConfigFolders CurrentXdgConfigFolders();

}  // namespace vornex
