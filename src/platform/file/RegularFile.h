#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/result/Result.h"

namespace vornex {

inline constexpr std::uintmax_t kNoSizeLimit = std::numeric_limits<std::uintmax_t>::max();

// Why a file's bytes could not be had. Only Missing and TooLarge say anything
// about what the file holds; the others say nothing of its content, so a file
// that failed that way must not be taken for damaged and replaced.
enum class ReadError {
    Missing,     // there is no such file
    NotRegular,  // a FIFO, a device, a folder or a socket: never opened for reading
    TooLarge,    // holds more than was asked for
    Failed,      // the system refused or broke off the read (permission, I/O error)
};
using ReadFailure = KindedFailure<ReadError>;

// Reads a whole file in one piece. Only a regular file is read: anything else
// is refused by its kind ("is a FIFO") without waiting on it. More than
// `maxBytes` is refused while reading, so files that grow are bounded too.
Result<std::string, ReadFailure> ReadWholeFile(const std::filesystem::path& path,
                                               std::uintmax_t maxBytes = kNoSizeLimit);

}  // namespace vornex
