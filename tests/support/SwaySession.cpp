/*
 * Runs a headless sway compositor for a test, starts programs in it and looks at the result
 * through swaymsg, grim and a pointer tool. The constructor prepares the folders and the
 * configuration, starts sway and waits for its sockets; a problem on the way is put in failure_.
 * Start launches a program with the session's environment, and Run adds the wait and the output.
 * The window queries, screenshots and pointer steps are built on Run. When the test runs as root,
 * the user "nobody" runs sway and these programs.
 */
#include "support/SwaySession.h"

#include <pwd.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fstream>

namespace vornex::test {

namespace fs = std::filesystem;

namespace {

constexpr char kSetpriv[] = "/usr/bin/setpriv";
constexpr char kSway[] = "/usr/bin/sway";

// The first entry of `folder` whose name starts with `prefix` and has no dot after it.
std::string EntryStartingWith(const fs::path& folder, const std::string& prefix,
                              const std::string& suffix) {
    // With an error code, a folder that cannot be read ends the loop at once and gives an empty
    // name instead of an exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        // Beside the socket wayland-1 lies wayland-1.lock, which has the same prefix and must not
        // be taken for it.
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            name.find(".lock") == std::string::npos) {
            return name;
        }
    }
    return {};
}

// Walks the tree depth first and keeps the nodes that have an app_id; outputs, workspaces and
// plain containers have none and are only passed through. The flag says in which of its parent's
// two lists the node was found.
void CollectWindows(const QJsonObject& node, bool floating,
                    std::vector<SwaySession::Window>& windows) {
    if (node.contains("app_id") && !node.value("app_id").isNull()) {
        const QJsonObject rect = node.value("rect").toObject();
        windows.push_back({node.value("name").toString().toStdString(),
                           node.value("app_id").toString().toStdString(),
                           QRect(rect.value("x").toInt(), rect.value("y").toInt(),
                                 rect.value("width").toInt(), rect.value("height").toInt()),
                           floating, node.value("focused").toBool()});
    }
    for (const QJsonValue child : node.value("nodes").toArray())
        CollectWindows(child.toObject(), false, windows);
    for (const QJsonValue child : node.value("floating_nodes").toArray())
        CollectWindows(child.toObject(), true, windows);
}

}  // namespace

SwaySession::SwaySession() : runtime_(folder_ / "run"), home_(folder_ / "home") {
    fs::create_directory(runtime_);
    fs::create_directory(home_);
    // A Wayland runtime folder is expected to be open to its owner only.
    fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
    switchUser_ = ::geteuid() == 0;
    if (switchUser_) {
        // getpwnam returns storage that a later call may overwrite, so the ids are copied right
        // away.
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody) {
            failure_ = "no user \"nobody\" to run sway as";
            return;
        }
        userId_ = nobody->pw_uid;
        groupId_ = nobody->pw_gid;
    }
    const fs::path readyFile = folder_ / "ready";
    {
        // The block closes the stream, so the configuration is on disk before sway reads it.
        std::ofstream config(folder_ / "config");
        // One output at position 0 0 makes window coordinates, screenshot pixels and pointer
        // positions agree. The last line creates the ready file, which the constructor waits for
        // below.
        config << "output HEADLESS-1 resolution " << kWidth << "x" << kHeight << " position 0 0 bg "
               << kBackground.name().toStdString() << " solid_color\n"
               << "xwayland disable\n"
               << "default_border none\n"
               << "default_floating_border none\n"
               << "focus_follows_mouse no\n"
               << "focus_on_window_activation smart\n"
               << "exec touch " << readyFile.string() << "\n";
    }
    // The session's user may not reach the build's folders.
    fs::create_directory(folder_ / "bin");
    fs::copy_file(VORNEX_TEST_POINTER, folder_ / "bin" / "pointer");
    // Comes after the last file is written, so that the new owner gets all of them, and before
    // sway needs them.
    if (!GiveToUser(folder_.path())) {
        failure_ = "the session's folder cannot be given to the user";
        return;
    }
    // Sway draws in software and without input devices. The display variables are emptied, as
    // ChildProcess can replace inherited entries but not remove them, and sway must not reach the
    // desktop the test runs on.
    const std::vector<std::string> environment = {"HOME=" + home_.string(),
                                                  "XDG_RUNTIME_DIR=" + runtime_.string(),
                                                  "WLR_BACKENDS=headless",
                                                  "WLR_RENDERER=pixman",
                                                  "WLR_LIBINPUT_NO_DEVICES=1",
                                                  "WAYLAND_DISPLAY=",
                                                  "DISPLAY="};
    sway_ = std::make_unique<ChildProcess>(switchUser_ ? kSetpriv : kSway,
                                           AsUser(kSway, {"-c", (folder_ / "config").string()}),
                                           environment, folder_ / "sway.log");
    // Ready once its configuration ran: its sockets exist by then.
    const bool ready = PollUntil(
        [&] {
            // Both names are looked up anew on each poll, because the sockets appear only while
            // sway starts. An early end of sway stops the wait, too.
            waylandDisplay_ = EntryStartingWith(runtime_, "wayland-", "");
            swaySocket_ = EntryStartingWith(runtime_, "sway-ipc.", ".sock");
            return (fs::exists(readyFile) && !waylandDisplay_.empty() && !swaySocket_.empty()) ||
                   !sway_->Running();
        },
        15000);
    // The poll also succeeds when sway has ended, so whether it runs is asked again.
    if (!ready || !sway_->Running()) {
        failure_ = "sway did not start in " + runtime_.string() + ": " + sway_->Output();
    }
}

