#pragma once

namespace vornex {

// How the desktop's tray reports a click on the icon.
enum class TrayKind {
    // A tray that embeds the icon as a window (XEmbed, Windows): a click is a
    // Trigger, a double click a DoubleClick.
    kWindow,
    // A StatusNotifierItem host on D-Bus (Plasma, GNOME's AppIndicator
    // extension, Xfce's panel, waybar): a click arrives as an activation
    // (Trigger) and never as a double click.
    kStatusNotifier,
};

// The kind of tray Qt uses on this desktop: a StatusNotifierItem host when a
// watcher with a registered host is on the session bus, as Qt decides it.
[[nodiscard]] TrayKind DesktopTrayKind();

}  // namespace vornex
