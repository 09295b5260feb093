#include "platform/pointer/GSettingsPointerBackend.h"

#include <gio/gio.h>

#include <cstring>

#include "platform/pointer/PointerSpeedScale.h"

namespace vornex {
namespace {

constexpr const char* kSchema = "org.gnome.desktop.peripherals.mouse";

}  // namespace

// Opened at the first use, not at start-up: a tray that never touches the
// pointer settings keeps GSettings' backends and modules out of its memory.
struct GSettingsPointerBackend::Settings {
    GSettings* Handle() {
        if (!opened) {
            opened = true;
            handle = Open();
        }
        return handle;
    }
    ~Settings() {
        if (handle) {
            g_settings_sync();
            g_object_unref(handle);
        }
    }

  private:
    // g_settings_new aborts on a schema that is not installed, so look it up first.
    static GSettings* Open() {
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        if (!source) return nullptr;
        GSettingsSchema* schema = g_settings_schema_source_lookup(source, kSchema, TRUE);
        if (!schema) return nullptr;
        const bool complete = g_settings_schema_has_key(schema, "speed") &&
                              g_settings_schema_has_key(schema, "accel-profile") &&
                              g_settings_schema_has_key(schema, "double-click");
        GSettings* opened = complete ? g_settings_new_full(schema, nullptr, nullptr) : nullptr;
        g_settings_schema_unref(schema);
        return opened;
    }

    GSettings* handle = nullptr;
    bool opened = false;
};

GSettingsPointerBackend::GSettingsPointerBackend() : settings_(std::make_unique<Settings>()) {}

GSettingsPointerBackend::~GSettingsPointerBackend() = default;

bool GSettingsPointerBackend::Available() const {
    return settings_->Handle() != nullptr;
}

bool GSettingsPointerBackend::Supports(PointerSetting setting) const {
    return Available() && setting != PointerSetting::WheelScrollLines;
}

double GSettingsPointerBackend::SpeedToDesktop(int speed) {
    return SpeedToDesktopScale(speed);
}

int GSettingsPointerBackend::SpeedFromDesktop(double value) {
    return SpeedFromDesktopScale(value);
}

std::optional<int> GSettingsPointerBackend::Speed() {
    if (!Available()) return std::nullopt;
    return SpeedFromDesktop(g_settings_get_double(settings_->Handle(), "speed"));
}

bool GSettingsPointerBackend::SetSpeed(int speed) {
    return Available() &&
           g_settings_set_double(settings_->Handle(), "speed", SpeedToDesktop(speed));
}

// "flat" is the only profile without acceleration; the desktop default
// accelerates.
std::optional<int> GSettingsPointerBackend::Acceleration() {
    if (!Available()) return std::nullopt;
    gchar* profile = g_settings_get_string(settings_->Handle(), "accel-profile");
    const bool flat = std::strcmp(profile, "flat") == 0;
    g_free(profile);
    return flat ? 0 : 1;
}

bool GSettingsPointerBackend::SetAcceleration(int acceleration) {
    return Available() && g_settings_set_string(settings_->Handle(), "accel-profile",
                                                acceleration ? "adaptive" : "flat");
}

std::optional<int> GSettingsPointerBackend::DoubleClickTime() {
    if (!Available()) return std::nullopt;
    return g_settings_get_int(settings_->Handle(), "double-click");
}

bool GSettingsPointerBackend::SetDoubleClickTime(int milliseconds) {
    return Available() && g_settings_set_int(settings_->Handle(), "double-click", milliseconds);
}

std::optional<int> GSettingsPointerBackend::WheelScrollLines() {
    return std::nullopt;
}

bool GSettingsPointerBackend::SetWheelScrollLines(int) {
    return false;
}

}  // namespace vornex
