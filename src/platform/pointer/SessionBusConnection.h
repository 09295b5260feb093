#pragma once

#include <memory>
#include <string>

#include "platform/result/Result.h"

struct _GDBusConnection;

namespace vornex {

// One GDBus connection to the session bus at an address, opened at the first
// use and closed with the object; an empty address never connects.
class SessionBusConnection {
  public:
    explicit SessionBusConnection(std::string address);
    ~SessionBusConnection();
    SessionBusConnection(const SessionBusConnection&) = delete;
    SessionBusConnection& operator=(const SessionBusConnection&) = delete;

    // The open connection, or why there is none (tried once).
    Result<_GDBusConnection*> Get();

    // $DBUS_SESSION_BUS_ADDRESS, else the user's bus socket in
    // $XDG_RUNTIME_DIR when there is one; never starts a bus.
    [[nodiscard]] static std::string DefaultAddress();

  private:
    std::string address_;
    bool tried_ = false;
    std::string failure_;
    _GDBusConnection* bus_ = nullptr;
};

}  // namespace vornex
