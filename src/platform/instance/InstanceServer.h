#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/instance/LocalChannel.h"

class QSocketNotifier;

namespace vornex {

// The running instance's ear: a local socket in the instance folder, reachable
// by its owner only. It listens only from StartListening(), which the owner
// calls once start-up has completed, so a starting instance is never asked
// anything. A request is acted on only when its number is known, both
// identifying values match and the peer runs as the same user; anything else
// (wrong values, garbage, oversize, a peer that sends nothing or too slowly)
// is dropped. Reads never block the event loop. Delete the server with
// deleteLater() when a slot of its signals wants it gone.
class InstanceServer : public QObject {
    Q_OBJECT

  public:
    // Whether a peer may be heard: by default, one of the same user.
    using PeerCheck = std::function<bool(const local_channel::Peer& peer)>;

    explicit InstanceServer(QString folder, QObject* parent = nullptr);
    InstanceServer(QString folder, PeerCheck acceptsPeer, QObject* parent = nullptr);
    ~InstanceServer() override;

    // Call while holding the InstanceLock: a socket file left by a crashed
    // instance is replaced.
    Status StartListening();
    [[nodiscard]] bool IsListening() const;

  signals:
    void closeRequested();
    void showRequested();

  private:
#ifdef _WIN32
    // Windows: the application window and the main window a second start
    // looks for, titled only once listening; the main window takes 1135/1137.
    struct Windows;
    std::unique_ptr<Windows> windows_;
    bool listening_ = false;
#endif
#ifndef _WIN32
    struct Connection;

    void AcceptPending();
    void ReadFrom(Connection* connection);
    void Finish(Connection* connection);
    void Drop(Connection* connection);

    QString socketPath_;
    PeerCheck acceptsPeer_;
    local_channel::Socket listener_;
    std::unique_ptr<QSocketNotifier> listenerNotifier_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<std::unique_ptr<Connection>> retired_;
#endif
};

}  // namespace vornex
