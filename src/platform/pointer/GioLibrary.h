#pragma once

#include <gio/gio.h>

#include <memory>

namespace vornex {

// The GIO calls the desktop's settings stores make (GSettings, and the session
// bus for Plasma's change notices and KWin's input devices), taken from the shared library when
// they are first needed: a tray that never touches the pointer settings maps neither GIO nor what
// it pulls in (GObject, libmount, SELinux).
class GioLibrary {
  public:
    // Null when the library or one of its calls is not there.
    static std::unique_ptr<GioLibrary> Load();
    ~GioLibrary();
    GioLibrary(const GioLibrary&) = delete;
    GioLibrary& operator=(const GioLibrary&) = delete;

    decltype(&g_settings_schema_source_get_default) defaultSchemaSource = nullptr;
    decltype(&g_settings_schema_source_lookup) lookupSchema = nullptr;
    decltype(&g_settings_schema_has_key) schemaHasKey = nullptr;
    decltype(&g_settings_schema_unref) releaseSchema = nullptr;
    decltype(&g_settings_new_full) openSettings = nullptr;
    decltype(&g_settings_sync) syncSettings = nullptr;
    decltype(&g_settings_get_double) getDouble = nullptr;
    decltype(&g_settings_set_double) setDouble = nullptr;
    decltype(&g_settings_get_int) getInt = nullptr;
    decltype(&g_settings_set_int) setInt = nullptr;
    decltype(&g_settings_get_string) getString = nullptr;
    decltype(&g_settings_set_string) setString = nullptr;
    decltype(&g_dbus_connection_new_for_address_sync) connectBus = nullptr;
    decltype(&g_dbus_connection_emit_signal) emitSignal = nullptr;
    decltype(&g_dbus_connection_flush_sync) flushBus = nullptr;
    decltype(&g_dbus_connection_close_sync) closeBus = nullptr;
    decltype(&g_variant_new_fixed_array) newFixedArray = nullptr;
    decltype(&g_variant_new_array) newArray = nullptr;
    decltype(&g_variant_new_dict_entry) newDictEntry = nullptr;
    decltype(&g_variant_new_string) newString = nullptr;
    decltype(&g_variant_new_int32) newInt32 = nullptr;
    decltype(&g_variant_new_tuple) newTuple = nullptr;
    decltype(&g_dbus_connection_call_sync) callSync = nullptr;
    decltype(&g_variant_new_double) newDouble = nullptr;
    decltype(&g_variant_new_boolean) newBoolean = nullptr;
    decltype(&g_variant_new_variant) newVariant = nullptr;
    decltype(&g_variant_ref_sink) sinkVariant = nullptr;
    decltype(&g_variant_unref) releaseVariant = nullptr;
    decltype(&g_variant_get_child_value) childValue = nullptr;
    decltype(&g_variant_get_variant) variantValue = nullptr;
    decltype(&g_variant_is_of_type) isOfType = nullptr;
    decltype(&g_variant_get_strv) stringList = nullptr;
    decltype(&g_variant_get_boolean) booleanValue = nullptr;
    decltype(&g_variant_get_double) doubleValue = nullptr;
    decltype(&g_variant_get_uint32) uint32Value = nullptr;
    decltype(&g_variant_get_string) stringValue = nullptr;
    decltype(&g_object_unref) releaseObject = nullptr;
    decltype(&g_error_free) freeError = nullptr;
    decltype(&g_free) freeMemory = nullptr;

  private:
    explicit GioLibrary(void* handle) : handle_(handle) {}
    bool Resolve();

    void* handle_;
};

}  // namespace vornex
