#include "platform/pointer/KdeChangeNotice.h"

#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>

#include "platform/file/FileSystem.h"

namespace vornex {
namespace {

// KDE's change types and categories, as its global settings number them.
constexpr gint32 kSettingsChanged = 3;
constexpr gint32 kMouseSettings = 0;

std::string Reason(GError* error) {
    std::string reason = error ? error->message : "unknown error";
    g_clear_error(&error);
    return reason;
}

// {group: [key]} as a{saay}; a key is its bytes, without a terminator.
GVariant* ChangedKeys(std::string_view group, std::string_view key) {
    GVariantBuilder keys;
    g_variant_builder_init(&keys, G_VARIANT_TYPE("aay"));
    g_variant_builder_add_value(
        &keys, g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, key.data(), key.size(), 1));
    GVariantBuilder groups;
    g_variant_builder_init(&groups, G_VARIANT_TYPE("a{saay}"));
    const std::string name(group);
    g_variant_builder_add(&groups, "{saay}", name.c_str(), &keys);
    return g_variant_new("(a{saay})", &groups);
}

}  // namespace

struct KdeChangeNotice::Connection {
    GDBusConnection* bus = nullptr;
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (!bus) return;
        g_dbus_connection_close_sync(bus, nullptr, nullptr);
        g_object_unref(bus);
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
    GError* error = nullptr;
    connection_->bus = g_dbus_connection_new_for_address_sync(
        address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!connection_->bus) return Failure{"cannot reach the session bus: " + Reason(error)};
    return {};
}

Status KdeChangeNotice::Announce(std::string_view file, std::string_view group,
                                 std::string_view key) {
    if (address_.empty()) return {};
    if (Status connected = Connect(); !connected) return connected;
    GError* error = nullptr;
    const std::string path = "/" + std::string(file);
    const bool sent =
        g_dbus_connection_emit_signal(connection_->bus, nullptr, path.c_str(),
                                      "org.kde.kconfig.notify", "ConfigChanged",
                                      ChangedKeys(group, key), &error) &&
        g_dbus_connection_emit_signal(
            connection_->bus, nullptr, "/KGlobalSettings", "org.kde.KGlobalSettings",
            "notifyChange", g_variant_new("(ii)", kSettingsChanged, kMouseSettings), &error) &&
        g_dbus_connection_flush_sync(connection_->bus, nullptr, &error);
    if (!sent) return Failure{"cannot announce the change: " + Reason(error)};
    return {};
}

}  // namespace vornex
