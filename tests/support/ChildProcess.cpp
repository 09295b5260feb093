/*
 * Starts a program with posix_spawn, sends its output to a file and collects its exit status. The
 * constructor stores the process id, or -1 when the start failed, and the other methods check it
 * before they touch the process. WaitForExit is the one place that reaps the child, and it keeps
 * the code in exitCode_ for later calls. Running and the destructor go through it, so they may
 * reap as well.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

// POSIX leaves this declaration to the program; the array ends with a null pointer.
extern char** environ;

namespace vornex::test {
namespace {

// An entry without an equals sign is returned whole, since substr then runs to the end.
std::string NameOf(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

// The overrides come first, then the inherited entries whose name none of them has: an override
// HOME=/a drops the test's own HOME=/b.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> merged = overrides;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& o : overrides)
            replaced = replaced || NameOf(o) == NameOf(entry);
        if (!replaced) merged.push_back(entry);
    }
    return merged;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program,
                           const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment,
                           std::filesystem::path output)
    : output_(std::move(output)) {
    // The pointer arrays below point into env, path and args, so these strings must stay alive and
    // unmoved until posix_spawn returns.
    std::vector<std::string> env = MergedEnvironment(environment);
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    std::vector<std::string> args = arguments;
    std::vector<char*> argv{path.data()};
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Duplicated after the open, so both streams share one file offset and do not overwrite each
    // other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    if (Running()) {
        // Running has just found the child unreaped, so the id is still its own; the wait
        // afterwards keeps it from staying a zombie.
        kill(pid_, SIGKILL);
        WaitForExit(5000);
    }
}

std::optional<int> ChildProcess::WaitForExit(int timeoutMs) {
    if (exitCode_ || pid_ <= 0) return exitCode_;
    PollUntil(
        [this] {
            int status = 0;
            // With WNOHANG the call gives 0 while the child runs, which counts as not yet.
            if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
            // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        },
        timeoutMs);
    return exitCode_;
}

bool ChildProcess::Running() {
    return pid_ > 0 && !WaitForExit(0);
}

void ChildProcess::Signal(int signalNumber) const {
    if (pid_ > 0) kill(pid_, signalNumber);
}

std::string ChildProcess::Output() const {
    std::ifstream in(output_);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace vornex::test
