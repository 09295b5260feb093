#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AppCore.h"
#include "core/SimulatedSetup.h"
#include "platform/hid/HidController.h"
#include "platform/pointer/MemoryPointerBackend.h"
#include "sim/SimHidBackend.h"
#include "support/CoreDownload.h"
#include "support/TempFolder.h"

namespace vornex::test {

inline constexpr std::uint16_t kVid = 0x2F68;
inline constexpr std::uint16_t kPid = 0x0A05;

// The default profile as the mouse receives it, without "out ": five mouse
// buttons as single keys, the two DPI buttons built in, six levels, breathing
// at 500 Hz, and the profile's level 1 again.
extern const std::vector<std::string> kDefaultProfileReports;

// Runs the event loop until `done` holds or `timeoutMs` passes.
bool RunUntil(const std::function<bool()>& done, int timeoutMs);
// Runs the event loop for `ms` milliseconds.
void RunFor(int ms);

// A device described by raw report descriptor bytes, as a backend would list it.
HidDevice DeviceFromDescriptor(std::vector<std::uint8_t> descriptor, std::uint16_t vid = kVid,
                               std::uint16_t pid = kPid);

// The "out" lines of a trace, without the "out " prefix.
std::vector<std::string> OutLines(const std::vector<std::string>& trace);

// A program folder and the core on the simulated receiver, with the parts
// the tests reach by name. The core's signals are counted as the shell would
// see them.
class LinkFixture {
  public:
    LinkFixture();
    ~LinkFixture();

    // Plugs the receiver in and lets the arrival run (download included),
    // with the draft committed first.
    void PlugAndArrive();
    // Runs the event loop until the arrival's download has ended.
    bool WaitForArrival();
    // Commits the draft and downloads as Apply (or, without makeActive, as an
    // arrival) does, until the download ended.
    DownloadResult Download(bool makeActive = true);
    // The selected profile as the test changes it by hand; the next download commits it.
    ProfileRecord& Draft() { return draft.Selected(); }
    // Takes the receiver without the arrival's download, as vornexctl does.
    void PlugAndCheckOut();

    TempFolder folder;
    std::unique_ptr<SimulatedSetup> setup;
    AppCore& core;
    SettingsFiles& settings;
    ProfileFiles& files;
    const ProfileStore& store;
    ProfileDraft draft;
    MemoryPointerBackend& pointer;
    SimReceiver& receiver;
    HidController* controller;
    DeviceLink* link;
    // busyChanged as the interface lock: false while busy.
    std::vector<bool> uiEnabledCalls;
    int indicatorUpdates = 0;
    int windowCloses = 0;
    // receiverConnected as the window's show request: (first connection, reload).
    std::vector<std::pair<bool, bool>> windowShows;
};

// Sends one command and runs the event loop until it ended.
CommandStatus SendAndWait(CommandChannel& channel, const DeviceCommand& command);

// Ends the wait of the `n`th command written from now on as a time-out
// would, without waiting the 3000 ms.
void TimeOutCommand(LinkFixture& f, int n);

}  // namespace vornex::test
