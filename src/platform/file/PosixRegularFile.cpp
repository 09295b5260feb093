/*
 * Opens the path first and then judges what was opened, so the kind and size checks concern the
 * same file that is read, even if the path is replaced meanwhile. Errors from the system calls are
 * turned into a ReadFailure, and the descriptor is closed on each way out by its owning object.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file/RegularFile.h"

namespace vornex {
namespace {

// Closes the descriptor with the object.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return fd_; }

  private:
    int fd_;
};

ReadFailure SystemFailure(int code) {
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist there
    // either.
    return {code == ENOENT || code == ENOTDIR ? ReadError::Missing : ReadError::Failed,
            std::strerror(code)};
}

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "is a FIFO, not a file";
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

ReadFailure TooLarge(std::uintmax_t maxBytes) {
    return {ReadError::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes"};
}

}  // namespace

Result<std::string, ReadFailure> ReadWholeFile(const std::filesystem::path& path,
                                               std::uintmax_t maxBytes) {
    // Non-blocking, so that opening a FIFO never waits for a writer.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) return SystemFailure(errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return SystemFailure(errno);
    if (!S_ISREG(info.st_mode)) return ReadFailure{ReadError::NotRegular, KindOf(info.st_mode)};
    // The flag was needed just for opening; reads of a regular file go back to blocking mode.
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags >= 0) (void)::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);

    std::string content;
    // A regular file at once into its final buffer (skins are megabytes, read at
    // every start); what the size did not tell (kernel files) follows in chunks.
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes) return TooLarge(maxBytes);
    content.reserve(static_cast<std::size_t>(size) + 1);
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        // The end is where read returns 0, not where st_size says, so a file that reports size 0
        // is still read.
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return SystemFailure(errno);
        }
        // Tested before appending, so content stays within the limit. With maxBytes 100000, a
        // first chunk of 65536 fits, a second of 40000 would make 105536 and is refused; exactly
        // 100000 passes.
        if (content.size() + static_cast<std::size_t>(got) > maxBytes) return TooLarge(maxBytes);
        content.append(chunk, static_cast<std::size_t>(got));
    }
    return content;
}

}  // namespace vornex
