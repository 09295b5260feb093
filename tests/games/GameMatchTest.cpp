// Which process runs which profile's game: native programs by their file,
// Windows games under Wine and Proton by the path in their command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include "FakeProcessTable.h"
#include "games/GameMatch.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using test::FakeProcessTable;

constexpr ProcessId kRacer = 100;
constexpr ProcessId kLinked = 101;
constexpr ProcessId kWineRacer = 102;
constexpr ProcessId kProtonRacer = 103;
constexpr ProcessId kEditor = 104;
constexpr ProcessId kWineOther = 105;
// Not added to the table below, so lookups find no such process.
constexpr ProcessId kEnded = 106;
constexpr ProcessId kNotALoader = 107;

FakeProcessTable Processes() {
    FakeProcessTable table;
    table.Add(kRacer, {"/opt/racer/racer", {"/opt/racer/racer", "--fullscreen"}});
    table.Add(kLinked, {"/opt/shooter-1.2/shooter", {"shooter"}});
    table.Link("/usr/games/shooter", "/opt/shooter-1.2/shooter");
    // The running file is Wine's loader, so the game shows up in the command line alone. The
    // upper-case name requires a comparison that ignores case.
    table.Add(kWineRacer,
              {"/usr/lib/wine/wine64-preloader", {"Z:\\home\\u\\Games\\RACER.EXE", "-windowed"}});
    // Proton brings its own loader, so the loader has to be known by its file name and not by its
    // folder. The game is the second argument here, so looking at the first one is not enough.
    table.Add(kProtonRacer,
              {"/home/u/.steam/steam/steamapps/common/Proton 8.0/files/bin/wine64-preloader",
               {"/home/u/.steam/steam/steamapps/common/Proton 8.0/files/bin/wine64",
                "/home/u/.steam/steam/steamapps/common/Racer/Racer.exe"}});
    // Names the game as an argument of a native program, like a file opened in an editor. This
    // must not count as running it.
    table.Add(kEditor, {"/usr/bin/editor", {"/usr/bin/editor", "Racer.exe"}});
    // Two near misses under a real loader: the game's name with more text behind it, and the name
    // as a folder.
    table.Add(kWineOther, {"/usr/bin/wine", {"C:\\Games\\Racer.exe.bak", "C:\\Racer\\launch.exe"}});
    // Begins with "wine" but is no loader, which rules out a test for the prefix alone.
    table.Add(kNotALoader, {"/usr/bin/winecfg", {"C:\\Games\\Racer.exe"}});
    return table;
}

struct MatchCase {
    const char* what;
    ProcessId pid;
    std::string gamePath;
    bool runs;
};

class RunsGameTest : public testing::TestWithParam<MatchCase> {};

TEST_P(RunsGameTest, MatchesTheGamesProgram) {
    const FakeProcessTable table = Processes();
    EXPECT_EQ(RunsGame(table, GetParam().pid, GetParam().gamePath), GetParam().runs)
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunsGameTest,
    testing::Values(
        MatchCase{"native program", kRacer, "/opt/racer/racer", true},
        MatchCase{"native program, other path", kRacer, "/opt/racer/racer-editor", false},
        MatchCase{"game path is a link to the program", kLinked, "/usr/games/shooter", true},
        MatchCase{"Wine, typed Windows path", kWineRacer, "C:\\Games\\Racer.exe", true},
        MatchCase{"Wine, Linux path of the exe", kWineRacer, "/home/u/Games/racer.exe", true},
        MatchCase{"Proton, Windows path", kProtonRacer, "C:\\Games\\Racer.exe", true},
        MatchCase{"Proton, another game", kProtonRacer, "C:\\Games\\Shooter.exe", false},
        MatchCase{"name in the arguments of a native program", kEditor, "C:\\Games\\Racer.exe",
                  false},
        MatchCase{"Wine, only similar names", kWineOther, "C:\\Games\\Racer.exe", false},
        MatchCase{"not Wine's loader", kNotALoader, "C:\\Games\\Racer.exe", false},
        MatchCase{"relative path never names a native program", kRacer, "racer", false},
        MatchCase{"empty game path, native", kRacer, "", false},
        MatchCase{"empty game path, Wine", kWineRacer, "", false},
        MatchCase{"path ending in a separator", kWineRacer, "C:\\Games\\", false},
        MatchCase{"process that ended", kEnded, "/opt/racer/racer", false}));

TEST(GameProfileOf, FirstProfileWhoseGameRunsOrNone) {
    const FakeProcessTable table = Processes();
    // The position is the profile index, counted from 0, and an empty entry is a profile without a
    // game. The two empty entries behind the games must not match either.
    const GamePaths games = {"", "C:\\Games\\Racer.exe", "/opt/racer/racer", "", ""};
    EXPECT_EQ(GameProfileOf(table, kWineRacer, games), 1);
    EXPECT_EQ(GameProfileOf(table, kRacer, games), 2);
    EXPECT_EQ(GameProfileOf(table, kEditor, games), -1);
    EXPECT_EQ(GameProfileOf(table, kEnded, games), -1);
}

TEST(GameFileName, OfWindowsAndLinuxPaths) {
    EXPECT_EQ(GameFileName("C:\\Games\\Racer.exe"), "Racer.exe");
    EXPECT_EQ(GameFileName("/home/u/Games/Racer.exe"), "Racer.exe");
    // The name starts after the last separator of either kind, here the slash behind "mixed".
    EXPECT_EQ(GameFileName("Z:\\home/u\\mixed/Racer.exe"), "Racer.exe");
    EXPECT_EQ(GameFileName("Racer.exe"), "Racer.exe");
}

// The system table on this process and a link of our own to its program.
TEST(SystemProcessTable, ReadsThisProcessAndResolvesLinks) {
    const SystemProcessTable table;
    const ProcessId self = static_cast<ProcessId>(getpid());
    const std::optional<std::filesystem::path> exe = table.Executable(self);
    ASSERT_TRUE(exe.has_value());
    // Tied to the name of the test program: renaming its build target breaks this check and the
    // one on the arguments.
    EXPECT_EQ(exe->filename(), "vornex_games_tests");
    const std::vector<std::string> arguments = table.CommandLine(self);
    ASSERT_FALSE(arguments.empty());
    EXPECT_NE(arguments.front().find("vornex_games_tests"), std::string::npos);

    test::TempFolder folder;
    const std::filesystem::path link = folder.path() / "game";
    std::filesystem::create_symlink(*exe, link);
    // The link is called "game", unlike the program, so this can succeed only if the link is
    // resolved.
    EXPECT_TRUE(RunsGame(table, self, link.string()));
    // Nothing exists at this path, and it must give a plain no.
    EXPECT_FALSE(RunsGame(table, self, (folder.path() / "other").string()));
    EXPECT_FALSE(table.Executable(-1).has_value());
    EXPECT_TRUE(table.CommandLine(-1).empty());
}

}  // namespace
}  // namespace vornex
