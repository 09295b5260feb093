#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "platform/result/Result.h"

namespace vornex {

// Replaces `path` with `bytes` so that a crash or a full disk leaves either the
// old file or the new one: temporary file in the same folder, flush, rename.
// The failure is the system's reason alone; callers name the file.
Status WriteFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes);
Status WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

inline constexpr std::uintmax_t kNoSizeLimit = std::numeric_limits<std::uintmax_t>::max();

// Reads a whole file in one piece; fails when it cannot be opened or read, or
// holds more than `maxBytes` (counted while reading, so pipes, devices and
// files that grow are bounded too).
Result<std::string> ReadWholeFile(const std::filesystem::path& path,
                                  std::uintmax_t maxBytes = kNoSizeLimit);

}  // namespace vornex
