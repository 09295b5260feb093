#pragma once

#include <filesystem>

namespace vornex::test {

// `link` shows what `target` holds without a copy: a symbolic link, or on
// Windows (where making one needs a privilege) a folder of hard links to its
// files, copies where a file cannot be linked.
void LinkFolder(const std::filesystem::path& target, const std::filesystem::path& link);

}  // namespace vornex::test
