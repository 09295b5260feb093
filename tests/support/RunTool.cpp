#include "support/RunTool.h"

#include <cstdio>

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

namespace vornex::test {

#if defined(_WIN32)

// cmd.exe's quotes; a Windows path holds no double quote.
std::string ShellQuoted(const std::filesystem::path& path) {
    return '"' + path.string() + '"';
}

ToolResult RunTool(const std::filesystem::path& program, const std::string& arguments) {
    // cmd /c takes the outer quotes off a line that starts with one. Read as
    // text: the tool's line ends are CR LF on Windows.
    std::filesystem::path executable = program.has_extension() ? program : Executable(program);
    const std::string command =
        '"' + ShellQuoted(executable.make_preferred()) + " " + arguments + " 2>&1\"";
    ToolResult result;
    std::FILE* pipe = _popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        result.out.append(buffer, n);
    }
    result.exitCode = _pclose(pipe);
    return result;
}

#else

std::string ShellQuoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    for (const char c : path.string()) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

ToolResult RunTool(const std::filesystem::path& program, const std::string& arguments) {
    const std::string command = ShellQuoted(program) + " " + arguments + " 2>&1";
    ToolResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        result.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

#endif

}  // namespace vornex::test
