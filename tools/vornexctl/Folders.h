#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "config/ProgramFolders.h"

namespace vornex {

// The folders the program itself would use when started from beside this
// tool; found without creating anything. Needs the application object.
[[nodiscard]] ProgramFolders ToolFolders();
// The same, with the data folder created when missing, as the program does.
[[nodiscard]] Result<ProgramFolders> ToolDataFolders();

// Both folders, for --help.
void PrintFolders(std::FILE* out);

// What a user whose receiver cannot be opened does: where the udev rule is
// (in a folder udev reads, or to be copied there from the build), then
// reload the rules and plug the receiver in again.
[[nodiscard]] std::string UdevRuleHint();

}  // namespace vornex
