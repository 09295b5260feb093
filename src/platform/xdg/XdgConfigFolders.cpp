/*
 * Works out the configuration folders from three environment values; the parsing takes them as
 * arguments, so it can run without touching the environment.
 */
#include "platform/xdg/XdgConfigFolders.h"

#include <cstdlib>

namespace vornex {
namespace {

namespace fs = std::filesystem;

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread
    // A string_view must not be built from null, so an unset variable becomes empty.
    return value ? value : "";
}

}  // namespace

XdgConfigFolders XdgConfigFoldersFrom(std::string_view configHome, std::string_view home,
                                      std::string_view configDirs) {
    XdgConfigFolders folders;
    if (fs::path(configHome).is_absolute()) {
        folders.user = configHome;
    } else if (!home.empty()) {
        folders.user = fs::path(home) / ".config";
    }
    while (!configDirs.empty()) {
        const std::size_t colon = configDirs.find(':');
        // Without a colon, substr takes the whole rest. "/a::b" yields "/a", "" and "b", of which
        // only "/a" is absolute and kept.
        const fs::path entry(configDirs.substr(0, colon));
        if (entry.is_absolute()) folders.system.push_back(entry);
        configDirs = colon == std::string_view::npos ? "" : configDirs.substr(colon + 1);
    }
    if (folders.system.empty()) folders.system.emplace_back("/etc/xdg");
    return folders;
}

XdgConfigFolders CurrentXdgConfigFolders() {
    return XdgConfigFoldersFrom(Environment("XDG_CONFIG_HOME"), Environment("HOME"),
                                Environment("XDG_CONFIG_DIRS"));
}

}  // namespace vornex
