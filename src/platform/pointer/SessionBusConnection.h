#pragma once

#include <memory>
#include <string>

#include "platform/pointer/GioLibrary.h"
#include "platform/result/Result.h"

namespace vornex {

// One GDBus connection to the session bus at an address, through GIO loaded
// at the first use, and closed with the object; an empty address never connects.
class SessionBusConnection {
  public:
    explicit SessionBusConnection(std::string address);
    ~SessionBusConnection();
    SessionBusConnection(const SessionBusConnection&) = delete;
    SessionBusConnection& operator=(const SessionBusConnection&) = delete;

    struct Open {
        const GioLibrary* gio;
        GDBusConnection* bus;
    };
    // The open connection, or why there is none (tried once).
    Result<Open> Get();

    // $DBUS_SESSION_BUS_ADDRESS, else the user's bus socket in
    // $XDG_RUNTIME_DIR when there is one; never starts a bus.
    [[nodiscard]] static std::string DefaultAddress();

  private:
    std::string address_;
    bool tried_ = false;
    std::string failure_;
    std::unique_ptr<GioLibrary> gio_;
    GDBusConnection* bus_ = nullptr;
};

}  // namespace vornex
