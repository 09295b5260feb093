// The program installed under a prefix: it reads what it ships from
// share/vornex and writes only into the user's data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "profiles/ProfileFiles.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::ShellQuoted;
using test::TempFolder;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file and folder below `root` with what would show a write to it.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        std::string state = std::to_string(entry.last_write_time().time_since_epoch().count());
        if (entry.is_regular_file()) state += " " + std::to_string(entry.file_size());
        entries[fs::relative(entry.path(), root).string()] = state;
    }
    return entries;
}

std::vector<std::string> FilesBelow(const fs::path& root) {
    std::vector<std::string> files;
    if (!fs::exists(root)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root).string());
    }
    return files;
}

// The "out" lines of a report trace: what the mouse was sent.
std::string SentReports(const std::string& trace) {
    std::istringstream lines(trace);
    std::string sent;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("out ")) sent += line + "\n";
    }
    return sent;
}

class InstalledProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        // --prefix /usr as a package does; DESTDIR keeps it in the temp folder.
        for (const std::vector<std::string>& extra :
             {std::vector<std::string>{}, std::vector<std::string>{"--component", "demo"}}) {
            std::vector<std::string> arguments{"--install", VORNEX_TEST_BUILD_DIR, "--prefix",
                                               "/usr"};
            arguments.insert(arguments.end(), extra.begin(), extra.end());
            ASSERT_EQ(Run(VORNEX_TEST_CMAKE, arguments, {"DESTDIR=" + root.string()}), 0)
                << ReadText(temp / "run.log");
        }
        fs::create_directories(temp / "home");
        fs::create_directories(temp / "runtime");
        fs::permissions(temp / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        installed = Snapshot(root);
    }

    // With HOME and the XDG folders in the temp folder, so that nothing of the
    // machine's user is read or written. The cache is Qt's and fontconfig's.
    [[nodiscard]] std::vector<std::string> Environment() const {
        return {"HOME=" + (temp / "home").string(), "XDG_CONFIG_HOME=" + (temp / "config").string(),
                "XDG_CACHE_HOME=" + (temp / "cache").string(),
                "XDG_RUNTIME_DIR=" + (temp / "runtime").string(), "QT_QPA_PLATFORM=offscreen"};
    }

    // `program` with `arguments` and the environment above (and `extra`);
    // what it printed goes to run.log.
    int Run(const fs::path& program, const std::vector<std::string>& arguments,
            std::vector<std::string> extra = {}) {
        std::string command;
        for (const std::string& entry : Environment())
            extra.push_back(entry);
        for (const std::string& entry : extra)
            command += ShellQuoted(entry) + " ";
        command += ShellQuoted(program);
        for (const std::string& argument : arguments)
            command += " " + ShellQuoted(argument);
        const test::ToolResult result = test::RunTool("/usr/bin/env", command);
        std::ofstream(temp / "run.log", std::ios::binary) << result.out;
        return result.exitCode;
    }

    // vornexctl's download on the simulated receiver; its trace goes to `log`.
    std::string Download(const std::vector<std::string>& options) {
        std::vector<std::string> arguments{"download", "--sim", "--trace"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        EXPECT_EQ(Run(bin / "vornexctl", arguments), 0) << ReadText(temp / "run.log");
        return ReadText(temp / "run.log");
    }

    TempFolder temp;
    fs::path root = temp / "root";
    fs::path bin = root / "usr/bin";
    fs::path data = temp / "config/vornex";
    std::map<std::string, std::string> installed;
};

TEST_F(InstalledProgram, ShipsTheProgramAndItsDataUnderThePrefix) {
    for (const char* file : {"usr/bin/vornex", "usr/bin/vornexctl", "usr/bin/vornex-demo",
                             "usr/share/vornex/config-set.ini", "usr/share/vornex/Icon.ico",
                             "usr/share/vornex/IconLow.ico", "usr/share/vornex/IconUnplug.ico",
                             "usr/share/vornex/skins/skin_config.ini",
                             "usr/share/applications/io.github.vornex.utility.desktop",
                             "usr/share/icons/hicolor/48x48/apps/vornex.png",
                             "usr/share/icons/hicolor/256x256/apps/vornex.png",
                             "usr/lib/udev/rules.d/70-vornex-receiver.rules"}) {
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    }
    // An absolute folder, chosen when the build was configured (/etc/xdg/autostart for /usr).
    const fs::path autostart = root / fs::path(VORNEX_TEST_AUTOSTART_DIR).relative_path() /
                               "io.github.vornex.utility.desktop";
    EXPECT_NE(ReadText(autostart).find("Exec=vornex Hide\n"), std::string::npos) << autostart;
    EXPECT_NE(
        ReadText(root / "usr/lib/udev/rules.d/70-vornex-receiver.rules").find("TAG+=\"uaccess\""),
        std::string::npos);
}

