// "Start at logon" per user, against private XDG_CONFIG_HOME and
// XDG_CONFIG_DIRS folders: the state shown matches the files, and switching
// twice leaves the user's folder as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/autostart/LogonStart.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Checks that the autostart state shown is that of the entry in effect, and that switching it
// changes nothing but the user's own folder. A test lays out a home folder and two system folders,
// builds a LogonStart on them and compares its state, the files it leaves and the reasons it gives
// for failures. Snapshots of whole folders show that switching back and forth settles into the
// same files. The last test covers the quoting of the executable's path by itself.
constexpr const char* kSystemEntry =
    "[Desktop Entry]\nType=Application\nName=VORNEX Wireless Trackball Mouse\nExec=vornex Hide\n";

// Every file below `root` with its content.
std::map<std::string, std::string> Files(const fs::path& root) {
    // Keyed by relative path and sorted, so two snapshots compare equal whatever order the folder
    // was walked in.
    std::map<std::string, std::string> files;
    // A folder that was never created counts as empty; the iterator would throw on it.
    if (!fs::exists(root)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // Folders are left out, so an empty autostart folder that remains after a switch still
        // counts as no change.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files[fs::relative(entry.path(), root).string()] = text.str();
    }
    return files;
}

// The files present at the start and the state they must amount to before the first switch.
struct Scenario {
    const char* name;
    const char* systemEntry;  // in the second system folder; nullptr for none
    const char* userEntry;    // nullptr for none
    bool enabled;
};

class LogonStartFolders : public ::testing::Test {
  protected:
    // Removes what the previous scenario left, then creates an empty first system folder. The
    // system entry goes into the second one, so the lookup has to go on past a folder that has no
    // entry.
    void Prepare(const Scenario& s) {
        fs::remove_all(temp.path() / "home");
        fs::remove_all(temp.path() / "first");
        fs::remove_all(temp.path() / "second");
        fs::create_directories(temp / "first");
        if (s.systemEntry) Put("second/autostart/vornex.desktop", s.systemEntry);
        if (s.userEntry) Put("home/autostart/vornex.desktop", s.userEntry);
    }

    // Creates the missing parent folders first, so a name can lie at any depth.
    void Put(std::string_view name, std::string_view content) const {
        fs::create_directories((temp / name).parent_path());
        temp.Write(name, content);
    }

    // The space in the executable's path is deliberate: it forces the quoting that the Exec line
    // is checked for.
    [[nodiscard]] LogonStart Start() const {
        return LogonStart({temp / "home", {temp / "first", temp / "second"}}, "vornex.desktop",
                          "/opt/vornex 1/bin/vornex");
    }

    TempFolder temp;
};

TEST_F(LogonStartFolders, TheStateShownIsTheEntryInEffectAndTwoSwitchesRestoreTheFolder) {
    const Scenario scenarios[] = {
        {"system entry only", kSystemEntry, nullptr, true},
        {"no entry anywhere (an install under another prefix)", nullptr, nullptr, false},
        {"system entry hidden by the user", kSystemEntry,
         "[Desktop Entry]\nType=Application\nName=V\nHidden=true\n", false},
        {"switched off by GNOME's settings", kSystemEntry,
         "[Desktop Entry]\nType=Application\nName=V\nX-GNOME-Autostart-enabled=false\n", false},
        {"a user entry without a system one", nullptr,
         "[Desktop Entry]\nType=Application\nName=V\nExec=vornex Hide\n", true},
        {"a system entry hidden by the administrator",
         "[Desktop Entry]\nType=Application\nName=V\nHidden=true\n", nullptr, false},
    };
    for (const Scenario& s : scenarios) {
        Prepare(s);
        LogonStart start = Start();
        EXPECT_EQ(start.Enabled(), s.enabled) << s.name;
        // SystemEntry tells whether the file exists, not whether it is in effect: an entry hidden
        // by the administrator is still found.
        EXPECT_EQ(start.SystemEntry().empty(), s.systemEntry == nullptr) << s.name;

        ASSERT_TRUE(start.SetEnabled(!s.enabled).Ok()) << s.name;
        EXPECT_EQ(start.Enabled(), !s.enabled) << s.name;
        ASSERT_TRUE(start.SetEnabled(s.enabled).Ok()) << s.name;
        EXPECT_EQ(start.Enabled(), s.enabled) << s.name;
        // Taken after one switch away and one back. A scenario that began with a user entry may
        // end with other text than it started with, so this snapshot, and not the starting file,
        // is what later rounds are compared with.
        const auto once = Files(temp / "home");
        // Without a user entry at the start, switching back must also remove the file that the
        // first switch wrote.
        if (!s.userEntry) {
            EXPECT_TRUE(once.empty()) << s.name << ": the folder is as it was";
        }

        // Our own entries come and go the same way every time after that.
        ASSERT_TRUE(start.SetEnabled(!s.enabled).Ok()) << s.name;
        ASSERT_TRUE(start.SetEnabled(s.enabled).Ok()) << s.name;
        EXPECT_EQ(Files(temp / "home"), once) << s.name;
        EXPECT_TRUE(start.SetEnabled(s.enabled).Ok()) << s.name;
        EXPECT_EQ(Files(temp / "home"), once)
            << s.name << ": a switch to the same state writes nothing";
        EXPECT_EQ(Files(temp / "second").size(), s.systemEntry ? 1u : 0u) << "system left alone";
    }
}

