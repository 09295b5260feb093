#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/result/Result.h"

namespace vornex {

// Tells a running Plasma session that a settings file changed, with the two
// session-bus signals its programs act on: the configuration watchers'
// ConfigChanged for the file's group and key (KWin and KDE's daemons), and the
// global settings' notifyChange for the mouse (every KDE application re-reads
// the double-click interval and the wheel lines).
class KdeChangeNotice {
  public:
    // An empty address sends nothing: no session, nobody to tell.
    explicit KdeChangeNotice(std::string busAddress);
    ~KdeChangeNotice();
    KdeChangeNotice(const KdeChangeNotice&) = delete;
    KdeChangeNotice& operator=(const KdeChangeNotice&) = delete;

    // `file` is the settings file's name ("kcminputrc"). Returns once the bus
    // has the signals.
    Status Announce(std::string_view file, std::string_view group, std::string_view key);

    // $DBUS_SESSION_BUS_ADDRESS, else the user's bus socket in
    // $XDG_RUNTIME_DIR when there is one; never starts a bus.
    [[nodiscard]] static std::string SessionBusAddress();

  private:
    Status Connect();

    std::string address_;
    struct Connection;
    std::unique_ptr<Connection> connection_;  // made at the first announcement
};

}  // namespace vornex
