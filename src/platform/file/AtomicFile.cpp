#include "platform/file/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vornex {
namespace fs = std::filesystem;

namespace {

fs::path TemporaryNameBeside(const fs::path& path) {
    std::random_device random;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    fs::path temp = path;
    temp += suffix;
    return temp;
}

std::string SystemText(int code) {
    return std::generic_category().message(code);
}

// Writes and flushes to stable storage; stdio so that fsync can reach the descriptor.
std::error_code WriteAndSync(const fs::path& path, const void* data, std::size_t size) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) return {errno, std::generic_category()};
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    ok = std::fflush(file) == 0 && ok;
#ifdef _WIN32
    ok = _commit(_fileno(file)) == 0 && ok;
#else
    ok = ::fsync(fileno(file)) == 0 && ok;
#endif
    const int savedErrno = errno;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) return {savedErrno ? savedErrno : EIO, std::generic_category()};
    return {};
}

}  // namespace

Status WriteFileAtomically(const fs::path& path, std::span<const std::byte> bytes) {
    const fs::path temp = TemporaryNameBeside(path);
    std::error_code error = WriteAndSync(temp, bytes.data(), bytes.size());
    if (!error) fs::rename(temp, path, error);
    if (!error) return {};
    std::error_code ignored;
    fs::remove(temp, ignored);
    return Failure{error.message()};
}

Status WriteFileAtomically(const fs::path& path, std::string_view text) {
    return WriteFileAtomically(path, std::as_bytes(std::span(text.data(), text.size())));
}

Result<std::string> ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure{SystemText(errno ? errno : ENOENT)};
    std::string content;
    // Read a regular file at once into its final buffer (skins are megabytes,
    // read at every start); what the size did not tell follows in chunks.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > 0 && size <= maxBytes) {
        content.resize(static_cast<std::size_t>(size));
        in.read(content.data(), static_cast<std::streamsize>(size));
        content.resize(static_cast<std::size_t>(in.gcount()));
    }
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        if (content.size() + got > maxBytes) {
            return Failure{"larger than " + std::to_string(maxBytes) + " bytes"};
        }
        content.append(chunk, got);
    }
    if (in.bad()) return Failure{SystemText(errno ? errno : EIO)};
    return content;
}

}  // namespace vornex
