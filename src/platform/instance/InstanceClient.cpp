#include "platform/instance/InstanceClient.h"

#include <QFile>
#include <thread>

#include "platform/instance/InstanceLock.h"
#include "platform/instance/LocalChannel.h"

namespace vornex {
namespace {

// The running instance accepts at once; this only bounds a hung one.
constexpr std::chrono::milliseconds kSendTimeout{1000};

}  // namespace

Result<InstanceProcess> SendRequest(const QString& folder, InstanceRequest request) {
    const std::string path = QFile::encodeName(InstanceSocketPath(folder)).toStdString();
    Result<local_channel::Socket> socket = local_channel::Connect(path, kSendTimeout);
    if (!socket) return Failure{socket.Reason()};
    const std::optional<local_channel::Peer> peer = local_channel::PeerOf(socket.Value());
    if (!peer || !peer->sameUser) return Failure{path + " is not served by this user"};
    if (peer->pid <= 0) return Failure{path + ": the peer's process is unknown"};
    InstanceProcess process(peer->pid);
    const InstanceRequestBytes bytes = EncodeInstanceRequest(request);
    if (Status sent = local_channel::SendAll(socket.Value(), bytes, kSendTimeout); !sent) {
        return Failure{sent.Reason()};
    }
    return process;
}

void SignalRunningInstance(const QString& folder, bool destroy, const DebugLog& log) {
    if (!destroy) {
        if (SendRequest(folder, InstanceRequest::kShow))
            std::this_thread::sleep_for(kShowRequestPause);
        return;
    }
    Result<InstanceProcess> process = SendRequest(folder, InstanceRequest::kClose);
    if (!process) return;
    if (process->WaitForExit(kInstanceExitWait, log) == WaitResult::kTimedOut) {
        (void)process->Terminate();
    }
}

}  // namespace vornex
