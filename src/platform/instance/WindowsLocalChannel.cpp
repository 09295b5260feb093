// AF_UNIX through Winsock (Windows 10 1803 and later): the same stream socket
// as elsewhere, so the receiver and QSocketNotifier need no second path. The
// socket file lives in the user's local application data folder, which only
// the user can reach; the peer's user is compared by its token's SID.
#include <winsock2.h>
// winsock2.h first
#include <afunix.h>
#include <windows.h>

#include <memory>
#include <vector>

#include "platform/instance/LocalChannel.h"
#include "platform/instance/UnixAddress.h"

namespace vornex::local_channel {
namespace {

using Clock = std::chrono::steady_clock;

// Reads the thread's last Winsock error, so call it straight after the call that failed, before
// another socket call can replace the code.
Failure SocketFailure(const std::string& what) {
    return Failure{what + ": socket error " + std::to_string(::WSAGetLastError())};
}

// The static local runs WSAStartup once, at the first call, even with several threads arriving
// together. A failed start is remembered as well, so later calls return false without trying
// again.
bool EnsureWinsock() {
    static const bool started = [] {
        WSADATA data{};
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

// Sockets leave here non-blocking: connect, send and recv return at once, and WaitFor alone
// decides how long a caller waits.
Result<Socket> NewSocket() {
    if (!EnsureWinsock()) return Failure{"Winsock did not start"};
    const SOCKET handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (handle == INVALID_SOCKET) return SocketFailure("socket");
    u_long nonBlocking = 1;
    ::ioctlsocket(handle, FIONBIO, &nonBlocking);
    return Socket(static_cast<Handle>(handle));
}

// Takes a deadline rather than a duration, so that a caller can wait repeatedly within one time
// limit. The remainder is cut to whole milliseconds: with 0.9 ms left the count is 0 and the
// result is false without a poll, even if the socket is ready. A poll that wakes only for an error
// or hang-up also gives false unless a requested event is set.
bool WaitFor(const Socket& socket, short events, Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    WSAPOLLFD entry{static_cast<SOCKET>(socket.Get()), events, 0};
    return ::WSAPoll(&entry, 1, static_cast<INT>(left.count())) > 0 && (entry.revents & events);
}

// The SID of the user a process runs as, or nothing when it cannot be read.
std::vector<BYTE> UserSidOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) return {};
    std::unique_ptr<void, decltype(&::CloseHandle)> owned(token, &::CloseHandle);
    // The first query has no buffer and is expected to fail; it only reports the size needed. If
    // size stays 0, nothing can be read and the result is empty.
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> info(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, info.data(), size, &size)) return {};
    // The SID pointer leads into info, which dies with this function, so the bytes themselves are
    // copied out.
    const PSID sid = reinterpret_cast<TOKEN_USER*>(info.data())->User.Sid;
    const auto* first = static_cast<const BYTE*>(sid);
    return {first, first + ::GetLengthSid(sid)};
}

bool SameUser(ProcessId pid) {
    HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process) return false;
    std::unique_ptr<void, decltype(&::CloseHandle)> owned(process, &::CloseHandle);
    // The emptiness test matters: if neither SID could be read, two empty vectors would compare
    // equal and count as the same user.
    const std::vector<BYTE> theirs = UserSidOf(process);
    return !theirs.empty() && theirs == UserSidOf(::GetCurrentProcess());
}

}  // namespace

void CloseSocket(Handle handle) {
    ::closesocket(static_cast<SOCKET>(handle));
}

