/*
 * Picks the pointer backend from the session's environment: the KDE one if the desktop list names
 * KDE, otherwise GSettings, which also serves an unset or empty variable.
 */
#include "platform/pointer/DesktopChoice.h"

#include <cstdlib>
#include <memory>

#include "platform/pointer/GSettingsPointerBackend.h"
#include "platform/pointer/KdePointerBackend.h"

namespace vornex {

DesktopSettingsStore ChooseDesktopSettingsStore(std::string_view currentDesktop) {
    while (!currentDesktop.empty()) {
        // Entries must match whole and in case. For "ubuntu:GNOME", "ubuntu" fails, then "GNOME";
        // with no colon left the rest becomes empty and the loop ends at GSettings.
        const std::size_t colon = currentDesktop.find(':');
        if (currentDesktop.substr(0, colon) == "KDE") return DesktopSettingsStore::Kde;
        currentDesktop = colon == std::string_view::npos ? "" : currentDesktop.substr(colon + 1);
    }
    return DesktopSettingsStore::GSettings;
}

std::unique_ptr<PointerBackend> MakeDesktopPointerBackend() {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");  // NOLINT(concurrency-mt-unsafe)
    if (ChooseDesktopSettingsStore(desktop ? desktop : "") == DesktopSettingsStore::Kde) {
        // NOLINTNEXTLINE(concurrency-mt-unsafe)
        const char* session = std::getenv("XDG_SESSION_TYPE");
        // An unset session type counts as not Wayland.
        const bool wayland = session && std::string_view(session) == "wayland";
        return std::make_unique<KdePointerBackend>(CurrentXdgConfigFolders(),
                                                   SessionBusConnection::DefaultAddress(), wayland);
    }
    return std::make_unique<GSettingsPointerBackend>();
}

}  // namespace vornex
