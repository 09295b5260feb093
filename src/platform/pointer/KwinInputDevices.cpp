/*
 * Finds the mice KWin knows and reads or changes their properties with blocking D-Bus calls. Mice
 * asks the manager object for the device names and then each device for its kind and identity; the
 * sysName it records is what later calls build the object path from. Reads run through Get and
 * writes through Set, both using the standard Properties interface. A missing bus, a failed call
 * or a value of the wrong type ends as nullopt, false or an empty list, without a reason.
 */
#include "platform/pointer/KwinInputDevices.h"

#include "platform/pointer/GioLibrary.h"

namespace vornex {
namespace {

constexpr char kService[] = "org.kde.KWin";
constexpr char kManagerPath[] = "/org/kde/KWin/InputDevice";
constexpr char kManager[] = "org.kde.KWin.InputDeviceManager";
constexpr char kDevice[] = "org.kde.KWin.InputDevice";
constexpr char kProperties[] = "org.freedesktop.DBus.Properties";
// The limit applies to one call. Mice makes up to five for each device, so the waits can add up
// when KWin does not answer.
constexpr int kTimeoutMs = 2000;

// A type string as GLib's own type constants are made (G_VARIANT_TYPE would
// call into GLib, which is loaded only at run time).
const GVariantType* TypeOf(const char* text) {
    return reinterpret_cast<const GVariantType*>(text);
}

std::string DevicePath(const std::string& sysName) {
    return std::string(kManagerPath) + "/" + sysName;
}

// A value that is let go of when it goes out of scope.
class Held {
  public:
    // Takes over the caller's reference without adding one; null is allowed and releases nothing.
    // The library is held by reference and must outlive this object.
    Held(const GioLibrary& gio, GVariant* value) : gio_(gio), value_(value) {}
    ~Held() {
        if (value_) gio_.releaseVariant(value_);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    // The value when it is of `type`, else null.
    [[nodiscard]] GVariant* As(const GVariantType* type) const {
        // GLib's typed getters require a value of the matching type, so the check has to come
        // before one is called.
        return value_ && gio_.isOfType(value_, type) ? value_ : nullptr;
    }

  private:
    const GioLibrary& gio_;
    GVariant* value_;
};

// Properties.Get: the property's value (ours to let go of), or null.
GVariant* Get(const SessionBusConnection::Open& open, const std::string& path,
              const char* interface, const char* name) {
    const GioLibrary& gio = *open.gio;
    // The new strings are floating: the tuple takes them over, and the call takes over the tuple,
    // so neither is released here.
    GVariant* arguments[] = {gio.newString(interface), gio.newString(name)};
    GVariant* reply = gio.callSync(open.bus, kService, path.c_str(), kProperties, "Get",
                                   gio.newTuple(arguments, 2), TypeOf("(v)"),
                                   G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, nullptr);
    // A reply that is not "(v)" fails inside the call and is null as well, so child 0 below is
    // sure to exist and to be a boxed variant.
    if (!reply) return nullptr;
    GVariant* boxed = gio.childValue(reply, 0);
    // This returns a reference of its own, so the value stays valid after the box and the reply
    // are let go of.
    GVariant* value = gio.variantValue(boxed);
    gio.releaseVariant(boxed);
    gio.releaseVariant(reply);
    return value;
}

}  // namespace

std::optional<double> KwinInputDevices::Number(const KwinMouse& mouse, const char* name) {
    Result<SessionBusConnection::Open> open = bus_.Get();
    if (!open) return std::nullopt;
    const Held value(*open->gio, Get(*open, DevicePath(mouse.sysName), kDevice, name));
    GVariant* number = value.As(G_VARIANT_TYPE_DOUBLE);
    // Null here covers both a failed call and a property that is not a double.
    return number ? std::optional<double>(open->gio->doubleValue(number)) : std::nullopt;
}

std::optional<bool> KwinInputDevices::Flag(const std::string& sysName, const char* name) {
    Result<SessionBusConnection::Open> open = bus_.Get();
    if (!open) return std::nullopt;
    const Held value(*open->gio, Get(*open, DevicePath(sysName), kDevice, name));
    GVariant* flag = value.As(G_VARIANT_TYPE_BOOLEAN);
    return flag ? std::optional<bool>(open->gio->booleanValue(flag) != FALSE) : std::nullopt;
}

bool KwinInputDevices::Set(const std::string& sysName, const char* name,
                           GVariant* (*make)(const GioLibrary&, double), double value) {
    Result<SessionBusConnection::Open> open = bus_.Get();
    if (!open) return false;
    const GioLibrary& gio = *open->gio;
    // Properties.Set wants its third argument boxed as a variant, whatever the property's type.
    // The builder always receives a double, so one function serves both numbers and flags.
    GVariant* arguments[] = {gio.newString(kDevice), gio.newString(name),
                             gio.newVariant(make(gio, value))};
    GVariant* reply = gio.callSync(open->bus, kService, DevicePath(sysName).c_str(), kProperties,
                                   "Set", gio.newTuple(arguments, 3), nullptr,
                                   G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, nullptr);
    // Any reply means the call succeeded. It carries nothing that is needed but still has to be
    // released.
    if (!reply) return false;
    gio.releaseVariant(reply);
    return true;
}

std::vector<KwinMouse> KwinInputDevices::Mice() {
    std::vector<KwinMouse> mice;
    Result<SessionBusConnection::Open> open = bus_.Get();
    if (!open) return mice;
    const GioLibrary& gio = *open->gio;
    // Has to live through the whole loop, because the strings in the array below belong to it.
    const Held names(gio, Get(*open, kManagerPath, kManager, "devicesSysNames"));
    GVariant* list = names.As(TypeOf("as"));
    if (!list) return mice;
    gsize count = 0;
    // Only the array is newly allocated, not its strings, so a single free after the loop is
    // enough.
    const gchar** sysNames = gio.stringList(list, &count);
    for (gsize i = 0; i < count; ++i) {
        KwinMouse mouse{sysNames[i], {}, 0, 0};
        // A device stays only if it says it is a pointer and does not say it is a touchpad. A
        // failed read of the first flag drops the device; a failed read of the second keeps it.
        if (!Flag(mouse.sysName, "pointer").value_or(false) ||
            Flag(mouse.sysName, "touchpad").value_or(false))
            continue;
        const std::string path = DevicePath(mouse.sysName);
        const Held name(gio, Get(*open, path, kDevice, "name"));
        // A name or number that cannot be read leaves its empty or zero start value, and the mouse
        // is still listed.
        if (GVariant* text = name.As(G_VARIANT_TYPE_STRING))
            mouse.name = gio.stringValue(text, nullptr);
        const Held vendor(gio, Get(*open, path, kDevice, "vendor"));
        if (GVariant* id = vendor.As(G_VARIANT_TYPE_UINT32)) mouse.vendor = gio.uint32Value(id);
        const Held product(gio, Get(*open, path, kDevice, "product"));
        if (GVariant* id = product.As(G_VARIANT_TYPE_UINT32)) mouse.product = gio.uint32Value(id);
        mice.push_back(std::move(mouse));
    }
    gio.freeMemory(static_cast<gpointer>(sysNames));
    return mice;
}

std::optional<double> KwinInputDevices::Acceleration(const KwinMouse& mouse) {
    return Number(mouse, "pointerAcceleration");
}

bool KwinInputDevices::SetAcceleration(const KwinMouse& mouse, double acceleration) {
    return Set(
        mouse.sysName, "pointerAcceleration",
        [](const GioLibrary& gio, double v) { return gio.newDouble(v); }, acceleration);
}

std::optional<bool> KwinInputDevices::Flat(const KwinMouse& mouse) {
    return Flag(mouse.sysName, "pointerAccelerationProfileFlat");
}

bool KwinInputDevices::SetFlat(const KwinMouse& mouse, bool flat) {
    // KWin switches the profile by its two flags; the other one follows.
    const auto flag = [](const GioLibrary& gio, double on) { return gio.newBoolean(on != 0.0); };
    // The flags are sent as opposites: flat gives 1 and 0, adaptive 0 and 1. If the first call
    // fails, the second is not sent and the result is false.
    return Set(mouse.sysName, "pointerAccelerationProfileFlat", flag, flat ? 1.0 : 0.0) &&
           Set(mouse.sysName, "pointerAccelerationProfileAdaptive", flag, flat ? 0.0 : 1.0);
}

}  // namespace vornex
