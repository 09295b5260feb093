#include "platform/autostart/LogonStart.h"

#include "platform/file/AtomicFile.h"
#include "platform/file/FileSystem.h"
#include "platform/ini/IniFile.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGroup = "Desktop Entry";

// An entry starts the program unless it says Hidden=true or GNOME's own
// switch says false (what its settings write to turn an entry off).
bool Starts(const fs::path& entry) {
    const IniFile file = IniFile::Load(entry);
    return file.Value(kGroup, "Hidden").value_or("false") != "true" &&
           file.Value(kGroup, "X-GNOME-Autostart-enabled").value_or("true") != "false";
}

}  // namespace

LogonStart::LogonStart(XdgConfigFolders folders, std::string id, fs::path executable)
    : folders_(std::move(folders)), id_(std::move(id)), executable_(std::move(executable)) {}

fs::path LogonStart::UserEntry() const {
    if (folders_.user.empty()) return {};
    return folders_.user / "autostart" / id_;
}

fs::path LogonStart::SystemEntry() const {
    for (const fs::path& folder : folders_.system) {
        if (IsFile(folder / "autostart" / id_)) return folder / "autostart" / id_;
    }
    return {};
}

bool LogonStart::Enabled() const {
    const fs::path user = UserEntry();
    if (!user.empty() && IsFile(user)) return Starts(user);
    const fs::path system = SystemEntry();
    return !system.empty() && Starts(system);
}

Status LogonStart::SetEnabled(bool enabled) {
    if (Enabled() == enabled) return {};
    const fs::path user = UserEntry();
    if (user.empty()) return Failure{"no settings folder: neither XDG_CONFIG_HOME nor HOME is set"};
    const fs::path system = SystemEntry();
    const bool systemStarts = !system.empty() && Starts(system);
    // Our own override or entry goes; what remains is the system's say.
    if (enabled ? systemStarts : !systemStarts) {
        if (const Status removed = RemoveFile(user); !removed) {
            return Failure{"cannot remove " + user.string() + ": " + removed.Reason()};
        }
        if (Enabled() == enabled) return {};
    }
    return WriteUserEntry(!enabled);
}

Status LogonStart::WriteUserEntry(bool hidden) const {
    const std::string executable = executable_.string();
    if (executable.find_first_of("\r\n") != std::string::npos) {
        return Failure{"the program's path holds a line break: " + executable};
    }
    const fs::path user = UserEntry();
    std::string text =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=VORNEX Wireless Trackball Mouse\n"
        "Exec=" +
        DesktopExecArgument(executable) +
        " Hide\n"
        "Icon=vornex\n"
        "Terminal=false\n"
        "NoDisplay=true\n";
    text += hidden ? "Hidden=true\n" : "X-GNOME-Autostart-enabled=true\n";
    Status written = CreateFolders(user.parent_path());
    if (written) written = WriteFileAtomically(user, text);
    if (!written) return Failure{"cannot write " + user.string() + ": " + written.Reason()};
    return {};
}

// Quoted when it holds a space or a character the Exec key reserves; inside
// the quotes ", `, $ and \ take a backslash, and the file's string escaping
// doubles every backslash once more. A % is doubled: it starts field codes.
std::string DesktopExecArgument(const std::string& path) {
    const bool quote = path.find_first_of(" \t\"'\\><~|&;$*?#()`=") != std::string::npos;
    std::string argument = quote ? "\"" : "";
    for (const char c : path) {
        if (c == '%') {
            argument += '%';
        } else if (quote && (c == '"' || c == '`' || c == '$')) {
            argument += "\\\\";
        } else if (quote && c == '\\') {
            argument += "\\\\\\";
        }
        argument += c;
    }
    return quote ? argument + "\"" : argument;
}

// The desktop entry "<id>.desktop" in the XDG folders of this user.
std::unique_ptr<LogonSwitch> MakeLogonSwitch(std::string id, fs::path executable) {
    return std::make_unique<LogonStart>(CurrentXdgConfigFolders(), std::move(id) + ".desktop",
                                        std::move(executable));
}

}  // namespace vornex
