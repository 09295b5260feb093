#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vornex::test {

struct ToolResult {
    int exitCode = -1;
    std::string out;  // standard output and standard error together
};

// A built program's file: `file` with ".exe" on Windows.
inline std::filesystem::path Executable(std::filesystem::path file) {
#if defined(_WIN32)
    file += ".exe";
#endif
    return file;
}

// Runs a built program through the shell; `arguments` is appended as written.
ToolResult RunTool(const std::filesystem::path& program, const std::string& arguments);
// Single-quoted for the shell.
std::string ShellQuoted(const std::filesystem::path& path);

#ifdef VORNEX_TEST_PROGRAM_DIR
// The build's program folder (executables, templates, skins).
inline std::filesystem::path ProgramFolder() {
    return VORNEX_TEST_PROGRAM_DIR;
}
inline ToolResult RunVornexctl(const std::string& arguments) {
    return RunTool(ProgramFolder() / "vornexctl", arguments);
}
#endif

}  // namespace vornex::test
