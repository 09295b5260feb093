/*
 * Listens on a local socket and turns each valid request from an accepted peer into a
 * closeRequested or showRequested signal. Socket notifiers drive it from the event loop:
 * AcceptPending takes in waiting peers, ReadFrom gathers bytes until the peer ends its side, and
 * Finish parses them, answers and emits. Finished, faulty and late connections all go through
 * Drop, which parks them in retired_ until a later turn of the event loop frees them.
 */
#include "platform/instance/InstanceServer.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>

#include "platform/instance/InstanceLock.h"
#include "platform/instance/InstanceRequest.h"

namespace vornex {
namespace {

// A request is ten bytes sent at once: a peer gets this long to send it.
constexpr int kConnectionDeadlineMs = 500;
// Peers served at the same time; a newcomer beyond them takes the place of the
// one that has waited longest, so connections held open cannot lock others out.
constexpr std::size_t kMaxConnections = 8;

std::string NativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

// Members are destroyed in reverse order, so the notifier is gone before the socket it watches is
// closed.
struct InstanceServer::Connection {
    local_channel::Socket socket;
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer deadline;
    // One byte more than a request, so that an oversize one is seen as such.
    std::array<std::uint8_t, kInstanceRequestSize + 1> buffer{};
    std::size_t received = 0;
};

InstanceServer::InstanceServer(QString folder, QObject* parent)
    : InstanceServer(
          std::move(folder), [](const local_channel::Peer& peer) { return peer.sameUser; },
          parent) {}

InstanceServer::InstanceServer(QString folder, PeerCheck acceptsPeer, QObject* parent)
    : QObject(parent),
      socketPath_(InstanceSocketPath(folder)),
      acceptsPeer_(std::move(acceptsPeer)) {}

InstanceServer::~InstanceServer() {
    connections_.clear();
    // A server that never got to listen leaves the path alone.
    if (listener_.Valid()) local_channel::RemoveSocketFile(NativePath(socketPath_));
}

Status InstanceServer::StartListening() {
    // A second call while listening changes nothing and reports success.
    if (listener_.Valid()) return {};
    Result<local_channel::Socket> listener = local_channel::Listen(NativePath(socketPath_));
    if (!listener) return Failure{listener.Reason()};
    listener_ = std::move(listener).Value();
    listenerNotifier_ = std::make_unique<QSocketNotifier>(static_cast<qintptr>(listener_.Get()),
                                                          QSocketNotifier::Read);
    connect(listenerNotifier_.get(), &QSocketNotifier::activated, this,
            &InstanceServer::AcceptPending);
    return {};
}

void InstanceServer::AcceptPending() {
    // One activation can stand for several waiting peers, so the queue is emptied each time.
    while (std::optional<local_channel::Socket> socket = local_channel::Accept(listener_)) {
        const std::optional<local_channel::Peer> peer = local_channel::PeerOf(*socket);
        // A refused peer is closed here, as its Socket goes out of scope, before a byte of it is
        // read.
        if (!peer || !acceptsPeer_(*peer)) continue;
        // Connections are kept in order of arrival, so the front is the oldest: with eight open, a
        // ninth pushes out the first.
        if (connections_.size() >= kMaxConnections) Drop(connections_.front().get());
        auto connection = std::make_unique<Connection>();
        Connection* raw = connection.get();
        raw->socket = std::move(*socket);
        raw->notifier = std::make_unique<QSocketNotifier>(static_cast<qintptr>(raw->socket.Get()),
                                                          QSocketNotifier::Read);
        // The raw pointer survives a regrowing vector because the connection itself sits on the
        // heap.
        connect(raw->notifier.get(), &QSocketNotifier::activated, this,
                [this, raw] { ReadFrom(raw); });
        raw->deadline.setSingleShot(true);
        connect(&raw->deadline, &QTimer::timeout, this, [this, raw] { Drop(raw); });
        // Started once and not renewed by arriving bytes, so the time covers the whole request.
        raw->deadline.start(kConnectionDeadlineMs);
        connections_.push_back(std::move(connection));
    }
}

void InstanceServer::ReadFrom(Connection* connection) {
    for (;;) {
        std::size_t count = 0;
        // At most 10 bytes are held here, so at least one of the 11 is free. With an empty span
        // recv would return 0, which reads as the end of the stream.
        const auto free = std::span(connection->buffer).subspan(connection->received);
        switch (local_channel::ReadSome(connection->socket, free, count)) {
            case local_channel::ReadResult::kData:
                connection->received += count;
                if (connection->received > kInstanceRequestSize) return Drop(connection);
                break;
            case local_channel::ReadResult::kEnd:
                // Ten bytes alone do not complete a request; it is parsed only once the peer has
                // ended its side.
                return Finish(connection);
            case local_channel::ReadResult::kWouldBlock:
                // The connection stays, and the notifier fires again when more arrives.
                return;
            case local_channel::ReadResult::kError:
                return Drop(connection);
        }
    }
}

void InstanceServer::Finish(Connection* connection) {
    const std::optional<InstanceRequest> request =
        ParseInstanceRequest(std::span(connection->buffer).first(connection->received));
    if (request) {
        const std::uint8_t taken[] = {kInstanceRequestTaken};
        (void)local_channel::SendNow(connection->socket, taken);  // the sender may be gone already
    }
    // Dropped before the signals, so a slot runs with this connection already out of the list and
    // its timer stopped. The request is a local copy and outlives it.
    Drop(connection);
    if (request == InstanceRequest::kClose) emit closeRequested();
    if (request == InstanceRequest::kShow) emit showRequested();
}

void InstanceServer::Drop(Connection* connection) {
    // A retired connection still exists for a while, so its notifier and timer are silenced first.
    connection->notifier->setEnabled(false);
    connection->deadline.stop();
    const auto found =
        std::find_if(connections_.begin(), connections_.end(),
                     [connection](const auto& owned) { return owned.get() == connection; });
    // A connection that was already dropped is not found, which makes a second call harmless.
    if (found == connections_.end()) return;
    // Called from the connection's own notifier or timer: freed once control is back.
    retired_.push_back(std::move(*found));
    connections_.erase(found);
    // With the server as context the call is cancelled if the server goes first; retired_ is then
    // freed along with it.
    QTimer::singleShot(0, this, [this] { retired_.clear(); });
}

}  // namespace vornex
