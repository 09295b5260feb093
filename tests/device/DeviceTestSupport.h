#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/Settings.h"
#include "device/DeviceLink.h"
#include "platform/hid/HidController.h"
#include "platform/pointer/MemoryPointerBackend.h"
#include "profiles/ProfileFiles.h"
#include "profiles/ProfileStore.h"
#include "sim/SimHidBackend.h"
#include "sim/SimReceiver.h"
#include "support/TempFolder.h"

namespace vornex::test {

inline constexpr std::uint16_t kVid = 0x2F68;
inline constexpr std::uint16_t kPid = 0x0A05;

// Runs the event loop until `done` holds or `timeoutMs` passes.
bool RunUntil(const std::function<bool()>& done, int timeoutMs);
// Runs the event loop for `ms` milliseconds.
void RunFor(int ms);

// A device described by raw report descriptor bytes, as a backend would list it.
HidDevice DeviceFromDescriptor(std::vector<std::uint8_t> descriptor, std::uint16_t vid = kVid,
                               std::uint16_t pid = kPid);

// The "out" lines of a trace, without the "out " prefix.
std::vector<std::string> OutLines(const std::vector<std::string>& trace);

// A program folder, the five profiles, the simulated receiver behind a
// controller, the in-memory pointer settings and the device link.
class LinkFixture {
  public:
    LinkFixture();
    ~LinkFixture();

    // Plugs the receiver in and lets the arrival run (download included).
    void PlugAndArrive();
    // Takes the receiver without the arrival's download, as vornexctl does.
    void PlugAndCheckOut();

    TempFolder folder;
    SettingsFiles settings;
    ProfileFiles files;
    ProfileStore store;
    MemoryPointerBackend pointer;
    SimReceiver receiver{kVid, kPid, 0x0123};
    std::unique_ptr<HidController> controller;
    std::unique_ptr<DeviceLink> link;
    std::vector<bool> uiEnabledCalls;
    int indicatorUpdates = 0;
    int windowCloses = 0;
    std::vector<std::pair<bool, bool>> windowShows;
};

}  // namespace vornex::test
