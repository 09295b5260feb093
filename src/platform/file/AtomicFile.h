#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/file/RegularFile.h"
#include "platform/result/Result.h"

namespace vornex {

// Replaces `path` with `bytes` so that a crash or a full disk leaves either the
// old file or the new one: temporary file in the same folder, flush, rename.
// The failure is the system's reason alone; callers name the file.
Status WriteFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes);
Status WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

// Whether `name` is what WriteFileAtomically calls its temporary files.
[[nodiscard]] bool IsAtomicWriteLeftover(std::string_view name);
// Removes the temporary files of atomic writes that a crash left in `folder`
// (not its subfolders); call only while no atomic write runs there. Returns
// how many went; a folder that cannot be listed removes nothing.
int RemoveAtomicWriteLeftovers(const std::filesystem::path& folder);

}  // namespace vornex
