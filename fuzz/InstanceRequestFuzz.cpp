// Bytes a local peer sends to the running instance's socket, through the real
// listening server: only the exact encoding of a request may make it act.
#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/instance/InstanceLock.h"
#include "platform/instance/InstanceRequest.h"
#include "platform/instance/InstanceServer.h"
#include "platform/instance/LocalChannel.h"
#include "support/FuzzFolder.h"
#include "support/QtOnce.h"

namespace {

using namespace vornex;

// The request is encoded afresh and the sizes are compared before memcmp, so a shorter input is
// never read past its end. A correct request with one byte more is no match either.
bool IsEncoding(std::span<const std::uint8_t> bytes, InstanceRequest request) {
    const InstanceRequestBytes encoded = EncodeInstanceRequest(request);
    return bytes.size() == encoded.size() &&
           std::memcmp(bytes.data(), encoded.data(), encoded.size()) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzFolder folder;
    fuzz::EnsureQtApplication();
    const std::span<const std::uint8_t> bytes(data, size);

    // The parser is tried directly first: whatever it accepts must be exactly what the encoder
    // gives for that request, so no second spelling of a request can pass.
    const std::optional<InstanceRequest> parsed = ParseInstanceRequest(bytes);
    if (parsed && !IsEncoding(bytes, *parsed)) fuzz::Broken("a request parsed from other bytes");

    // Made on the first input and kept for the whole process, so later inputs connect to the same
    // listening server.
    static InstanceServer* server = [] {
        auto* created = new InstanceServer(QString::fromStdString(folder.path().string()));
        if (!created->StartListening()) fuzz::Broken("cannot listen");
        return created;
    }();
    int closes = 0;
    int shows = 0;
    const auto closeConnection =
        QObject::connect(server, &InstanceServer::closeRequested, [&] { ++closes; });
    const auto showConnection =
        QObject::connect(server, &InstanceServer::showRequested, [&] { ++shows; });
    {
        const std::string path =
            QFile::encodeName(InstanceSocketPath(QString::fromStdString(folder.path().string())))
                .toStdString();
        Result<local_channel::Socket> peer =
            local_channel::Connect(path, std::chrono::milliseconds(500));
        if (!peer) fuzz::Broken("cannot connect");
        (void)local_channel::SendAll(peer.Value(), bytes, std::chrono::milliseconds(500));
    }  // closed: the server reads to the end
    // Stops at the first signal. The limit of 200 rounds ends the wait for bytes that are no
    // request, which should raise none.
    for (int round = 0; round < 200 && closes + shows == 0; ++round)
        QCoreApplication::processEvents();
    // The server outlives this call while both lambdas refer to its local counters; left
    // connected, they would write to dead variables on the next input.
    QObject::disconnect(closeConnection);
    QObject::disconnect(showConnection);
    // Silence passes even for a valid request; only a wrong or repeated action fails. One close
    // and one show add up to 2 and fail whatever the bytes were.
    if ((closes > 0 && !IsEncoding(bytes, InstanceRequest::kClose)) ||
        (shows > 0 && !IsEncoding(bytes, InstanceRequest::kShow)) || closes + shows > 1) {
        fuzz::Broken("the instance acted on bytes that are not one request");
    }
    return 0;
}
