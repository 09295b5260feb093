/*
 * Finds out which profile's game a process runs. GameProfileOf tries the paths in turn with
 * RunsGame, which compares program files, or, for a process under Wine's loader, the file names in
 * its command line.
 */
#include "games/GameMatch.h"

#include <QString>
#include <algorithm>
#include <string_view>

namespace vornex {
namespace {

// The names Wine's loader runs under; a game under Wine or Proton shows one
// of them as its program file.
constexpr std::array<std::string_view, 4> kWineLoaders = {"wine", "wine64", "wine-preloader",
                                                          "wine64-preloader"};

bool IsWineLoader(const std::filesystem::path& exe) {
    const std::string name = exe.filename().string();
    return std::find(kWineLoaders.begin(), kWineLoaders.end(), name) != kWineLoaders.end();
}

bool SameNameIgnoringCase(const std::string& left, const std::string& right) {
    return QString::fromUtf8(left).compare(QString::fromUtf8(right), Qt::CaseInsensitive) == 0;
}

// Each argument is cut to its file name first, so `Z:\Games\RACER.EXE` matches "Racer.exe"
// whatever its folder.
bool CommandLineNamesGame(const std::vector<std::string>& arguments, const std::string& fileName) {
    return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
        return SameNameIgnoringCase(GameFileName(argument), fileName);
    });
}

}  // namespace

// A path ending in a separator gives an empty name, which RunsGame refuses.
std::string GameFileName(const std::string& gamePath) {
    const std::string::size_type separator = gamePath.find_last_of("\\/");
    return separator == std::string::npos ? gamePath : gamePath.substr(separator + 1);
}

bool RunsGame(const ProcessTable& processes, ProcessId pid, const std::string& gamePath) {
    const std::string fileName = GameFileName(gamePath);
    if (fileName.empty()) return false;
    const std::optional<std::filesystem::path> exe = processes.Executable(pid);
    if (!exe) return false;
    if (IsWineLoader(*exe)) return CommandLineNamesGame(processes.CommandLine(pid), fileName);
    const std::filesystem::path game(gamePath);
    // Only the game's side needs resolving, as Executable gives the program file with its links
    // resolved. A relative path is refused, since it would be resolved against this program's own
    // working folder.
    return game.is_absolute() && processes.Resolve(game) == *exe;
}

// The lowest index wins when two profiles name the same game.
int GameProfileOf(const ProcessTable& processes, ProcessId pid, const GamePaths& games) {
    for (std::size_t index = 0; index < games.size(); ++index) {
        if (RunsGame(processes, pid, games[index])) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace vornex
