#pragma once

#include <filesystem>
#include <string>

#include "platform/autostart/LogonSwitch.h"
#include "platform/result/Result.h"
#include "platform/xdg/XdgConfigFolders.h"

namespace vornex {

// The utility's autostart entry as the desktops see it: the first
// autostart/<id> found in the user's configuration folder, then in the
// system's. Switching it off for this user hides a system entry with a user
// entry that says Hidden=true; switching it on removes that override or, where
// no system entry is read (an install under another prefix), writes a user
// entry that starts the utility in the tray. Switching twice leaves the
// user's folder as it was.
class LogonStart final : public LogonSwitch {
  public:
    // `id` is the entry's file name ("io.github.vornex.utility.desktop"); `executable` is what a
    // user entry runs, with "Hide".
    LogonStart(XdgConfigFolders folders, std::string id, std::filesystem::path executable);

    // Whether the utility starts at this user's logon: the entry in effect
    // exists and is neither hidden nor switched off for GNOME.
    [[nodiscard]] bool Enabled() const override;
    Status SetEnabled(bool enabled) override;

    // The user's entry, whether or not it exists.
    [[nodiscard]] std::filesystem::path UserEntry() const;
    // The first system entry the desktops read; empty when there is none.
    [[nodiscard]] std::filesystem::path SystemEntry() const;

  private:
    Status WriteUserEntry(bool hidden) const;

    XdgConfigFolders folders_;
    std::string id_;
    std::filesystem::path executable_;
};

// `path` quoted for a desktop entry's Exec line where it needs it.
[[nodiscard]] std::string DesktopExecArgument(const std::string& path);

}  // namespace vornex
