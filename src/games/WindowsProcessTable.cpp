#include <windows.h>

#include "games/ProcessTable.h"

namespace vornex {

std::optional<std::filesystem::path> SystemProcessTable::Executable(ProcessId pid) const {
    if (pid <= 0) return std::nullopt;
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process) return std::nullopt;
    wchar_t name[MAX_PATH * 4];
    DWORD size = static_cast<DWORD>(std::size(name));
    const bool read = QueryFullProcessImageNameW(process, 0, name, &size) != FALSE;
    CloseHandle(process);
    if (!read || size == 0) return std::nullopt;
    return std::filesystem::path(std::wstring(name, size));
}

// Another process's command line is not the system's to give: the program
// file is what games are matched by here.
std::vector<std::string> SystemProcessTable::CommandLine(ProcessId /*pid*/) const {
    return {};
}

std::filesystem::path SystemProcessTable::Resolve(const std::filesystem::path& path) const {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path : resolved;
}

}  // namespace vornex
