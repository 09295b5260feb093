#pragma once

#include <string_view>

namespace vornex {

// Whose settings store holds the pointer settings on this desktop.
enum class DesktopSettingsStore { GSettings, Kde };

// From $XDG_CURRENT_DESKTOP, a colon-separated list ("KDE", "ubuntu:GNOME").
[[nodiscard]] DesktopSettingsStore ChooseDesktopSettingsStore(std::string_view currentDesktop);

}  // namespace vornex
