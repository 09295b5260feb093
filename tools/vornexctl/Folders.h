#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "config/ProgramFolders.h"

namespace vornex {

class InstanceLock;

// The folders the program itself would use when started from beside this
// tool; found without creating anything. Needs the application object.
[[nodiscard]] ProgramFolders ToolFolders();
// The same, with the data folder created when missing, as the program does.
[[nodiscard]] Result<ProgramFolders> ToolDataFolders();

// The download saves the profile files: while the running utility holds their
// folder its next save would put the old bytes back, so this says why not and
// is false. Otherwise `lock` holds the folder for the download (a folder that
// takes no lock holds nothing).
[[nodiscard]] bool TakeDataFolder(std::unique_ptr<InstanceLock>& lock);

// Both folders, for --help.
void PrintFolders(std::FILE* out);

// What a user whose receiver cannot be opened does: where the udev rule is
// (in a folder udev reads, or to be copied there from the build), then
// reload the rules and plug the receiver in again.
[[nodiscard]] std::string UdevRuleHint();

}  // namespace vornex
