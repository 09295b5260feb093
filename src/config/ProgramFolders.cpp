#include "config/ProgramFolders.h"

#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vornex {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemplateName = "config-set.ini";
constexpr const char* kFolderName = "vornex";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread
    return value ? value : "";
}

bool Writable(const fs::path& folder) {
#ifdef _WIN32
    return _waccess(folder.c_str(), 2) == 0;
#else
    return access(folder.c_str(), W_OK) == 0;
#endif
}

// Missing folders are made readable by the user alone.
Status CreatePrivateFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return {};
    if (!fs::create_directory(folder, error) && !fs::is_directory(folder)) {
        return Failure{"cannot create the data folder " + folder.string() + ": " +
                       (error ? error.message() : std::string("not a folder"))};
    }
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return {};
}

}  // namespace

UserEnvironment CurrentUserEnvironment() {
    return {Environment("XDG_CONFIG_HOME"), Environment("HOME")};
}

fs::path ConfigHome(const UserEnvironment& environment) {
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    const fs::path xdg(environment.xdgConfigHome);
    if (xdg.is_absolute()) return xdg;
    if (environment.home.empty()) return {};
    return fs::path(environment.home) / ".config";
}

ProgramFolders LocateProgramFolders(const fs::path& executableFolder,
                                    const UserEnvironment& environment) {
    std::error_code error;
    const bool shipsHere = fs::is_regular_file(executableFolder / kTemplateName, error);
    if (shipsHere && Writable(executableFolder)) return {executableFolder, executableFolder};
    ProgramFolders folders;
    folders.programFolder =
        shipsHere ? executableFolder
                  : (executableFolder / ".." / "share" / kFolderName).lexically_normal();
    const fs::path home = ConfigHome(environment);
    if (!home.empty()) folders.dataFolder = home / kFolderName;
    return folders;
}

Result<ProgramFolders> ResolveProgramFolders(const fs::path& executableFolder,
                                             const UserEnvironment& environment) {
    ProgramFolders folders = LocateProgramFolders(executableFolder, environment);
    if (folders.dataFolder.empty()) {
        return Failure{"no folder for the settings: neither XDG_CONFIG_HOME nor HOME is set"};
    }
    if (folders.dataFolder == folders.programFolder) return folders;
    // The config home is made when missing, but never the folders above it.
    for (const fs::path& folder : {folders.dataFolder.parent_path(), folders.dataFolder}) {
        if (Status created = CreatePrivateFolder(folder); !created)
            return Failure{created.Reason()};
    }
    return folders;
}

}  // namespace vornex
