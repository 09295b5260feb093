/*
 * Reads and writes the desktop's mouse settings through a GIO library loaded at run time. Each
 * accessor first asks Available, which opens the settings on first use and leaves both the library
 * and the handle ready. If anything needed is absent, getters return nothing and setters return
 * false. Speeds pass through a shared scale conversion in both directions.
 */
#include "platform/pointer/GSettingsPointerBackend.h"

#include <cstring>

#include "platform/pointer/GioLibrary.h"
#include "platform/pointer/PointerSpeedScale.h"

namespace vornex {
namespace {

constexpr const char* kSchema = "org.gnome.desktop.peripherals.mouse";

}  // namespace

// Opened at the first use, not at start-up: a tray that never touches the
// pointer settings keeps GIO, GSettings' backends and modules out of its memory.
struct GSettingsPointerBackend::Settings {
    // Null without GIO, the schema or one of its keys.
    GSettings* Handle() {
        if (!opened) {
            // Set before the attempt, so a failed load or a missing schema is not tried again on
            // each call.
            opened = true;
            gio = GioLibrary::Load();
            if (gio) handle = Open(*gio);
        }
        return handle;
    }
    ~Settings() {
        if (handle) {
            // Writes are queued by GSettings, so they are flushed before the handle goes. The
            // library is still loaded here, because members are destroyed only after this body.
            gio->syncSettings();
            gio->releaseObject(handle);
        }
    }

    std::unique_ptr<GioLibrary> gio;

  private:
    // Opening a schema that is not installed aborts, so look it up first.
    static GSettings* Open(const GioLibrary& gio) {
        GSettingsSchemaSource* source = gio.defaultSchemaSource();
        if (!source) return nullptr;
        GSettingsSchema* schema = gio.lookupSchema(source, kSchema, TRUE);
        if (!schema) return nullptr;
        // GSettings aborts the program when a missing key is used, so all three are checked before
        // the settings are opened.
        const bool complete = gio.schemaHasKey(schema, "speed") &&
                              gio.schemaHasKey(schema, "accel-profile") &&
                              gio.schemaHasKey(schema, "double-click");
        GSettings* opened = complete ? gio.openSettings(schema, nullptr, nullptr) : nullptr;
        // The settings object holds its own reference to the schema, so the one from the lookup is
        // released either way.
        gio.releaseSchema(schema);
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
    // The wheel setting is refused here, in line with its getter and setter below, which do
    // nothing.
    return Available() && setting != PointerSetting::WheelScrollLines;
}

double GSettingsPointerBackend::SpeedToDesktop(int speed) {
    return SpeedToDesktopScale(speed);
}

int GSettingsPointerBackend::SpeedFromDesktop(double value) {
    return SpeedFromDesktopScale(value);
}

std::optional<int> GSettingsPointerBackend::Speed() {
    // This test must come first: gio is null until Handle has loaded it.
    if (!Available()) return std::nullopt;
    return SpeedFromDesktop(settings_->gio->getDouble(settings_->Handle(), "speed"));
}

bool GSettingsPointerBackend::SetSpeed(int speed) {
    return Available() &&
           settings_->gio->setDouble(settings_->Handle(), "speed", SpeedToDesktop(speed));
}

// "flat" is the only profile without acceleration; the desktop default
// accelerates.
std::optional<int> GSettingsPointerBackend::Acceleration() {
    if (!Available()) return std::nullopt;
    // The returned string belongs to the caller and is freed once compared.
    gchar* profile = settings_->gio->getString(settings_->Handle(), "accel-profile");
    const bool flat = std::strcmp(profile, "flat") == 0;
    settings_->gio->freeMemory(profile);
    return flat ? 0 : 1;
}

// Any non-zero value writes "adaptive". A stored "default" reads back as 1, so writing that 1
// again replaces it with "adaptive".
bool GSettingsPointerBackend::SetAcceleration(int acceleration) {
    return Available() && settings_->gio->setString(settings_->Handle(), "accel-profile",
                                                    acceleration ? "adaptive" : "flat");
}

std::optional<int> GSettingsPointerBackend::DoubleClickTime() {
    if (!Available()) return std::nullopt;
    return settings_->gio->getInt(settings_->Handle(), "double-click");
}

bool GSettingsPointerBackend::SetDoubleClickTime(int milliseconds) {
    return Available() && settings_->gio->setInt(settings_->Handle(), "double-click", milliseconds);
}

std::optional<int> GSettingsPointerBackend::WheelScrollLines() {
    return std::nullopt;
}

bool GSettingsPointerBackend::SetWheelScrollLines(int) {
    return false;
}

}  // namespace vornex
