/*
 * Wraps std::filesystem calls in their error_code forms, so that failures come back as a Status or
 * Result carrying the system's message. The yes-or-no questions drop the error code and answer
 * false instead. Setting a file aside builds on these: it picks a free time-stamped name and
 * renames the file to it, and the guard used before an overwrite adds the path to the reason.
 */
#include "platform/file/FileSystem.h"

#include <ctime>
#include <string>
#include <system_error>

namespace vornex {
namespace fs = std::filesystem;

namespace {

Status StatusOfError(const std::error_code& error) {
    if (error) return Failure{error.message()};
    return {};
}

}  // namespace

Status CreateFolder(const fs::path& folder) {
    std::error_code error;
    // create_directory also returns false for a folder that exists, hence the second look. When
    // something else holds the name and no error was set, the fixed text serves as the reason.
    if (fs::create_directory(folder, error) || IsFolder(folder)) return {};
    return Failure{error ? error.message() : std::string("not a folder")};
}

Status CreateFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return StatusOfError(error);
}

Result<std::uintmax_t> FileSize(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return Failure{error.message()};
    return size;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool IsSocket(const fs::path& path) {
    std::error_code error;
    return fs::is_socket(path, error);
}

Status RemoveFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    return StatusOfError(error);
}

Status CopyFileIfAbsent(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // With skip_existing, a target that is already there is left alone and sets no error.
    fs::copy_file(from, to, fs::copy_options::skip_existing, error);
    return StatusOfError(error);
}

Result<fs::path> SetAside(const fs::path& path, std::string_view label) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path.stem().string() + "." + std::string(label) + "-" + stamp;
    // The first try has no number and the later ones end in -2 to -99, so one stamp offers 99
    // names before this gives up.
    for (int n = 1; n < 100; ++n) {
        const std::string number = n == 1 ? std::string() : "-" + std::to_string(n);
        const fs::path aside = path.parent_path() / (base + number + path.extension().string());
        // Checked first because rename can replace an existing file, which would lose the one set
        // aside earlier.
        if (Exists(aside)) continue;
        std::error_code error;
        fs::rename(path, aside, error);
        if (error) return Failure{error.message()};
        return aside;
    }
    return Failure{"too many files set aside already"};
}

Status SetAsideIfPresent(const fs::path& path, std::string_view label) {
    // symlink_status looks at the link itself; Exists would follow it and miss a dangling one.
    if (std::error_code error; !fs::exists(fs::symlink_status(path, error))) return {};
    if (const Result<fs::path> aside = SetAside(path, label); !aside) {
        return Failure{path.string() + " was not written over: it could not be set aside (" +
                       aside.Reason() + ")"};
    }
    return {};
}

Status MakeOwnerOnly(const fs::path& folder) {
    std::error_code error;
    // replace sets the whole mode to 0700, so group and other bits are dropped.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return StatusOfError(error);
}

}  // namespace vornex
