#include "platform/instance/InstanceClient.h"

#include <QFile>
#include <thread>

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

// Sends until the instance confirms, or the attempts are used up.
Result<InstanceProcess, RequestFailure> Deliver(const QString& folder, InstanceRequest request) {
    Result<InstanceProcess, RequestFailure> sent = SendRequest(folder, request, kConfirmWait);
    for (int attempt = 1; attempt < kAttempts && !sent; ++attempt) {
        if (sent.Error().kind != RequestError::NotTaken) break;
        sent = SendRequest(folder, request, kConfirmWait);
    }
    return sent;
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

Status SignalRunningInstance(const QString& folder, bool destroy, const DebugLog& log) {
    if (!destroy) {
        const Result<InstanceProcess, RequestFailure> shown =
            Deliver(folder, InstanceRequest::kShow);
        if (!shown && shown.Error().kind == RequestError::NotTaken) return Failure{shown.Reason()};
        if (shown) std::this_thread::sleep_for(kShowRequestPause);
        return {};
    }
    // The instance's end is the answer to a close request: one that does not
    // end (hung) is ended after the wait.
    Result<InstanceProcess, RequestFailure> process = SendRequest(folder, InstanceRequest::kClose);
    if (!process) return {};
    if (process->WaitForExit(kInstanceExitWait, log) == WaitResult::kTimedOut) {
        (void)process->Terminate();
    }
    return {};
}

}  // namespace vornex
