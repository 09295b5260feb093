/*
 * Finds the session bus address and opens one GDBus connection to it on the first Get, keeping
 * either the connection or the failure text for later calls. The pointers in Open are borrowed, so
 * they must not outlive this object.
 */
#include "platform/pointer/SessionBusConnection.h"

#include <cstdlib>
#include <filesystem>

#include "platform/file/FileSystem.h"

namespace vornex {

SessionBusConnection::SessionBusConnection(std::string address) : address_(std::move(address)) {}

SessionBusConnection::~SessionBusConnection() {
    if (!bus_) return;
    // gio_ is a member and is destroyed after this body, so its functions can still be called
    // here.
    gio_->closeBus(bus_, nullptr, nullptr);
    gio_->releaseObject(bus_);
}

std::string SessionBusConnection::DefaultAddress() {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): read before any thread
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return address;
    }
    // NOLINTNEXTLINE(concurrency-mt-unsafe)
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
    // Without a socket the address stays empty, and Get then fails before loading GIO.
    if (!IsSocket(socket)) return {};
    return "unix:path=" + socket.string();
}

Result<SessionBusConnection::Open> SessionBusConnection::Get() {
    if (!tried_) {
        // Set before the attempt, so a failure is final too: later calls return the stored reason.
        tried_ = true;
        if (address_.empty()) {
            failure_ = "no session bus";
        } else if (gio_ = GioLibrary::Load(); !gio_) {
            failure_ = "GIO cannot be loaded";
        } else {
            GError* error = nullptr;
            bus_ = gio_->connectBus(
                address_.c_str(),
                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, &error);
            if (!bus_) {
                failure_ = std::string("cannot reach the session bus: ") +
                           (error ? error->message : "unknown error");
            }
            // The message was copied into failure_ above, so the error can go.
            if (error) gio_->freeError(error);
        }
    }
    if (!bus_) return Failure{failure_};
    return Open{gio_.get(), bus_};
}

}  // namespace vornex
