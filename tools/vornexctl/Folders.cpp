/*
 * Finds the program and data folders as seen from the tool's own executable, guards the data
 * folder against a running utility, and words the advice for a receiver that cannot be opened.
 * Both lookups use the same executable path and user environment, and differ only in whether they
 * may create the data folder.
 */
#include "Folders.h"

#include <QCoreApplication>

#include "platform/file/FileSystem.h"
#include "platform/instance/InstanceLock.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRuleName = "70-vornex-receiver.rules";
// Where udev reads rules from, most important first; nothing below /usr/local.
constexpr const char* kUdevRuleFolders[] = {"/etc/udev/rules.d", "/run/udev/rules.d",
                                            "/usr/lib/udev/rules.d", "/lib/udev/rules.d"};
constexpr const char* kReload =
    "then run 'udevadm control --reload' as root and plug the receiver in again";

// Taken from the executable, not the working directory, so the result does not depend on where the
// tool is started.
fs::path ExecutableFolder() {
    return QCoreApplication::applicationDirPath().toStdString();
}

}  // namespace

ProgramFolders ToolFolders() {
    return LocateProgramFolders(ExecutableFolder(), CurrentUserEnvironment());
}

Result<ProgramFolders> ToolDataFolders() {
    return ResolveProgramFolders(ExecutableFolder(), CurrentUserEnvironment());
}

// Uses the lookup that creates nothing, so printing the help leaves the disk unchanged.
void PrintFolders(std::FILE* out) {
    const ProgramFolders folders = ToolFolders();
    std::fprintf(out,
                 "\nfolders:\n"
                 "  program folder (skins, icons, config-set.ini): %s\n"
                 "  data folder (settings, config/ with profiles, macros, palette): %s\n",
                 folders.programFolder.string().c_str(),
                 folders.dataFolder.empty() ? "none: neither XDG_CONFIG_HOME nor HOME is set"
                                            : folders.dataFolder.string().c_str());
}

std::string UdevRuleHint() {
    // The first folder that has the rule wins; the user then only needs to reload udev and replug.
    for (const char* folder : kUdevRuleFolders) {
        const fs::path installed = fs::path(folder) / kRuleName;
        if (Exists(installed)) {
            return "the udev rule " + installed.string() +
                   " grants it once udev has read it: " + kReload;
        }
    }
    // From a tool in /x/bin this looks for /x/packaging/70-vornex-receiver.rules; when that is
    // absent, the hint gives the bare file name.
    const fs::path built = (ExecutableFolder() / ".." / "packaging" / kRuleName).lexically_normal();
    const std::string source = Exists(built) ? built.string() : std::string(kRuleName);
    return "the udev rule " + source + " grants it: install the package (it puts the rule in " +
           VORNEX_PACKAGE_RULES_DIR + ") or copy the rule into /etc/udev/rules.d, " + kReload;
}

bool TakeDataFolder(std::unique_ptr<InstanceLock>& lock) {
    const Result<ProgramFolders> folders = ToolDataFolders();
    if (!folders) return true;  // the session says why
    lock =
        std::make_unique<InstanceLock>(InstanceLock::File{DataFolderLockPath(folders->dataFolder)});
    const Result<LockOutcome> held = lock->TryLock();
    // Only a lock held by another process stops the download. An error while locking lets it go
    // on, as some folders cannot be locked.
    if (!held || held.Value() == LockOutcome::kLocked) return true;
    // Drops the lock object that did not get the folder, so the caller is left with an empty
    // pointer.
    lock.reset();
    std::fprintf(stderr,
                 "vornexctl: the running utility uses the profile files in %s and would undo "
                 "what this download saves there; use 'vornexctl profile use N', or end it "
                 "first ('vornex Destroy')\n",
                 folders->dataFolder.string().c_str());
    return false;
}

}  // namespace vornex
