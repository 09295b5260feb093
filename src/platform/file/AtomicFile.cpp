/*
 * Replaces files through a temporary neighbour and later recognises the neighbours that were left
 * behind. The text overload forwards to the byte overload, which writes, syncs, renames and, after
 * a failed step, deletes the temporary file. The maker of the temporary names and the test for
 * leftovers share one pattern, so a change to either must be made in both.
 */
#include "platform/file/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

// Staying in the target's folder keeps the later rename on one volume. %08x pads to eight digits,
// so the suffix takes 13 characters and a terminator of the 16.
fs::path TemporaryNameBeside(const fs::path& path) {
    std::random_device random;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    fs::path temp = path;
    temp += suffix;
    return temp;
}

// Writes and flushes to stable storage; stdio so that fsync can reach the descriptor.
std::error_code WriteAndSync(const fs::path& path, const void* data, std::size_t size) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) return {errno, std::generic_category()};
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    // With "&& ok" last, flush, sync and close still run after an earlier failure, so the stream
    // gets closed.
    ok = std::fflush(file) == 0 && ok;
#ifdef _WIN32
    ok = _commit(_fileno(file)) == 0 && ok;
#else
    ok = ::fsync(fileno(file)) == 0 && ok;
#endif
    // Taken before fclose, which may change errno.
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
    // A separate code keeps the first failure's reason for the message.
    std::error_code ignored;
    fs::remove(temp, ignored);
    return Failure{error.message()};
}

Status WriteFileAtomically(const fs::path& path, std::string_view text) {
    return WriteFileAtomically(path, std::as_bytes(std::span(text.data(), text.size())));
}

bool IsAtomicWriteLeftover(std::string_view name) {
    // "<file>.<eight hex digits>.tmp", as TemporaryNameBeside makes them.
    constexpr std::string_view kEnd = ".tmp";
    // 1 + 8 + 4 = 13, and a name must be longer: in "a.0123abcd.tmp" (14) the tag is the 9
    // characters from index 1, ".0123abcd".
    constexpr std::size_t kSuffix = 1 + 8 + kEnd.size();
    if (name.size() <= kSuffix || !name.ends_with(kEnd)) return false;
    const std::string_view tag = name.substr(name.size() - kSuffix, 9);
    if (tag.front() != '.') return false;
    return std::all_of(tag.begin() + 1, tag.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

int RemoveAtomicWriteLeftovers(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored) || !IsAtomicWriteLeftover(it->path().filename().string()))
            continue;
        if (fs::remove(it->path(), ignored)) ++removed;
    }
    return removed;
}

}  // namespace vornex
