#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vornex {

using ProcessId = std::int64_t;

// What the game matching reads of the system's processes, so the matching
// can be tried on a table of made-up processes.
class ProcessTable {
  public:
    virtual ~ProcessTable() = default;

    // The program file a process runs, links resolved; none once it has ended
    // or when it cannot be read.
    [[nodiscard]] virtual std::optional<std::filesystem::path> Executable(ProcessId pid) const = 0;
    // Its command line, one entry per argument; empty once it has ended.
    [[nodiscard]] virtual std::vector<std::string> CommandLine(ProcessId pid) const = 0;
    // `path` with its links resolved as far as it exists.
    [[nodiscard]] virtual std::filesystem::path Resolve(
        const std::filesystem::path& path) const = 0;
};

// The processes of this system: read from /proc, on Windows asked of the system.
class SystemProcessTable final : public ProcessTable {
  public:
    explicit SystemProcessTable(std::filesystem::path procFolder = "/proc")
        : procFolder_(std::move(procFolder)) {}

    [[nodiscard]] std::optional<std::filesystem::path> Executable(ProcessId pid) const override;
    [[nodiscard]] std::vector<std::string> CommandLine(ProcessId pid) const override;
    [[nodiscard]] std::filesystem::path Resolve(const std::filesystem::path& path) const override;

  private:
    std::filesystem::path procFolder_;
};

}  // namespace vornex
