#include "platform/pointer/KdeChangeNotice.h"

#include <cstdlib>
#include <filesystem>

#include "platform/file/FileSystem.h"
#include "platform/pointer/GioLibrary.h"

namespace vornex {
namespace {

// KDE's change types and categories, as its global settings number them.
constexpr gint32 kSettingsChanged = 3;
constexpr gint32 kMouseSettings = 0;

std::string Reason(const GioLibrary& gio, GError* error) {
    std::string reason = error ? error->message : "unknown error";
    if (error) gio.freeError(error);
    return reason;
}

// ({group: [key]}) as (a{saay}); a key is its bytes, without a terminator.
GVariant* ChangedKeys(const GioLibrary& gio, std::string_view group, std::string_view key) {
    GVariant* keyBytes = gio.newFixedArray(G_VARIANT_TYPE_BYTE, key.data(), key.size(), 1);
    GVariant* keys = gio.newArray(nullptr, &keyBytes, 1);
    const std::string name(group);
    GVariant* entry = gio.newDictEntry(gio.newString(name.c_str()), keys);
    GVariant* groups = gio.newArray(nullptr, &entry, 1);
    return gio.newTuple(&groups, 1);
}

GVariant* MouseSettingsChanged(const GioLibrary& gio) {
    GVariant* fields[] = {gio.newInt32(kSettingsChanged), gio.newInt32(kMouseSettings)};
    return gio.newTuple(fields, 2);
}

}  // namespace

struct KdeChangeNotice::Connection {
    std::unique_ptr<GioLibrary> gio = GioLibrary::Load();
    GDBusConnection* bus = nullptr;
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (!bus) return;
        gio->closeBus(bus, nullptr, nullptr);
        gio->releaseObject(bus);
    }
};

KdeChangeNotice::KdeChangeNotice(std::string busAddress) : address_(std::move(busAddress)) {}

KdeChangeNotice::~KdeChangeNotice() = default;

std::string KdeChangeNotice::SessionBusAddress() {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): read before any thread
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return address;
    }
    // NOLINTNEXTLINE(concurrency-mt-unsafe)
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
    if (!IsSocket(socket)) return {};
    return "unix:path=" + socket.string();
}

Status KdeChangeNotice::Connect() {
    if (connection_) return connection_->bus ? Status{} : Failure{"no session bus"};
    connection_ = std::make_unique<Connection>();
    const GioLibrary* gio = connection_->gio.get();
    if (!gio) return Failure{"GIO cannot be loaded"};
    GError* error = nullptr;
    connection_->bus = gio->connectBus(
        address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!connection_->bus) return Failure{"cannot reach the session bus: " + Reason(*gio, error)};
    return {};
}

Status KdeChangeNotice::Announce(std::string_view file, std::string_view group,
                                 std::string_view key) {
    if (address_.empty()) return {};
    if (Status connected = Connect(); !connected) return connected;
    const GioLibrary& gio = *connection_->gio;
    GDBusConnection* bus = connection_->bus;
    GError* error = nullptr;
    const std::string path = "/" + std::string(file);
    const bool sent = gio.emitSignal(bus, nullptr, path.c_str(), "org.kde.kconfig.notify",
                                     "ConfigChanged", ChangedKeys(gio, group, key), &error) &&
                      gio.emitSignal(bus, nullptr, "/KGlobalSettings", "org.kde.KGlobalSettings",
                                     "notifyChange", MouseSettingsChanged(gio), &error) &&
                      gio.flushBus(bus, nullptr, &error);
    if (!sent) return Failure{"cannot announce the change: " + Reason(gio, error)};
    return {};
}

}  // namespace vornex
