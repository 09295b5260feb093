#include "support/XServer.h"

#include <unistd.h>

#include <filesystem>
#include <random>

namespace vornex::test {

namespace fs = std::filesystem;

XServer::XServer(WindowManager windowManager, const std::vector<std::string>& environment,
                 const std::string& screen) {
    // A display number drawn from a wide range instead of the first free one:
    // an Xvfb that ends in another test process removes its socket file late,
    // and on a number reused at that moment it removed the new server's socket
    // (clients then could not connect).
    std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(getpid()));
    std::uniform_int_distribution<int> numbers(100, 30000);
    for (int attempt = 0; attempt < 8 && display_.empty(); ++attempt) {
        const std::string display = ":" + std::to_string(numbers(random));
        if (!StartServer(display, environment, screen)) continue;
        if (windowManager == WindowManager::kOpenbox && !StartWindowManager(display)) return;
        display_ = display;
    }
}

// Xvfb writes the display number and a newline once it accepts clients; it
// ends at once when another server holds the number. Without -noreset a bare
// server resets when its last client leaves, and a program connecting during
// the reset is refused.
bool XServer::StartServer(const std::string& display, const std::vector<std::string>& environment,
                          const std::string& screen) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    server_ = std::make_unique<ChildProcess>(
        "/usr/bin/Xvfb",
        std::vector<std::string>{display, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 screen, "-nolisten", "tcp", "-noreset"},
        environment, folder_ / "xvfb.log");
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    return ":" + number == display;
}

// Openbox runs its start-up command once it manages the screen.
bool XServer::StartWindowManager(const std::string& display) {
    const fs::path ready = folder_ / "openbox-ready";
    windowManager_ = std::make_unique<ChildProcess>(
        "/usr/bin/openbox", std::vector<std::string>{"--startup", "touch " + ready.string()},
        std::vector<std::string>{"DISPLAY=" + display, "HOME=" + folder_.path().string()},
        folder_ / "openbox.log");
    return PollUntil([&] { return fs::exists(ready); }, 15000);
}

}  // namespace vornex::test
