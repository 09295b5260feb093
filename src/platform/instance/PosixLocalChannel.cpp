/*
 * Wraps Unix stream sockets for both ends of a request. Listen puts the socket file in place and
 * Accept hands out the peers that connect to it; Connect and SendAll are the other end, and the
 * shutdown at the end of SendAll is what ReadSome reports as kEnd. Sockets are created and
 * accepted non-blocking: the calls that may wait do so in WaitFor, against a deadline, and the
 * others return at once.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/instance/LocalChannel.h"
#include "platform/instance/UnixAddress.h"

namespace vornex::local_channel {
namespace {

using Clock = std::chrono::steady_clock;

// The text comes from errno, so call this before another system call can overwrite it.
Failure SystemFailure(const std::string& what) {
    return Failure{what + ": " + std::strerror(errno)};
}

Result<Socket> NewSocket() {
    // Both flags are set as the socket is made, so a child process started from another thread at
    // that moment cannot inherit it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return SystemFailure("socket");
    return Socket(fd);
}

// Waits for `events` on the socket until `deadline`; false on time-out or error.
bool WaitFor(const Socket& socket, short events, Clock::time_point deadline) {
    for (;;) {
        // The remaining time is taken anew after an interruption. It is cut to whole milliseconds:
        // with 0.6 ms left the count is 0 and the wait is over, so a zero timeout never reaches
        // poll.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd entry{static_cast<int>(socket.Get()), events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        // poll also reports errors and hang-ups unasked; on their own they count as failure.
        if (ready > 0) return (entry.revents & events) != 0;
        if (ready == 0 || errno != EINTR) return false;
    }
}

// Removes what a crashed owner left at `path`, but only a socket.
Status ClearStaleSocket(const std::string& path) {
    struct stat info {};
    // lstat looks at a symbolic link itself, not at its target, so a link is refused below. If
    // lstat fails for whatever reason, there is taken to be nothing to clear.
    if (::lstat(path.c_str(), &info) != 0) return {};
    if (!S_ISSOCK(info.st_mode)) return Failure{path + " is in the way and is not a socket"};
    if (::unlink(path.c_str()) != 0) return SystemFailure("unlink " + path);
    return {};
}

}  // namespace

void CloseSocket(Handle handle) {
    ::close(static_cast<int>(handle));
}

Result<Socket> Listen(const std::string& path) {
    // Bound under a name of its own and renamed once it listens, so whoever sees
    // `path` can connect, and nobody sees it with a wider mode.
    const std::string pending = path + ".new";
    // The longer, pending name has to fit. With Linux's 108-byte sun_path that is 107 characters
    // and the terminator, which leaves 103 for `path`.
    const auto address = UnixAddressOf<sockaddr_un>(pending);
    if (!address) return Failure{"socket path too long: " + pending};
    // rename would replace an ordinary file at `path` without a word; this check refuses it
    // instead.
    if (Status cleared = ClearStaleSocket(path); !cleared) return Failure{cleared.Reason()};
    // A run that stopped between bind and rename leaves this name behind, and bind fails on a name
    // that exists.
    if (Status cleared = ClearStaleSocket(pending); !cleared) return Failure{cleared.Reason()};
    Result<Socket> socket = NewSocket();
    if (!socket) return socket;
    const int fd = static_cast<int>(socket->Get());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
        return SystemFailure("bind " + pending);
    }
    // Used only after bind has succeeded, so the file it removes is the one made here.
    const auto failed = [&pending](const std::string& what) {
        // Built before the unlink, which may change errno.
        Failure failure = SystemFailure(what);
        ::unlink(pending.c_str());
        return failure;
    };
    // The mode is set before listen; until then connection attempts are refused, so nobody gets in
    // under the wider mode.
    if (::chmod(pending.c_str(), S_IRUSR | S_IWUSR) != 0) return failed("chmod " + pending);
    if (::listen(fd, 8) != 0) return failed("listen " + pending);
    // The socket stays bound to the file rather than to its name, so it is reached under `path`
    // from here on.
    if (::rename(pending.c_str(), path.c_str()) != 0) return failed("rename to " + path);
    return socket;
}

std::optional<Socket> Accept(const Socket& listener) {
    for (;;) {
        // On Linux an accepted socket does not inherit the listener's non-blocking mode, so the
        // flags are given again.
        const int fd = ::accept4(static_cast<int>(listener.Get()), nullptr, nullptr,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) return Socket(fd);
        // A connection that was reset while pending is skipped, not the end of the queue.
        if (errno != EINTR && errno != ECONNABORTED) return std::nullopt;
    }
}

std::optional<Peer> PeerOf(const Socket& socket) {
#ifdef SO_PEERCRED
    // The kernel recorded these when the peer connected; the peer does not supply them itself.
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(static_cast<int>(socket.Get()), SOL_SOCKET, SO_PEERCRED, &credentials,
                     &size) != 0 ||
        size != sizeof(credentials)) {
        return std::nullopt;
    }
    return Peer{credentials.pid, credentials.uid == ::getuid()};
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(static_cast<int>(socket.Get()), &uid, &gid) != 0) return std::nullopt;
    // getpeereid tells no process id, so pid stays 0 here.
    return Peer{0, uid == ::getuid()};
#endif
}

ReadResult ReadSome(const Socket& socket, std::span<std::uint8_t> buffer, std::size_t& count) {
    // Stays 0 for each result other than kData.
    count = 0;
    for (;;) {
        // An empty buffer would also give 0 and pass for the end, so the caller must offer at
        // least one byte.
        const ssize_t got = ::recv(static_cast<int>(socket.Get()), buffer.data(), buffer.size(), 0);
        if (got > 0) {
            count = static_cast<std::size_t>(got);
            return ReadResult::kData;
        }
        if (got == 0) return ReadResult::kEnd;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? ReadResult::kWouldBlock
                                                       : ReadResult::kError;
    }
}

// The Socket closes its descriptor on each failing return, so no path needs a close of its own.
Result<Socket> Connect(const std::string& path, std::chrono::milliseconds timeout) {
    const auto address = UnixAddressOf<sockaddr_un>(path);
    if (!address) return Failure{"socket path too long: " + path};
    Result<Socket> socket = NewSocket();
    if (!socket) return socket;
    const int fd = static_cast<int>(socket->Get());
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0) {
        return socket;
    }
    if (errno != EINPROGRESS && errno != EAGAIN && errno != EINTR) {
        return SystemFailure("connect " + path);
    }
    if (!WaitFor(socket.Value(), POLLOUT, Clock::now() + timeout)) {
        return Failure{"connect " + path + ": no answer"};
    }
    // For a connect in progress, writable only means that the attempt is over; SO_ERROR tells how
    // it ended. The code is copied to errno because SystemFailure takes its text from there.
    int error = 0;
    socklen_t size = sizeof(error);
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        errno = error;
        return SystemFailure("connect " + path);
    }
    return socket;
}

Status SendAll(const Socket& socket, std::span<const std::uint8_t> bytes,
               std::chrono::milliseconds timeout) {
    // One deadline covers the whole transfer, however many pieces it takes.
    const auto deadline = Clock::now() + timeout;
    const int fd = static_cast<int>(socket.Get());
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, sending to a peer that has closed would raise SIGPIPE, which by
        // default ends the process.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            // The socket may take only part: after 4 of 10 bytes the next pass sends the other 6.
            bytes = bytes.subspan(static_cast<std::size_t>(sent));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            if (!WaitFor(socket, POLLOUT, deadline)) return Failure{"send: no answer"};
        } else {
            return SystemFailure("send");
        }
    }
    ::shutdown(fd, SHUT_WR);
    return {};
}

// True does not tell an answer from a close; the caller has to read to find out.
bool WaitReadable(const Socket& socket, std::chrono::milliseconds timeout) {
    return WaitFor(socket, POLLIN, Clock::now() + timeout);
}

// A partial send also counts as true, so this suits an answer of a single byte.
bool SendNow(const Socket& socket, std::span<const std::uint8_t> bytes) {
    return ::send(static_cast<int>(socket.Get()), bytes.data(), bytes.size(),
                  MSG_NOSIGNAL | MSG_DONTWAIT) > 0;
}

void RemoveSocketFile(const std::string& path) {
    ::unlink(path.c_str());
}

}  // namespace vornex::local_channel
