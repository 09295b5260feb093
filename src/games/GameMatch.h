#pragma once

#include <array>
#include <string>

#include "games/ProcessTable.h"

namespace vornex {

// A profile's game program as typed or chosen: a Linux path, or a Windows
// path of a game run by Wine or Proton. UTF-8.
using GamePaths = std::array<std::string, 5>;

// Whether process `pid` runs the game at `gamePath`: its program file is the
// game's (links resolved), or it is Wine's loader and an argument of its
// command line names a file of the game's file name (case-insensitive, `\`
// or `/` separated). An empty game path never matches.
[[nodiscard]] bool RunsGame(const ProcessTable& processes, ProcessId pid,
                            const std::string& gamePath);

// The first profile whose game process `pid` runs, or -1.
[[nodiscard]] int GameProfileOf(const ProcessTable& processes, ProcessId pid,
                                const GamePaths& games);

// The file name of a Linux or Windows path ("Racer.exe" of `C:\Games\Racer.exe`).
[[nodiscard]] std::string GameFileName(const std::string& gamePath);

}  // namespace vornex
