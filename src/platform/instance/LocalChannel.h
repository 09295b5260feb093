#pragma once

// The per-platform part of the single-instance service: a local stream socket
// that only its owner can reach, and the peer's identity. POSIX sockets here;
// the Windows backend uses AF_UNIX through Winsock, so the receiver's logic
// (and QSocketNotifier) stays the same on both.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/instance/InstanceProcess.h"
#include "platform/result/Result.h"

namespace vornex::local_channel {

using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

// Closes a socket handle; each backend has its own.
void CloseSocket(Handle handle);

// Owns one socket handle; closed with the object.
class Socket {
  public:
    Socket() = default;
    explicit Socket(Handle handle) : handle_(handle) {}
    ~Socket() { Close(); }
    Socket(Socket&& other) noexcept : handle_(other.Release()) {}
    Socket& operator=(Socket&& other) noexcept {
        if (this != &other) {
            Close();
            handle_ = other.Release();
        }
        return *this;
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    [[nodiscard]] Handle Get() const { return handle_; }
    [[nodiscard]] bool Valid() const { return handle_ != kNoHandle; }
    Handle Release() {
        const Handle handle = handle_;
        handle_ = kNoHandle;
        return handle;
    }

  private:
    void Close() {
        if (Valid()) CloseSocket(handle_);
    }

    Handle handle_ = kNoHandle;
};

struct Peer {
    ProcessId pid = 0;
    bool sameUser = false;
};

// A non-blocking listening socket at `path`, reachable by its owner only. A
// socket file left at `path` is replaced: the caller holds the instance lock.
Result<Socket> Listen(const std::string& path);
// The next pending connection, non-blocking, or nothing when none waits.
std::optional<Socket> Accept(const Socket& listener);
// Who is at the other end; nullopt when the system cannot tell.
std::optional<Peer> PeerOf(const Socket& socket);

enum class ReadResult { kData, kWouldBlock, kEnd, kError };
// Reads what is there without waiting; `count` receives the bytes read.
ReadResult ReadSome(const Socket& socket, std::span<std::uint8_t> buffer, std::size_t& count);

// Connects to `path`, waiting at most `timeout`.
Result<Socket> Connect(const std::string& path, std::chrono::milliseconds timeout);
// Sends all of `bytes` within `timeout`, then shuts the write side so the
// receiver sees where the request ends.
Status SendAll(const Socket& socket, std::span<const std::uint8_t> bytes,
               std::chrono::milliseconds timeout);

// Whether the peer sends something or closes within `timeout`.
bool WaitReadable(const Socket& socket, std::chrono::milliseconds timeout);
// Sends what the socket takes now, without waiting; false when it took nothing.
bool SendNow(const Socket& socket, std::span<const std::uint8_t> bytes);

// Removes the socket file; only the lock holder may, since no one else binds it.
void RemoveSocketFile(const std::string& path);

}  // namespace vornex::local_channel
