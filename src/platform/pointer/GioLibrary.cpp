/*
 * Opens GIO at run time and fills a table of function pointers, so callers reach the library
 * through this object and not through linked symbols. Load is the one way in: it opens the
 * library, gives the handle to a new object and looks up the functions by name. The result is all
 * or nothing, so a caller that gets an object can use its pointers without checking them. The
 * pointers belong to that object's lifetime, since its destructor gives the handle back.
 */
#include "platform/pointer/GioLibrary.h"

#include <dlfcn.h>

namespace vornex {
namespace {

// The pointer type is deduced from the field passed in, so the cast takes the signature the header
// declares for it. A name that is not found leaves null in the field and returns false.
template <typename Function>
bool Take(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

}  // namespace

std::unique_ptr<GioLibrary> GioLibrary::Load() {
    // RTLD_NOW binds undefined symbols here, so a broken library fails at this call and not in the
    // middle of a later one. RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded
    // afterwards.
    void* handle = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    // The object owns the handle from here on, so the early return below closes it through the
    // destructor.
    std::unique_ptr<GioLibrary> library(new GioLibrary(handle));
    if (!library->Resolve()) return nullptr;
    return library;
}

// GIO is marked never to be unloaded: the close only drops our reference.
GioLibrary::~GioLibrary() {
    dlclose(handle_);
}

// GObject's and GLib's calls come through GIO's own dependencies.
bool GioLibrary::Resolve() {
    // The chain stops at the first missing name and leaves the later fields null, which is why
    // Load drops the object on false.
    return Take(handle_, "g_settings_schema_source_get_default", defaultSchemaSource) &&
           Take(handle_, "g_settings_schema_source_lookup", lookupSchema) &&
           Take(handle_, "g_settings_schema_has_key", schemaHasKey) &&
           Take(handle_, "g_settings_schema_unref", releaseSchema) &&
           Take(handle_, "g_settings_new_full", openSettings) &&
           Take(handle_, "g_settings_sync", syncSettings) &&
           Take(handle_, "g_settings_get_double", getDouble) &&
           Take(handle_, "g_settings_set_double", setDouble) &&
           Take(handle_, "g_settings_get_int", getInt) &&
           Take(handle_, "g_settings_set_int", setInt) &&
           Take(handle_, "g_settings_get_string", getString) &&
           Take(handle_, "g_settings_set_string", setString) &&
           Take(handle_, "g_dbus_connection_new_for_address_sync", connectBus) &&
           Take(handle_, "g_dbus_connection_emit_signal", emitSignal) &&
           Take(handle_, "g_dbus_connection_flush_sync", flushBus) &&
           Take(handle_, "g_dbus_connection_close_sync", closeBus) &&
           Take(handle_, "g_variant_new_fixed_array", newFixedArray) &&
           Take(handle_, "g_variant_new_array", newArray) &&
           Take(handle_, "g_variant_new_dict_entry", newDictEntry) &&
           Take(handle_, "g_variant_new_string", newString) &&
           Take(handle_, "g_variant_new_int32", newInt32) &&
           Take(handle_, "g_variant_new_tuple", newTuple) &&
           Take(handle_, "g_dbus_connection_call_sync", callSync) &&
           Take(handle_, "g_variant_new_double", newDouble) &&
           Take(handle_, "g_variant_new_boolean", newBoolean) &&
           Take(handle_, "g_variant_new_variant", newVariant) &&
           Take(handle_, "g_variant_ref_sink", sinkVariant) &&
           Take(handle_, "g_variant_unref", releaseVariant) &&
           Take(handle_, "g_variant_get_child_value", childValue) &&
           Take(handle_, "g_variant_get_variant", variantValue) &&
           Take(handle_, "g_variant_is_of_type", isOfType) &&
           Take(handle_, "g_variant_get_strv", stringList) &&
           Take(handle_, "g_variant_get_boolean", booleanValue) &&
           Take(handle_, "g_variant_get_double", doubleValue) &&
           Take(handle_, "g_variant_get_uint32", uint32Value) &&
           Take(handle_, "g_variant_get_string", stringValue) &&
           Take(handle_, "g_object_unref", releaseObject) &&
           Take(handle_, "g_error_free", freeError) && Take(handle_, "g_free", freeMemory);
}

}  // namespace vornex