// Deletes the file at the path before binding, because bind fails on a name that already exists,
// such as a socket file left by an ended process. Call it only when no other instance is serving
// that path.
Result<Socket> Listen(const std::string& path) {
    const auto address = UnixAddressOf<sockaddr_un>(path);
    if (!address) return Failure{"socket path too long: " + path};
    ::DeleteFileA(path.c_str());
    Result<Socket> socket = NewSocket();
    if (!socket) return socket;
    const auto handle = static_cast<SOCKET>(socket->Get());
    if (::bind(handle, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
        return SocketFailure("bind " + path);
    }
    if (::listen(handle, 8) != 0) return SocketFailure("listen " + path);
    return socket;
}

// Does not wait on a non-blocking listener. No pending connection and a failed accept both give
// nothing, so the caller cannot tell them apart.
std::optional<Socket> Accept(const Socket& listener) {
    const SOCKET handle = ::accept(static_cast<SOCKET>(listener.Get()), nullptr, nullptr);
    if (handle == INVALID_SOCKET) return std::nullopt;
    u_long nonBlocking = 1;
    ::ioctlsocket(handle, FIONBIO, &nonBlocking);
    return Socket(static_cast<Handle>(handle));
}

// Gives nothing only when the peer's process id cannot be had. A peer whose process cannot be
// opened or whose SID cannot be read is still returned, marked as not the same user.
std::optional<Peer> PeerOf(const Socket& socket) {
    ULONG pid = 0;
    DWORD returned = 0;
    if (::WSAIoctl(static_cast<SOCKET>(socket.Get()), SIO_AF_UNIX_GETPEERPID, nullptr, 0, &pid,
                   sizeof(pid), &returned, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    return Peer{static_cast<ProcessId>(pid), SameUser(pid)};
}

// count is above zero only with kData. kEnd means the peer has finished sending, as SendAll does
// through its shutdown; kWouldBlock means to try again once the socket is readable.
ReadResult ReadSome(const Socket& socket, std::span<std::uint8_t> buffer, std::size_t& count) {
    count = 0;
    const int got =
        ::recv(static_cast<SOCKET>(socket.Get()), reinterpret_cast<char*>(buffer.data()),
               static_cast<int>(buffer.size()), 0);
    if (got > 0) {
        count = static_cast<std::size_t>(got);
        return ReadResult::kData;
    }
    if (got == 0) return ReadResult::kEnd;
    return ::WSAGetLastError() == WSAEWOULDBLOCK ? ReadResult::kWouldBlock : ReadResult::kError;
}

Result<Socket> Connect(const std::string& path, std::chrono::milliseconds timeout) {
    const auto address = UnixAddressOf<sockaddr_un>(path);
    if (!address) return Failure{"socket path too long: " + path};
    Result<Socket> socket = NewSocket();
    if (!socket) return socket;
    const auto handle = static_cast<SOCKET>(socket->Get());
    if (::connect(handle, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0) {
        return socket;
    }
    // WSAEWOULDBLOCK only says that the connection is still being made; any other code is final.
    // The socket turning writable then marks success.
    if (::WSAGetLastError() != WSAEWOULDBLOCK) return SocketFailure("connect " + path);
    if (!WaitFor(socket.Value(), POLLWRNORM, Clock::now() + timeout)) {
        return Failure{"connect " + path + ": no answer"};
    }
    return socket;
}

Status SendAll(const Socket& socket, std::span<const std::uint8_t> bytes,
               std::chrono::milliseconds timeout) {
    // One deadline covers the whole message, so a slow peer cannot win a fresh timeout with each
    // partial send.
    const auto deadline = Clock::now() + timeout;
    const auto handle = static_cast<SOCKET>(socket.Get());
    while (!bytes.empty()) {
        const int sent = ::send(handle, reinterpret_cast<const char*>(bytes.data()),
                                static_cast<int>(bytes.size()), 0);
        if (sent > 0) {
            // A send may take only part: of 100 bytes with 60 taken, the next round offers the
            // remaining 40.
            bytes = bytes.subspan(static_cast<std::size_t>(sent));
        } else if (::WSAGetLastError() == WSAEWOULDBLOCK) {
            if (!WaitFor(socket, POLLWRNORM, deadline)) return Failure{"send: no answer"};
        } else {
            return SocketFailure("send");
        }
    }
    ::shutdown(handle, SD_SEND);
    return {};
}

bool WaitReadable(const Socket& socket, std::chrono::milliseconds timeout) {
    return WaitFor(socket, POLLRDNORM, Clock::now() + timeout);
}

// A single attempt without waiting. True means that at least one byte was taken, not necessarily
// all of them; a full send buffer gives false.
bool SendNow(const Socket& socket, std::span<const std::uint8_t> bytes) {
    // The socket is non-blocking from its creation.
    return ::send(static_cast<SOCKET>(socket.Get()), reinterpret_cast<const char*>(bytes.data()),
                  static_cast<int>(bytes.size()), 0) > 0;
}

void RemoveSocketFile(const std::string& path) {
    ::DeleteFileA(path.c_str());
}

}  // namespace vornex::local_channel