TEST_F(InstalledProgram, HelpNamesBothFolders) {
    ASSERT_EQ(Run(bin / "vornexctl", {"--help"}), 0);
    const std::string help = ReadText(temp / "run.log");
    EXPECT_NE(help.find("program folder (skins, icons, config-set.ini): " +
                        (root / "usr/share/vornex").string() + "\n"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find(": " + data.string() + "\n"), std::string::npos) << help;
    EXPECT_FALSE(fs::exists(data)) << "--help only looks";
}

// The first run seeds the data folder and makes an imported profile 3, one
// that sends another report rate, the active one; the program started next
// finds it and writes it into the mouse on connecting; vornexctl after it
// finds it again.
TEST_F(InstalledProgram, WritesOnlyIntoTheDataFolderAndFindsItAgain) {
    ProfileRecord faster = DefaultProfileRecord(2);
    faster.reportRate = faster.reportRate == 8 ? 2 : 8;
    ASSERT_TRUE(WriteRecordFile(temp / "faster.pro", faster).Ok());
    const std::string first =
        SentReports(Download({"--profile", "3", "--import", (temp / "faster.pro").string()}));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
    std::string seeded = ReadText(root / "usr/share/vornex/config-set.ini");
    const std::size_t active = seeded.find("CurrentProfile=0");
    ASSERT_NE(active, std::string::npos);
    EXPECT_EQ(ReadText(data / "config.ini"), seeded.replace(active, 16, "CurrentProfile=2"))
        << "seeded from the shipped template";

    // The program in the tray until the connection's download has ended with
    // the mode command, then ended as the session's logout ends it.
    const std::string session =
        "\"$0\" --hide --trace \"$1\" & pid=$!; i=0; "
        "until grep -q 'out 05 31' \"$1\" 2>/dev/null || [ $i -ge 300 ]; do "
        "sleep 0.1; i=$((i+1)); done; kill -TERM $pid; wait $pid";
    EXPECT_EQ(
        Run("/bin/sh", {"-c", session, (bin / "vornex-demo").string(), (temp / "trace").string()}),
        0)
        << ReadText(temp / "run.log");
    EXPECT_EQ(SentReports(ReadText(temp / "trace")), first);
    EXPECT_EQ(SentReports(Download({})), first) << "the active profile is still profile 3";

    EXPECT_EQ(Snapshot(root), installed) << "nothing written below the install prefix";
    std::vector<std::string> written = FilesBelow(data);
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written,
              (std::vector<std::string>{"config.ini", "config/Default1.pro", "config/Default2.pro",
                                        "config/Default3.pro", "config/Default4.pro",
                                        "config/Default5.pro", "currentDpi.ini"}));
    EXPECT_TRUE(FilesBelow(temp / "home").empty());
    EXPECT_NE(SentReports(Download({"--profile", "1"})), first) << "profile 3 is told apart";
}

// Outside /usr the rule goes where udev reads it, and the autostart entry
// where desktops read it or, under a prefix they do not read, where the
// install output says what to do instead.
TEST(InstallFolders, RuleAndAutostartEntryLandWhereTheSystemReadsThem) {
    struct Case {
        const char* prefix;
        const char* autostart;  // below DESTDIR
        bool toldWhatToDo;
    };
    const Case cases[] = {
        {"/usr/local", "etc/xdg/autostart/io.github.vornex.utility.desktop", false},
        {"/opt/vornex", "opt/vornex/etc/xdg/autostart/io.github.vornex.utility.desktop", true},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const test::ToolResult install = test::RunTool(
            "/usr/bin/env", ShellQuoted("DESTDIR=" + (temp / "root").string()) + " " +
                                ShellQuoted(VORNEX_TEST_CMAKE) + " --install " +
                                ShellQuoted(VORNEX_TEST_BUILD_DIR) + " --prefix " + c.prefix);
        ASSERT_EQ(install.exitCode, 0) << install.out;
        const std::vector<std::string> files = FilesBelow(temp / "root");
        EXPECT_TRUE(fs::is_regular_file(temp / "root/etc/udev/rules.d/70-vornex-receiver.rules"))
            << c.prefix;
        for (const std::string& file : files) {
            EXPECT_EQ(file.find("lib/udev"), std::string::npos) << file << ": udev never reads it";
        }
        EXPECT_NE(ReadText(temp / "root" / c.autostart).find("Exec=vornex Hide\n"),
                  std::string::npos)
            << c.prefix;
        EXPECT_EQ(install.out.find("tick 'Start at logon'") != std::string::npos, c.toldWhatToDo)
            << install.out;
        EXPECT_NE(install.out.find("The receiver's udev rule is in /etc/udev/rules.d: "),
                  std::string::npos)
            << install.out;
    }
}

}  // namespace
}  // namespace vornex
