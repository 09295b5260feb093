#include "support/XServer.h"

#include <unistd.h>

#include <filesystem>

namespace vornex::test {

namespace fs = std::filesystem;

XServer::XServer(WindowManager windowManager, const std::vector<std::string>& environment,
                 const std::string& screen) {
    int fds[2];
    if (pipe(fds) != 0) return;
    server_ = std::make_unique<ChildProcess>(
        "/usr/bin/Xvfb",
        std::vector<std::string>{"-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                 "-nolisten", "tcp"},
        environment, folder_ / "xvfb.log");
    close(fds[1]);
    // Xvfb writes its display number and a newline once it accepts clients.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) return;
    if (windowManager == WindowManager::kOpenbox && !StartWindowManager(":" + number)) return;
    display_ = ":" + number;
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
