/*
 * Checks where the program reads what it ships and where it keeps what it writes, using small
 * trees in temp folders and a made-up environment (XDG config home first, home second).
 * LocateProgramFolders only works out the two folders; ResolveProgramFolders also creates the data
 * folder or gives a reason why it cannot. The last test hands the resolved pair to SettingsFiles
 * to see that reads and writes go to the right side.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "config/ProgramFolders.h"
#include "config/Settings.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// An install tree: bin/ and share/vornex/ with the shipped template.
struct InstallTree {
    InstallTree() {
        fs::create_directories(temp / "usr/bin");
        fs::create_directories(temp / "usr/share/vornex");
        // The value "shipped" is a marker: the settings test reads it back to prove that the
        // defaults came from this template.
        temp.Write("usr/share/vornex/config-set.ini", "[Setting]\nWWW=shipped\n");
    }
    // Must stay the first member: bin and share are initialized from it, and members are
    // initialized in the order they are declared.
    TempFolder temp;
    fs::path bin = temp / "usr/bin";
    fs::path share = temp / "usr/share/vornex";
};

// A relative XDG value counts as unset. With neither value the result is an empty path, which
// ResolveProgramFolders reports as a failure.
TEST(ConfigHome, FollowsXdgWhenAbsoluteElseHome) {
    struct Case {
        UserEnvironment environment;
        const char* home;
    } const cases[] = {
        {{"/x/config", "/home/u"}, "/x/config"},
        {{"", "/home/u"}, "/home/u/.config"},
        {{"relative/config", "/home/u"}, "/home/u/.config"},  // invalid, so ignored
        {{"", ""}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfigHome(c.environment), fs::path(c.home)) << c.environment.xdgConfigHome;
}

TEST(ProgramFolders, BuildTreeOrPortableCopyIsOneFolder) {
    TempFolder program;
    program.Write("config-set.ini", "[Setting]\n");
    // The config home given here is valid but goes unused, because the folder beside the program
    // has the template and can be written.
    const ProgramFolders folders = LocateProgramFolders(program.path(), {"/x/config", "/home/u"});
    EXPECT_EQ(folders.programFolder, program.path());
    EXPECT_EQ(folders.dataFolder, program.path());
}

TEST(ProgramFolders, InstallTreeReadsShareAndWritesTheConfigHome) {
    InstallTree tree;
    // bin has no config-set.ini of its own, so the shipped files are found in share/vornex next to
    // it.
    const ProgramFolders folders =
        LocateProgramFolders(tree.bin, {(tree.temp / "config").string(), "/home/u"});
    EXPECT_EQ(folders.programFolder, tree.share);
    EXPECT_EQ(folders.dataFolder, tree.temp / "config/vornex");
    EXPECT_FALSE(fs::exists(tree.temp / "config")) << "locating creates nothing";
}

// Runs `check` in a child process that is not root (root writes to any
// folder); true when it held.
bool HoldsForAnUnprivilegedUser(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group is changed first, since after setuid the process would no longer have the
        // right to change it. Failing to drop root exits with 2, which counts as not held.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        // _exit ends the child without running the exit handlers or flushing the buffers it copied
        // from the test process.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    // A failed fork or wait, a child ended by a signal and any exit code but 0 all give false, so
    // a crash inside the check fails the test.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST(ProgramFolders, ReadOnlyProgramFolderKeepsItsDataInTheConfigHome) {
    TempFolder program;
    program.Write("config-set.ini", "[Setting]\n");
    // Readable by everyone, writable by nobody.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(program.path(), readOnly);
    // The mode alone would not stop root, so the check runs in the child. Only the data folder
    // moves; the program folder is still the read-only one.
    EXPECT_TRUE(HoldsForAnUnprivilegedUser([&] {
        const ProgramFolders folders = LocateProgramFolders(program.path(), {"/x/config", ""});
        return folders.programFolder == program.path() &&
               folders.dataFolder == fs::path("/x/config/vornex");
    }));
}

TEST(ProgramFolders, ResolveCreatesAPrivateDataFolderAndConfigHome) {
    InstallTree tree;
    fs::create_directories(tree.temp / "home");
    const Result<ProgramFolders> folders =
        ResolveProgramFolders(tree.bin, {"", (tree.temp / "home").string()});
    ASSERT_TRUE(folders) << folders.Reason();
    EXPECT_EQ(folders->dataFolder, tree.temp / "home/.config/vornex");
    // Neither .config nor vornex existed, so both are created, and each must be open to its owner
    // alone.
    for (const fs::path& folder : {tree.temp / "home/.config", folders->dataFolder})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(ProgramFolders, ResolveLeavesAnExistingConfigHomeAsItIs) {
    InstallTree tree;
    fs::create_directories(tree.temp / "config");
    fs::permissions(tree.temp / "config",
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // The config home starts as 0750, and the group's read bit must survive: only folders the
    // program creates are made private.
    ASSERT_TRUE(ResolveProgramFolders(tree.bin, {(tree.temp / "config").string(), ""}));
    EXPECT_TRUE(fs::perms::group_read ==
                (fs::status(tree.temp / "config").permissions() & fs::perms::group_read));
    EXPECT_TRUE(fs::is_directory(tree.temp / "config/vornex"));
}

TEST(ProgramFolders, ResolveFailsWithoutAHomeOrAPlaceToCreateIt) {
    InstallTree tree;
    const Result<ProgramFolders> noHome = ResolveProgramFolders(tree.bin, {"", ""});
    ASSERT_FALSE(noHome);
    EXPECT_NE(noHome.Reason().find("HOME"), std::string::npos);
    // A config home whose parent is a file cannot be made.
    tree.temp.Write("file", "");
    const Result<ProgramFolders> blocked =
        ResolveProgramFolders(tree.bin, {(tree.temp / "file/config").string(), ""});
    ASSERT_FALSE(blocked);
    EXPECT_NE(blocked.Reason().find("cannot create the data folder"), std::string::npos);
}

// The settings of an installed program: seeded from share, written to the data folder.
TEST(ProgramFolders, SettingsAreSeededFromTheProgramFolderIntoTheDataFolder) {
    InstallTree tree;
    const Result<ProgramFolders> folders =
        ResolveProgramFolders(tree.bin, {(tree.temp / "config").string(), ""});
    ASSERT_TRUE(folders);
    const SettingsFiles settings(folders.Value());
    // This first read finds no config.ini, so it seeds one from the template; the profile written
    // next changes that copy.
    EXPECT_EQ(settings.ReadConfigOrWriteDefaults()->www, "shipped");
    ASSERT_TRUE(settings.WriteCurrentProfile(3).Ok());
    EXPECT_EQ(settings.ReadCurrentDpiOrWriteDefault().Value(), -1);
    EXPECT_TRUE(fs::exists(folders->dataFolder / "config.ini"));
    EXPECT_TRUE(fs::exists(folders->dataFolder / "currentDpi.ini"));
    EXPECT_EQ(tree.temp.Read("usr/share/vornex/config-set.ini"), "[Setting]\nWWW=shipped\n");
    // Still one entry, the template: nothing was written beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(tree.share), fs::directory_iterator()), 1);
    // A later run keeps what the first wrote.
    EXPECT_EQ(SettingsFiles(folders.Value()).ReadConfigOrWriteDefaults()->currentProfile, 3);
}

}  // namespace
}  // namespace vornex
