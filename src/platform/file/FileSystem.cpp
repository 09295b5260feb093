#include "platform/file/FileSystem.h"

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
    fs::copy_file(from, to, fs::copy_options::skip_existing, error);
    return StatusOfError(error);
}

Status MakeOwnerOnly(const fs::path& folder) {
    std::error_code error;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return StatusOfError(error);
}

}  // namespace vornex
