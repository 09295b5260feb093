/*
 * Stands in for the system's process table with two maps that a test fills by hand. Queries read
 * the maps at the time of the call, so ending a process between two calls changes the answer
 * without any notice to the code that asks.
 */
#pragma once

#include <map>

#include "games/ProcessTable.h"

namespace vornex::test {

// Made-up processes and links: a process missing from the table has ended.
class FakeProcessTable final : public ProcessTable {
  public:
    struct Process {
        std::filesystem::path exe;
        std::vector<std::string> commandLine;
    };

    // Adding a known ID again replaces its process.
    void Add(ProcessId pid, Process process) { processes_[pid] = std::move(process); }
    void End(ProcessId pid) { processes_.erase(pid); }
    void Link(const std::filesystem::path& from, const std::filesystem::path& to) {
        links_[from] = to;
    }

    [[nodiscard]] std::optional<std::filesystem::path> Executable(ProcessId pid) const override {
        const auto found = processes_.find(pid);
        if (found == processes_.end()) return std::nullopt;
        return found->second.exe;
    }
    [[nodiscard]] std::vector<std::string> CommandLine(ProcessId pid) const override {
        const auto found = processes_.find(pid);
        return found == processes_.end() ? std::vector<std::string>{} : found->second.commandLine;
    }
    // Follows one link and compares the path as it is written. A path without a link comes back
    // unchanged, as if it were already resolved.
    [[nodiscard]] std::filesystem::path Resolve(const std::filesystem::path& path) const override {
        const auto found = links_.find(path);
        return found == links_.end() ? path : found->second;
    }

  private:
    std::map<ProcessId, Process> processes_;
    std::map<std::filesystem::path, std::filesystem::path> links_;
};

}  // namespace vornex::test
