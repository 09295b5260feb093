#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/result/Result.h"

namespace vornex {

// The system's questions about files and folders, answered with the system's
// reason when they cannot be: the one place its error codes become words.

// Makes `folder` in a parent that exists; an existing folder is no failure.
Status CreateFolder(const std::filesystem::path& folder);
// Makes `folder` and its missing parents; an existing folder is no failure.
Status CreateFolders(const std::filesystem::path& folder);
// The size in bytes of a file that can be asked about.
Result<std::uintmax_t> FileSize(const std::filesystem::path& path);
// False also when the question cannot be answered.
[[nodiscard]] bool Exists(const std::filesystem::path& path);
[[nodiscard]] bool IsFile(const std::filesystem::path& path);
[[nodiscard]] bool IsFolder(const std::filesystem::path& path);
[[nodiscard]] bool IsSocket(const std::filesystem::path& path);
// Removes a file; one that is not there is no failure.
Status RemoveFile(const std::filesystem::path& path);
// Copies `from` to `to` unless `to` is already there.
Status CopyFileIfAbsent(const std::filesystem::path& from, const std::filesystem::path& to);
// Renames `path` beside itself so that it is kept, and found, when a new file
// takes its place: "Default2.pro" becomes "Default2.<label>-20261218-071800.pro"
// (a number follows when that name is taken). The new name, or the system's reason.
Result<std::filesystem::path> SetAside(const std::filesystem::path& path, std::string_view label);
// SetAside for a file about to be written over; nothing to do when there is
// none (a dangling link counts as one). The failure names the file: "<path>
// was not written over: it could not be set aside (<reason>)".
Status SetAsideIfPresent(const std::filesystem::path& path, std::string_view label);
// Sets the folder's permissions to the owner's alone.
Status MakeOwnerOnly(const std::filesystem::path& folder);

}  // namespace vornex
