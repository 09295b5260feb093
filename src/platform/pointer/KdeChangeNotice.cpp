#include "platform/pointer/KdeChangeNotice.h"

#include <gio/gio.h>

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

Status KdeChangeNotice::Announce(std::string_view file, std::string_view group,
                                 std::string_view key) {
    Result<GDBusConnection*> bus = bus_.Get();
    if (!bus) return bus.ToStatus();
    GError* error = nullptr;
    const std::string path = "/" + std::string(file);
    const bool sent =
        g_dbus_connection_emit_signal(*bus, nullptr, path.c_str(), "org.kde.kconfig.notify",
                                      "ConfigChanged", ChangedKeys(group, key), &error) &&
        g_dbus_connection_emit_signal(
            *bus, nullptr, "/KGlobalSettings", "org.kde.KGlobalSettings", "notifyChange",
            g_variant_new("(ii)", kSettingsChanged, kMouseSettings), &error) &&
        g_dbus_connection_flush_sync(*bus, nullptr, &error);
    if (!sent) return Failure{"cannot announce the change: " + Reason(error)};
    return {};
}

}  // namespace vornex
