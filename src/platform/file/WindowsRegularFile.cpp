/*
 * Reads a regular file through a binary stream, after its status has ruled out other kinds. The
 * size known beforehand gives an early refusal, and the running total in the loop enforces the
 * same limit on what is really read.
 */
#include <fstream>
#include <system_error>

#include "platform/file/RegularFile.h"

namespace vornex {
namespace fs = std::filesystem;

Result<std::string, ReadFailure> ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return ReadFailure{ReadError::Missing, "No such file or directory"};
    if (fs::is_directory(status))
        return ReadFailure{ReadError::NotRegular, "is a folder, not a file"};
    if (!fs::is_regular_file(status)) {
        return ReadFailure{ReadError::NotRegular, "is a device, not a file"};
    }
    const std::uintmax_t size = fs::file_size(path, error);
    const auto tooLarge = [maxBytes] {
        return ReadFailure{ReadError::TooLarge,
                           "larger than " + std::to_string(maxBytes) + " bytes"};
    };
    if (!error && size > maxBytes) return tooLarge();
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadFailure{ReadError::Failed, "the file could not be opened"};
    std::string content;
    char chunk[64 * 1024];
    // The last, short read fails but leaves its bytes in gcount: 70000 bytes arrive as 65536 and
    // 4464, and the next pass gets 0 and ends.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        if (content.size() + got > maxBytes) return tooLarge();
        content.append(chunk, got);
    }
    // Reaching the end sets eofbit and failbit; badbit marks a real read error.
    if (in.bad()) return ReadFailure{ReadError::Failed, "the file could not be read"};
    return content;
}

}  // namespace vornex