SwaySession::~SwaySession() = default;

// Without a change of user there is nothing to do and the answer is true.
bool SwaySession::GiveToUser(const fs::path& path) const {
    if (!switchUser_) return true;
    bool given = ::chown(path.c_str(), userId_, groupId_) == 0;
    if (!fs::is_directory(path)) return given;
    for (const auto& entry : fs::recursive_directory_iterator(path))
        given = ::lchown(entry.path().c_str(), userId_, groupId_) == 0 && given;
    return given;
}

// Gives the arguments without the program to execute, which ChildProcess puts first itself. For
// user id 65534 that is --reuid=65534, --regid=65534, --clear-groups, the program and then its
// arguments, all read by setpriv; without a change of user it is the arguments alone.
std::vector<std::string> SwaySession::AsUser(const fs::path& program,
                                             const std::vector<std::string>& arguments) const {
    std::vector<std::string> command;
    if (switchUser_) {
        command = {"--reuid=" + std::to_string(userId_), "--regid=" + std::to_string(groupId_),
                   "--clear-groups", program.string()};
    }
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

// WAYLAND_DISPLAY is a bare name that clients look up in XDG_RUNTIME_DIR, whereas SWAYSOCK has to
// be a full path. Both are known only after the constructor's wait.
std::vector<std::string> SwaySession::Environment() const {
    // No X server and no session bus of the test's: only this compositor.
    return {"HOME=" + home_.string(),
            "XDG_RUNTIME_DIR=" + runtime_.string(),
            "WAYLAND_DISPLAY=" + waylandDisplay_,
            "SWAYSOCK=" + (runtime_ / swaySocket_).string(),
            "DISPLAY=",
            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (runtime_ / "no-bus").string(),
            "LD_PRELOAD="};
}

std::unique_ptr<ChildProcess> SwaySession::Start(const fs::path& program,
                                                 const std::vector<std::string>& arguments,
                                                 const std::vector<std::string>& environment) {
    std::vector<std::string> merged = Environment();
    merged.insert(merged.end(), environment.begin(), environment.end());
    // A number per run gives each program its own log, so a later start does not truncate the
    // output of one still running.
    const fs::path log = folder_ / ("run-" + std::to_string(++runs_) + ".log");
    return std::make_unique<ChildProcess>(switchUser_ ? fs::path(kSetpriv) : program,
                                          AsUser(program, arguments), merged, log);
}

ToolResult SwaySession::Run(const fs::path& program, const std::vector<std::string>& arguments) {
    const std::unique_ptr<ChildProcess> child = Start(program, arguments);
    ToolResult result;
    // -1 stands for a program that did not start as well as for one still running after 15
    // seconds; the latter is killed when child goes out of scope.
    result.exitCode = child->WaitForExit(15000).value_or(-1);
    result.out = child->Output();
    return result;
}

ToolResult SwaySession::Message(const std::vector<std::string>& arguments) {
    return Run("/usr/bin/swaymsg", arguments);
}

std::vector<SwaySession::Window> SwaySession::Windows() {
    const ToolResult tree = Message({"-t", "get_tree"});
    std::vector<Window> windows;
    // Output that is not JSON, as from a failed swaymsg, parses to an empty object and so gives no
    // windows.
    CollectWindows(QJsonDocument::fromJson(QByteArray::fromStdString(tree.out)).object(), false,
                   windows);
    return windows;
}

// Takes a new tree on each call and returns the first window whose title is exactly this name.
std::optional<SwaySession::Window> SwaySession::FindWindow(const std::string& name) {
    for (Window& window : Windows()) {
        if (window.name == name) return window;
    }
    return std::nullopt;
}

// The picture goes through a file in the session's folder, where the session's user may write. If
// none was made, the returned image is null.
QImage SwaySession::Screenshot(const std::string& name) {
    const fs::path file = folder_ / (name + ".png");
    Run("/usr/bin/grim", {file.string()});
    return QImage(QString::fromStdString(file.string()));
}

// The tool gets the output's width and height ahead of the steps.
ToolResult SwaySession::Pointer(const std::vector<std::string>& steps) {
    std::vector<std::string> arguments = {std::to_string(kWidth), std::to_string(kHeight)};
    arguments.insert(arguments.end(), steps.begin(), steps.end());
    return Run(folder_ / "bin" / "pointer", arguments);
}

ToolResult SwaySession::Click(int x, int y) {
    // The move comes first, so that the press and the release both land on the given point.
    return Pointer({"to", std::to_string(x), std::to_string(y), "press", "release"});
}

}  // namespace vornex::test
