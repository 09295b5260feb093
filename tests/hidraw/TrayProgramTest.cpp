#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "config/ReceiverIds.h"
#include "hidraw/HidrawFixture.h"
#include "support/ChildProcess.h"
#include "support/RunTool.h"
#include "support/XServer.h"

namespace vornex::test {
namespace {

namespace fs = std::filesystem;

std::size_t OutCount(const std::vector<std::string>& trace) {
    return static_cast<std::size_t>(std::count_if(
        trace.begin(), trace.end(), [](const auto& line) { return line.rfind("out ", 0) == 0; }));
}

// A program folder of the test's own with the tray program, on a private X
// server, under the test bed of the test's emulator.
class TrayProgram {
  public:
    TrayProgram() {
        fs::permissions(runtime_.path(), fs::perms::owner_all, fs::perm_options::replace);
        for (const char* file :
             {"vornex", "config-set.ini", "Icon.ico", "IconLow.ico", "IconUnplug.ico"})
            fs::copy_file(ProgramFolder() / file, program_ / file);
        fs::create_directory_symlink(ProgramFolder() / "skins", program_ / "skins");
    }
    [[nodiscard]] bool HasDisplay() const { return !server_.Display().empty(); }
    // The five default profile files, as a start before this one left them.
    [[nodiscard]] bool MakeProfiles() const {
        fs::create_directory(program_ / "config");
        for (int i = 0; i < 5; ++i) {
            const fs::path file =
                program_ / "config" / ("Default" + std::to_string(i + 1) + ".pro");
            const ToolResult made =
                RunTool(ProgramFolder() / "vornexctl",
                        "profile new " + ShellQuoted(file) + " --index " + std::to_string(i));
            if (made.exitCode != 0) return false;
        }
        return true;
    }
    // An entry (NAME=VALUE) for the programs started from now on, in place of
    // one of the same name.
    void AddEnvironment(std::string entry) { extra_.push_back(std::move(entry)); }
    // True once the program started last listens for a second start.
    [[nodiscard]] bool Listening() const {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(runtime_.path(), error)) {
            if (entry.path().extension() == ".socket") return true;
        }
        return false;
    }

    // `privileges`: setpriv's arguments to run it with, if any.
    std::unique_ptr<ChildProcess> Start(const std::string& argument,
                                        std::vector<std::string> privileges = {}) {
        const fs::path log = logs_ / (argument + std::to_string(++started_));
        // The desktop's pointer settings stay in memory.
        std::vector<std::string> environment = {
            "DISPLAY=" + server_.Display(), "QT_QPA_PLATFORM=xcb",
            "XDG_RUNTIME_DIR=" + runtime_.path().string(), "GSETTINGS_BACKEND=memory"};
        for (const std::string& entry : extra_) {
            const std::string name = entry.substr(0, entry.find('=') + 1);
            std::erase_if(environment, [&](const std::string& e) { return e.starts_with(name); });
            environment.push_back(entry);
        }
        if (privileges.empty()) {
            return std::make_unique<ChildProcess>(
                program_ / "vornex", std::vector<std::string>{argument}, environment, log);
        }
        privileges.push_back((program_ / "vornex").string());
        privileges.push_back(argument);
        return std::make_unique<ChildProcess>("/usr/bin/setpriv", privileges, environment, log);
    }

  private:
    XServer server_{XServer::WindowManager::kNone, {"LD_PRELOAD="}, "1024x768x24"};
    TempFolder program_;
    TempFolder runtime_;
    TempFolder logs_;
    std::vector<std::string> extra_;
    int started_ = 0;
};

// Whether any file mapped into the process has `part` in its path.
bool Maps(pid_t pid, const std::string& part) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

// The real tray program (not the demo) on the emulated receiver: the receiver
// plugged in before the start is taken and gets the arrival download, the
// same bytes as the simulated receiver gets; after a removal and a plug with
// new node numbers it downloads again; "Destroy" ends it.
TEST(HidrawProgramTest, TheTrayProgramTakesTheReceiverLetsGoOnRemovalAndTakesItAgain) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    const std::vector<std::string> expected = SimulatedArrivalTrace(nullptr);
    TrayProgram programs;
    ASSERT_TRUE(programs.HasDisplay()) << "Xvfb did not start";

    const auto tray = programs.Start("Hide");
    ASSERT_TRUE(PollUntil([&] { return OutCount(emulator.Trace()) == 15; }, 30000))
        << tray->Output();
    ASSERT_TRUE(PollUntil([&] { return emulator.Trace().size() == expected.size(); }, 5000));
    EXPECT_EQ(emulator.Trace(), expected);

