#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "config/ReceiverIds.h"
#include "hidraw/HidrawFixture.h"
#include "support/ChildProcess.h"
#include "support/RunTool.h"

namespace vornex::test {
namespace {

namespace fs = std::filesystem;

// An X server of the test's own: Xvfb picks a free display and names it.
// It runs without umockdev's preload.
class PrivateXServer {
  public:
    PrivateXServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        process_ = std::make_unique<ChildProcess>(
            "/usr/bin/Xvfb",
            std::vector<std::string>{"-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     "1024x768x24", "-nolisten", "tcp"},
            std::vector<std::string>{"LD_PRELOAD="}, folder_ / "xvfb.log");
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    [[nodiscard]] const std::string& Display() const { return display_; }

  private:
    TempFolder folder_;
    std::unique_ptr<ChildProcess> process_;
    std::string display_;
};

std::size_t OutCount(const std::vector<std::string>& trace) {
    return static_cast<std::size_t>(std::count_if(
        trace.begin(), trace.end(), [](const auto& line) { return line.rfind("out ", 0) == 0; }));
}

// The real tray program (not the demo) on the emulated receiver: the receiver
// plugged in before the start is taken and gets the arrival download, the
// same bytes as the simulated receiver gets; after a removal and a plug with
// new node numbers it downloads again; "Destroy" ends it.
TEST(HidrawProgramTest, TheTrayProgramTakesTheReceiverLetsGoOnRemovalAndTakesItAgain) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    const std::vector<std::string> expected = SimulatedArrivalTrace(nullptr);
    PrivateXServer server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";

    TempFolder program;
    TempFolder runtime;
    TempFolder logs;
    fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
    for (const char* file : {"vornex", "config-set.ini", "Icon.ico", "IconUnplug.ico"})
        fs::copy_file(ProgramFolder() / file, program / file);
    fs::create_directory_symlink(ProgramFolder() / "skins", program / "skins");
    // The desktop's pointer settings stay in memory.
    const std::vector<std::string> environment = {
        "DISPLAY=" + server.Display(), "QT_QPA_PLATFORM=xcb",
        "XDG_RUNTIME_DIR=" + runtime.path().string(), "GSETTINGS_BACKEND=memory"};

    ChildProcess tray(program / "vornex", {"Hide"}, environment, logs / "vornex.log");
    ASSERT_TRUE(PollUntil([&] { return OutCount(emulator.Trace()) == 15; }, 30000))
        << tray.Output();
    ASSERT_TRUE(PollUntil([&] { return emulator.Trace().size() == expected.size(); }, 5000));
    EXPECT_EQ(emulator.Trace(), expected);

    const std::string firstNode = emulator.Node(ReceiverEmulator::kVendor);
    emulator.ClearTrace();
    emulator.Unplug();
    emulator.Plug();
    EXPECT_NE(emulator.Node(ReceiverEmulator::kVendor), firstNode);
    ASSERT_TRUE(PollUntil([&] { return emulator.Trace().size() == expected.size(); }, 30000))
        << tray.Output();
    EXPECT_EQ(emulator.Trace(), expected);
    EXPECT_TRUE(tray.Running());

    ChildProcess destroy(program / "vornex", {"Destroy"}, environment, logs / "destroy.log");
    EXPECT_EQ(destroy.WaitForExit(30000), 0) << destroy.Output();
    EXPECT_EQ(tray.WaitForExit(30000), 0) << tray.Output();
}

}  // namespace
}  // namespace vornex::test
