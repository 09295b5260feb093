#include "support/RunTool.h"

#include <cstdio>

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

namespace vornex::test {

namespace {

#if defined(_WIN32)

// cmd /c takes the outer quotes off a line that starts with one.
std::string CommandLine(const std::filesystem::path& program, const std::string& arguments) {
    std::filesystem::path executable = program.has_extension() ? program : Executable(program);
    return '"' + ShellQuoted(executable.make_preferred()) + " " + arguments + " 2>&1\"";
}

// Read as text: the tool's line ends are CR LF on Windows.
std::FILE* OpenPipe(const std::string& command) {
    return _popen(command.c_str(), "r");
}

int ClosePipe(std::FILE* pipe) {
    return _pclose(pipe);
}

#else

std::string CommandLine(const std::filesystem::path& program, const std::string& arguments) {
    return ShellQuoted(program) + " " + arguments + " 2>&1";
}

std::FILE* OpenPipe(const std::string& command) {
    return popen(command.c_str(), "r");
}

int ClosePipe(std::FILE* pipe) {
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#endif

}  // namespace

#if defined(_WIN32)

// cmd.exe's quotes; a Windows path holds no double quote.
std::string ShellQuoted(const std::filesystem::path& path) {
    return '"' + path.string() + '"';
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

#endif

ToolResult RunTool(const std::filesystem::path& program, const std::string& arguments) {
    ToolResult result;
    std::FILE* pipe = OpenPipe(CommandLine(program, arguments));
    if (!pipe) return result;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        result.out.append(buffer, n);
    }
    result.exitCode = ClosePipe(pipe);
    return result;
}

}  // namespace vornex::test
