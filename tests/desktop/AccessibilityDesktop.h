#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "support/XServer.h"

namespace vornex::test {

// A process started in a session of its own, so that what it starts in turn
// (a bus it launches, services activated on it) ends with it.
class ProcessGroup {
  public:
    ProcessGroup(const std::vector<std::string>& command,
                 const std::vector<std::string>& environment, const std::filesystem::path& output);
    ~ProcessGroup();
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;
    [[nodiscard]] ChildProcess& Process() { return *process_; }

  private:
    std::unique_ptr<ChildProcess> process_;
};

// A desktop a screen reader could use: an X server with a window manager, a
// private session bus with the accessibility bus on it, and a program folder
// with the demo, none of them shared with another test.
class AccessibilityDesktop {
  public:
    AccessibilityDesktop();
    // Why the desktop is not usable (a missing tool, a bus that did not start); empty when it is.
    [[nodiscard]] const std::string& Problem() const { return problem_; }
    [[nodiscard]] const std::string& Display() const { return server_.Display(); }

    // Starts the demo with its trace written to Trace(); false when it did not
    // show its window.
    bool StartDemo();
    [[nodiscard]] std::filesystem::path Trace() const { return logs_ / "trace.txt"; }
    [[nodiscard]] std::string TraceText() const;
    [[nodiscard]] const std::filesystem::path& ProgramFolder() const { return program_.path(); }
    [[nodiscard]] std::string DemoLog() const;

    // Runs the accessibility client with `commands` on the demo's window; its
    // exit code and what it printed.
    struct ProbeResult {
        int exitCode = -1;
        std::string out;
    };
    ProbeResult Probe(const std::vector<std::string>& commands);
    // The same on the window titled `title`.
    ProbeResult ProbeWindow(const std::string& title, const std::vector<std::string>& commands);
    // `program` with `arguments` in the desktop's environment (its display and
    // session bus), until it ends.
    ProbeResult RunHere(const std::filesystem::path& program,
                        const std::vector<std::string>& arguments);
    // `program` started in the desktop's environment, left running.
    std::unique_ptr<ChildProcess> StartHere(const std::filesystem::path& program,
                                            const std::vector<std::string>& arguments);
    // xdotool with `arguments` on this display; false when it failed.
    bool Xdotool(const std::vector<std::string>& arguments);

  private:
    [[nodiscard]] std::vector<std::string> Environment() const;
    void CheckTools();
    bool StartBuses();

    std::string problem_;
    XServer server_{XServer::WindowManager::kOpenbox};
    TempFolder program_;
    TempFolder runtime_;
    TempFolder logs_;
    std::unique_ptr<ProcessGroup> sessionBus_;
    std::unique_ptr<ProcessGroup> accessibilityBus_;
    std::unique_ptr<ChildProcess> demo_;
    int runs_ = 0;
};

}  // namespace vornex::test