    const std::string firstNode = emulator.Node(ReceiverEmulator::kVendor);
    emulator.ClearTrace();
    emulator.Unplug();
    emulator.Plug();
    EXPECT_NE(emulator.Node(ReceiverEmulator::kVendor), firstNode);
    ASSERT_TRUE(PollUntil([&] { return emulator.Trace().size() == expected.size(); }, 30000))
        << tray->Output();
    EXPECT_EQ(emulator.Trace(), expected);
    EXPECT_TRUE(tray->Running());

    const auto destroy = programs.Start("Destroy");
    EXPECT_EQ(destroy->WaitForExit(30000), 0) << destroy->Output();
    EXPECT_EQ(tray->WaitForExit(30000), 0) << tray->Output();
}

// A receiver node the user may not open: the tray program says once which
// node, that access was refused and which udev rule grants it, and sends
// nothing; the start-up's scan and enumeration both try it, one line says so.
TEST(HidrawProgramTest, ARefusedReceiverIsLoggedOnceWithTheNodeAndTheRule) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    const fs::path node = emulator.NodeFile(ReceiverEmulator::kVendor);
    ASSERT_EQ(::chmod(node.c_str(), 0), 0);
    TrayProgram programs;
    ASSERT_TRUE(programs.HasDisplay()) << "Xvfb did not start";
    std::vector<std::string> unprivileged;
    if (::geteuid() == 0) unprivileged = {"--bounding-set", "-dac_override,-dac_read_search"};

    const auto tray = programs.Start("Hide", unprivileged);
    const std::string line =
        "The receiver " + emulator.Node(ReceiverEmulator::kVendor) + " cannot be opened: ";
    ASSERT_TRUE(PollUntil([&] { return tray->Output().find(line) != std::string::npos; }, 30000))
        << tray->Output();
    const std::string output = tray->Output();
    EXPECT_NE(output.find("Permission denied"), std::string::npos) << output;
    EXPECT_NE(output.find("udev rule 70-vornex-receiver.rules"), std::string::npos) << output;

    const auto destroy = programs.Start("Destroy", unprivileged);
    EXPECT_EQ(destroy->WaitForExit(30000), 0) << destroy->Output();
    EXPECT_EQ(tray->WaitForExit(30000), 0) << tray->Output();
    const std::string all = tray->Output();
    EXPECT_EQ(all.find(line), all.rfind(line)) << all;
    EXPECT_TRUE(emulator.Trace().empty());
}

// Idle in the tray without the mouse the program has read no font and opened no
// GIO (a start with its profiles made before: the first start reads the
// desktop's pointer into the profiles it makes). The arrival download writes
// the profile's pointer settings into the desktop's GSettings (a key file
// here), through GIO opened then; a second start shows the window, which reads
// its fonts.
TEST(HidrawProgramTest, GioAndTheFontsAreLoadedWhenFirstUsed) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    TrayProgram programs;
    ASSERT_TRUE(programs.HasDisplay()) << "Xvfb did not start";
    TempFolder config;
    programs.AddEnvironment("GSETTINGS_BACKEND=keyfile");
    programs.AddEnvironment("XDG_CONFIG_HOME=" + config.path().string());
    ASSERT_TRUE(programs.MakeProfiles());

    const auto tray = programs.Start("Hide");
    ASSERT_TRUE(PollUntil([&] { return programs.Listening(); }, 30000)) << tray->Output();
    EXPECT_FALSE(Maps(tray->Pid(), "libgio-2.0"));
    EXPECT_FALSE(Maps(tray->Pid(), "fontconfig/"));  // the font database's caches
    EXPECT_FALSE(Maps(tray->Pid(), ".ttf"));

    emulator.Plug();
    ASSERT_TRUE(PollUntil([&] { return OutCount(emulator.Trace()) == 15; }, 30000))
        << tray->Output();
    // The default profile: no acceleration, 550 ms; the speed is the desktop's already.
    constexpr std::string_view keyfile = "glib-2.0/settings/keyfile";
    ASSERT_TRUE(PollUntil(
        [&] {
            const std::string written = config.Read(keyfile);
            return written.find("accel-profile='flat'") != std::string::npos &&
                   written.find("double-click=550") != std::string::npos;
        },
        10000))
        << config.Read(keyfile) << tray->Output();
    EXPECT_TRUE(Maps(tray->Pid(), "libgio-2.0"));
    EXPECT_FALSE(Maps(tray->Pid(), ".ttf"));

    const auto show = programs.Start("");
    EXPECT_EQ(show->WaitForExit(30000), 0) << show->Output();
    EXPECT_TRUE(PollUntil([&] { return Maps(tray->Pid(), ".ttf"); }, 30000)) << tray->Output();

    const auto destroy = programs.Start("Destroy");
    EXPECT_EQ(destroy->WaitForExit(30000), 0) << destroy->Output();
    EXPECT_EQ(tray->WaitForExit(30000), 0) << tray->Output();
}

}  // namespace
}  // namespace vornex::test
