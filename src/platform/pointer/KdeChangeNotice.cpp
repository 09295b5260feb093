/*
 * Builds the arguments of two D-Bus signals as GVariant trees, emits both on the connection that
 * bus_ hands out, and then flushes it. The builders return floating values: each container takes
 * over its children and the emit call takes over the finished tuple, so nothing here is released
 * by hand.
 */
#include "platform/pointer/KdeChangeNotice.h"

#include "platform/pointer/GioLibrary.h"

namespace vornex {
namespace {

// KDE's change types and categories, as its global settings number them.
constexpr gint32 kSettingsChanged = 3;
constexpr gint32 kMouseSettings = 0;

// Takes over the error and frees it, so it may be called only once for each error. Null is
// allowed.
std::string Reason(const GioLibrary& gio, GError* error) {
    std::string reason = error ? error->message : "unknown error";
    if (error) gio.freeError(error);
    return reason;
}

// ({group: [key]}) as (a{saay}); a key is its bytes, without a terminator.
GVariant* ChangedKeys(const GioLibrary& gio, std::string_view group, std::string_view key) {
    // The length is passed along, so the key needs no terminator; the group name below does, hence
    // its copy into a string.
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

Status KdeChangeNotice::Announce(std::string_view file, std::string_view group,
                                 std::string_view key) {
    Result<SessionBusConnection::Open> open = bus_.Get();
    if (!open) return open.ToStatus();
    const GioLibrary& gio = *open->gio;
    GDBusConnection* bus = open->bus;
    GError* error = nullptr;
    const std::string path = "/" + std::string(file);
    // The first failure skips the remaining calls, so error is set at most once. The null
    // destination makes each signal a broadcast.
    const bool sent = gio.emitSignal(bus, nullptr, path.c_str(), "org.kde.kconfig.notify",
                                     "ConfigChanged", ChangedKeys(gio, group, key), &error) &&
                      gio.emitSignal(bus, nullptr, "/KGlobalSettings", "org.kde.KGlobalSettings",
                                     "notifyChange", MouseSettingsChanged(gio), &error) &&
                      gio.flushBus(bus, nullptr, &error);
    if (!sent) return Failure{"cannot announce the change: " + Reason(gio, error)};
    return {};
}

}  // namespace vornex
