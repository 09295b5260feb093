#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "support/XServer.h"

namespace vornex::test {

// The Windows programs under Wine, reaching the emulated receiver through
// Wine's own HID stack (winebus on hidraw and udev). One Wine prefix serves
// the whole test binary; each session starts the prefix's services afresh,
// so they run under the current test bed, and ends them when it goes. The
// programs run from a program folder of the session's own, on an X server
// of its own.
class WineSession {
  public:
    WineSession();
    ~WineSession();
    WineSession(const WineSession&) = delete;
    WineSession& operator=(const WineSession&) = delete;

    // Why the Windows programs cannot run here (no Windows build, no Wine,
    // no X server); empty when they can.
    [[nodiscard]] const std::string& Unavailable() const { return unavailable_; }
    [[nodiscard]] const std::filesystem::path& ProgramFolder() const { return program_.path(); }
    // The Windows build's folder of test programs (their build folders under tests/).
    [[nodiscard]] static std::filesystem::path WindowsTestFolder();

    struct Run {
        int exitCode = -1;  // -1: still running at the time-out
        std::string output;
    };
    // Runs `program` (vornexctl.exe, vornex.exe) of the program folder to its end.
    Run RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                   int timeoutMs = 60000);
    std::unique_ptr<ChildProcess> Start(const std::string& program,
                                        const std::vector<std::string>& arguments);
    // Copies a Windows program of the build (a test's helper) into the program folder.
    void AddProgram(const std::filesystem::path& program);
    // Focuses the window titled `title` and types `keys` (xdotool's key names) into it.
    bool TypeInto(const std::string& title, const std::vector<std::string>& keys);
    // Whether a mapped window of the X server carries exactly `title`.
    [[nodiscard]] bool WindowShown(const std::string& title);
    // `reg query` of one value: its data as Wine prints it, empty when absent.
    std::string RegistryValue(const std::string& key, const std::string& value);

  private:
    [[nodiscard]] std::vector<std::string> Environment() const;
    Run RunWine(const std::vector<std::string>& arguments, int timeoutMs);
    std::unique_ptr<ChildProcess> StartWine(const std::vector<std::string>& arguments);
    void EndServices() const;

    std::string unavailable_;
    std::filesystem::path prefix_;
    TempFolder program_;
    TempFolder logs_;
    std::unique_ptr<XServer> server_;
    int started_ = 0;
};

}  // namespace vornex::test