// Off hides the system entry with an override; on without a system entry
// writes an entry that runs this executable in the tray.
TEST_F(LogonStartFolders, WritesEntriesTheDesktopsAccept) {
    Prepare({"system", kSystemEntry, nullptr, true});
    LogonStart start = Start();
    ASSERT_TRUE(start.SetEnabled(false).Ok());
    const std::string hidden = temp.Read("home/autostart/vornex.desktop");
    // The newlines on both sides make sure that it is a whole line and not the tail of another
    // key.
    EXPECT_NE(hidden.find("\nHidden=true\n"), std::string::npos) << hidden;

    Prepare({"none", nullptr, nullptr, false});
    // The same object is used after the folders were rebuilt, so it has to look at the files again
    // instead of relying on what it found before.
    ASSERT_TRUE(start.SetEnabled(true).Ok());
    const std::string entry = temp.Read("home/autostart/vornex.desktop");
    // The path is quoted for its space, and the argument Hide stands outside the quotes as a word
    // of its own.
    EXPECT_NE(entry.find("\nExec=\"/opt/vornex 1/bin/vornex\" Hide\n"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("Hidden"), std::string::npos) << entry;

    const test::ToolResult valid =
        test::RunTool("/bin/sh", "-c 'command -v desktop-file-validate'");
    if (valid.exitCode != 0)
        GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) is missing";
    for (const bool enabled : {true, false}) {
        ASSERT_TRUE(start.SetEnabled(enabled).Ok());
        // No system entry exists here, so switching off deletes the user's entry and leaves
        // nothing to validate.
        if (!fs::exists(start.UserEntry())) continue;
        const test::ToolResult checked =
            test::RunTool("/usr/bin/desktop-file-validate", test::ShellQuoted(start.UserEntry()));
        EXPECT_EQ(checked.exitCode, 0) << checked.out;
        EXPECT_EQ(checked.out, "") << checked.out;
    }
}

TEST_F(LogonStartFolders, FailuresAreReportedAndChangeNothing) {
    Prepare({"none", nullptr, nullptr, false});
    // An empty user folder leaves no place to write, so switching on must fail.
    LogonStart homeless({{}, {temp / "first"}}, "vornex.desktop", "/usr/bin/vornex");
    EXPECT_FALSE(homeless.Enabled());
    EXPECT_FALSE(homeless.SetEnabled(true).Ok());

    Put("home/autostart", "a file where the folder should be");
    LogonStart blocked = Start();
    const Status refused = blocked.SetEnabled(true);
    EXPECT_FALSE(refused.Ok());
    // The reason has to name the path that stood in the way.
    EXPECT_NE(refused.Reason().find("autostart"), std::string::npos) << refused.Reason();
    EXPECT_FALSE(blocked.Enabled());

    // With the blocking file gone, the next failure can come only from the executable's path: a
    // line break in it would split the Exec line in two, so no entry may be written.
    fs::remove(temp / "home/autostart");
    LogonStart broken({temp / "home", {temp / "first"}}, "vornex.desktop", "/usr/bin/vor\nnex");
    EXPECT_FALSE(broken.SetEnabled(true).Ok());
    EXPECT_FALSE(fs::exists(temp / "home/autostart/vornex.desktop"));
}

// Two layers of escaping apply. Inside quotes a dollar sign, quote or backslash gets a backslash,
// and the desktop file's string rules then double each backslash. So a$b is stored with two
// backslashes before the dollar, and a single backslash becomes four. A percent sign is doubled
// because it begins a field code, and it needs no quotes.
TEST(DesktopExecArgumentTest, QuotesWhatTheExecKeyReserves) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/vornex", "/usr/bin/vornex"},
        {"/opt/my apps/vornex", "\"/opt/my apps/vornex\""},
        {"/opt/100%/vornex", "/opt/100%%/vornex"},
        {"/opt/a$b/vornex", "\"/opt/a\\\\$b/vornex\""},
        {"/opt/a\"b/vornex", "\"/opt/a\\\\\"b/vornex\""},
        {"/opt/a\\b/vornex", "\"/opt/a\\\\\\\\b/vornex\""},
    };
    for (const auto& [path, argument] : cases) {
        EXPECT_EQ(DesktopExecArgument(path), argument) << path;
    }
}

}  // namespace
}  // namespace vornex
