#include "platform/pointer/KwinInputDevices.h"

#include <gio/gio.h>

namespace vornex {
namespace {

constexpr char kService[] = "org.kde.KWin";
constexpr char kManagerPath[] = "/org/kde/KWin/InputDevice";
constexpr char kManager[] = "org.kde.KWin.InputDeviceManager";
constexpr char kDevice[] = "org.kde.KWin.InputDevice";
constexpr int kTimeoutMs = 2000;

std::string DevicePath(const std::string& sysName) {
    return std::string(kManagerPath) + "/" + sysName;
}

// Drops a reference when it goes out of scope.
struct VariantRef {
    GVariant* value;
    explicit VariantRef(GVariant* v) : value(v) {}
    ~VariantRef() {
        if (value) g_variant_unref(value);
    }
    VariantRef(const VariantRef&) = delete;
    VariantRef& operator=(const VariantRef&) = delete;
};

GVariant* Get(GDBusConnection* bus, const std::string& path, const char* interface,
              const char* name) {
    GVariant* reply = g_dbus_connection_call_sync(
        bus, kService, path.c_str(), "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", interface, name), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE,
        kTimeoutMs, nullptr, nullptr);
    if (!reply) return nullptr;
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    g_variant_unref(reply);
    return value;
}

}  // namespace

GVariant* KwinInputDevices::Property(const std::string& sysName, const char* name) {
    Result<GDBusConnection*> bus = bus_.Get();
    return bus ? Get(*bus, DevicePath(sysName), kDevice, name) : nullptr;
}

bool KwinInputDevices::SetProperty(const std::string& sysName, const char* name, GVariant* value) {
    Result<GDBusConnection*> bus = bus_.Get();
    g_variant_ref_sink(value);
    const VariantRef held(value);
    if (!bus) return false;
    GVariant* reply = g_dbus_connection_call_sync(
        *bus, kService, DevicePath(sysName).c_str(), "org.freedesktop.DBus.Properties", "Set",
        g_variant_new("(ssv)", kDevice, name, value), nullptr, G_DBUS_CALL_FLAGS_NONE, kTimeoutMs,
        nullptr, nullptr);
    if (!reply) return false;
    g_variant_unref(reply);
    return true;
}

std::vector<KwinMouse> KwinInputDevices::Mice() {
    std::vector<KwinMouse> mice;
    Result<GDBusConnection*> bus = bus_.Get();
    if (!bus) return mice;
    const VariantRef names(Get(*bus, kManagerPath, kManager, "devicesSysNames"));
    if (!names.value || !g_variant_is_of_type(names.value, G_VARIANT_TYPE("as"))) return mice;
    gsize count = 0;
    g_autofree const gchar** list = g_variant_get_strv(names.value, &count);
    for (gsize i = 0; i < count; ++i) {
        const std::string sysName = list[i];
        const auto flag = [&](const char* property) {
            const VariantRef value(Property(sysName, property));
            return value.value && g_variant_is_of_type(value.value, G_VARIANT_TYPE_BOOLEAN) &&
                   g_variant_get_boolean(value.value);
        };
        if (!flag("pointer") || flag("touchpad")) continue;
        KwinMouse mouse{sysName, {}, 0, 0};
        const VariantRef name(Property(sysName, "name"));
        if (name.value && g_variant_is_of_type(name.value, G_VARIANT_TYPE_STRING))
            mouse.name = g_variant_get_string(name.value, nullptr);
        const VariantRef vendor(Property(sysName, "vendor"));
        if (vendor.value && g_variant_is_of_type(vendor.value, G_VARIANT_TYPE_UINT32))
            mouse.vendor = g_variant_get_uint32(vendor.value);
        const VariantRef product(Property(sysName, "product"));
        if (product.value && g_variant_is_of_type(product.value, G_VARIANT_TYPE_UINT32))
            mouse.product = g_variant_get_uint32(product.value);
        mice.push_back(std::move(mouse));
    }
    return mice;
}

std::optional<double> KwinInputDevices::Acceleration(const KwinMouse& mouse) {
    const VariantRef value(Property(mouse.sysName, "pointerAcceleration"));
    if (!value.value || !g_variant_is_of_type(value.value, G_VARIANT_TYPE_DOUBLE))
        return std::nullopt;
    return g_variant_get_double(value.value);
}

bool KwinInputDevices::SetAcceleration(const KwinMouse& mouse, double acceleration) {
    return SetProperty(mouse.sysName, "pointerAcceleration", g_variant_new_double(acceleration));
}

std::optional<bool> KwinInputDevices::Flat(const KwinMouse& mouse) {
    const VariantRef value(Property(mouse.sysName, "pointerAccelerationProfileFlat"));
    if (!value.value || !g_variant_is_of_type(value.value, G_VARIANT_TYPE_BOOLEAN))
        return std::nullopt;
    return g_variant_get_boolean(value.value) != FALSE;
}

bool KwinInputDevices::SetFlat(const KwinMouse& mouse, bool flat) {
    // KWin switches the profile by its two flags; the other one follows.
    return SetProperty(mouse.sysName, "pointerAccelerationProfileFlat",
                       g_variant_new_boolean(flat)) &&
           SetProperty(mouse.sysName, "pointerAccelerationProfileAdaptive",
                       g_variant_new_boolean(!flat));
}

}  // namespace vornex
