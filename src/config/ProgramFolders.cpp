#include "config/ProgramFolders.h"

#include <cstdlib>

#include "platform/file/FileSystem.h"

#ifdef _WIN32
#include <windows.h>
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
    // The folder's attributes say nothing of its access rights (Program
    // Files): only a file made there tells, and it goes when closed.
    const fs::path probe = folder / ".vornex-write-probe";
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
#else
    return access(folder.c_str(), W_OK) == 0;
#endif
}

// Missing folders are made readable by the user alone.
Status CreatePrivateFolder(const fs::path& folder) {
    if (IsFolder(folder)) return {};
    if (const Status created = CreateFolder(folder); !created) {
        return Failure{"cannot create the data folder " + folder.string() + ": " +
                       created.Reason()};
    }
    // A precaution: the folder serves the program without it.
    (void)MakeOwnerOnly(folder);
    return {};
}

}  // namespace

UserEnvironment CurrentUserEnvironment() {
#ifdef _WIN32
    // The user's roaming application data is Windows' configuration home.
    return {Environment("APPDATA"), Environment("USERPROFILE")};
#else
    return {Environment("XDG_CONFIG_HOME"), Environment("HOME")};
#endif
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
    const bool shipsHere = IsFile(executableFolder / kTemplateName);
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
        if (Status created = CreatePrivateFolder(folder); !created) return created.Error();
    }
    return folders;
}

}  // namespace vornex
