#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace vornex::test {

// An X server of the test's own on a display number no other test uses, so
// tests running side by side never meet. With `windowManager`, openbox runs on
// it as a desktop has one.
class XServer {
  public:
    enum class WindowManager { kNone, kOpenbox };
    // `environment`: entries (NAME=VALUE) for the server's own environment.
    explicit XServer(WindowManager windowManager = WindowManager::kNone,
                     const std::vector<std::string>& environment = {},
                     const std::string& screen = "1280x1024x24");
    // Empty when the server or its window manager did not start.
    [[nodiscard]] const std::string& Display() const { return display_; }

  private:
    bool StartServer(const std::string& display, const std::vector<std::string>& environment,
                     const std::string& screen);
    bool StartWindowManager(const std::string& display);

    TempFolder folder_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::string display_;
};

}  // namespace vornex::test
