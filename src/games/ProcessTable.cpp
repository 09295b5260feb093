/*
 * Reads a process's program file and arguments from its folder under procFolder_, and resolves
 * paths for comparison. Failures come back as empty results or the unchanged path, not as file
 * system exceptions, since a process can end at any moment.
 */
#include "games/ProcessTable.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace vornex {

std::optional<std::filesystem::path> SystemProcessTable::Executable(ProcessId pid) const {
    if (pid <= 0) return std::nullopt;
    std::error_code error;
    std::filesystem::path exe =
        std::filesystem::read_symlink(procFolder_ / std::to_string(pid) / "exe", error);
    if (error || exe.empty()) return std::nullopt;
    return exe;
}

std::vector<std::string> SystemProcessTable::CommandLine(ProcessId pid) const {
    if (pid <= 0) return {};
    std::ifstream file(procFolder_ / std::to_string(pid) / "cmdline", std::ios::binary);
    if (!file) return {};
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    std::string::size_type start = 0;
    // Arguments are separated by NUL bytes: "wine\0a.exe\0" gives 0 to 4 and 5 to 10, then start
    // is 11, the size, and the loop ends. An empty argument between two NULs is kept.
    while (start < text.size()) {
        std::string::size_type end = text.find('\0', start);
        // The last argument may lack its NUL; it then runs to the end of the text.
        if (end == std::string::npos) end = text.size();
        arguments.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return arguments;
}

std::filesystem::path SystemProcessTable::Resolve(const std::filesystem::path& path) const {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path : resolved;
}

}  // namespace vornex
