#include "platform/instance/InstanceClient.h"

#include <QFile>

#include "platform/instance/InstanceLock.h"
#include "platform/instance/LocalChannel.h"

namespace vornex {
namespace {

// The running instance accepts at once; this only bounds a hung one.
constexpr std::chrono::milliseconds kSendTimeout{1000};
// How long a second start waits for the confirmation, and how often it tries.
constexpr std::chrono::milliseconds kConfirmWait{700};
constexpr int kAttempts = 3;

RequestFailure NoListener(std::string reason) {
    return {RequestError::NoListener, std::move(reason)};
}

// Whether the instance answered with the confirmation before closing.
bool Confirmed(const local_channel::Socket& socket, std::chrono::milliseconds wait) {
    std::uint8_t answer[1] = {};
    std::size_t count = 0;
    return local_channel::WaitReadable(socket, wait) &&
           local_channel::ReadSome(socket, answer, count) == local_channel::ReadResult::kData &&
           count == 1 && answer[0] == kInstanceRequestTaken;
}

}  // namespace

Result<InstanceProcess, RequestFailure> SendRequest(const QString& folder, InstanceRequest request,
                                                    std::chrono::milliseconds confirmWait) {
    const std::string path = QFile::encodeName(InstanceSocketPath(folder)).toStdString();
    Result<local_channel::Socket> socket = local_channel::Connect(path, kSendTimeout);
    if (!socket) return NoListener(socket.Reason());
    const std::optional<local_channel::Peer> peer = local_channel::PeerOf(socket.Value());
    if (!peer || !peer->sameUser) return NoListener(path + " is not served by this user");
    if (peer->pid <= 0) return NoListener(path + ": the peer's process is unknown");
    InstanceProcess process(peer->pid);
    const InstanceRequestBytes bytes = EncodeInstanceRequest(request);
    if (Status sent = local_channel::SendAll(socket.Value(), bytes, kSendTimeout); !sent) {
        return RequestFailure{RequestError::NotTaken, sent.Reason()};
    }
    if (confirmWait.count() > 0 && !Confirmed(socket.Value(), confirmWait)) {
        return RequestFailure{RequestError::NotTaken,
                              "the running instance did not confirm the request"};
    }
    return process;
}

// Sent until the instance confirms, or the attempts are used up.
Result<InstanceProcess, RequestFailure> DeliverShowRequest(const QString& folder) {
    Result<InstanceProcess, RequestFailure> sent =
        SendRequest(folder, InstanceRequest::kShow, kConfirmWait);
    for (int attempt = 1; attempt < kAttempts && !sent; ++attempt) {
        if (sent.Error().kind != RequestError::NotTaken) break;
        sent = SendRequest(folder, InstanceRequest::kShow, kConfirmWait);
    }
    return sent;
}

}  // namespace vornex
