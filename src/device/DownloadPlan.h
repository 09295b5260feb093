#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "device/CommandChannel.h"
#include "device/DownloadResult.h"
#include "device/ProfileCommands.h"
#include "profiles/ProfileRecord.h"

namespace vornex {

// What a download computed for the mouse: the profile DPI level, the six DPI
// records (red, green, blue, DPI code) and the mode and breathing bytes.
using DeviceState = std::array<std::uint8_t, 27>;

// One command of a download and the part of the download it belongs to.
struct PlannedCommand {
    DeviceCommand command;
    DownloadStep step = DownloadStep::Button;
    int button = -1;  // Button, EventChunk, EventCommit
    int chunk = -1;   // EventChunk, counted from 0
    int level = -1;   // DpiLevel, ProfileDpiLevel
    friend bool operator==(const PlannedCommand&, const PlannedCommand&) = default;
};

inline constexpr std::uint8_t kRate125 = 1;
inline constexpr std::uint8_t kRate250 = 2;

// Every command of one download in the order they go out. Nothing is left
// out when the mouse already holds it: the only thing the mouse's state
// decides is whether a 125 Hz mode command is held back behind 250 Hz.
struct DownloadPlan {
    ModeValues mode;
    // What the mouse holds once every command was taken.
    DeviceState state{};
    // The buttons' commands; the mouse stores them before it takes DPI records.
    std::vector<PlannedCommand> buttons;
    // After a pause: the six DPI records, the mode command and the profile's
    // DPI record once more.
    std::vector<PlannedCommand> settings;
    // The mode command carries 250 Hz and the 125 Hz one follows later.
    bool modeDeferred = false;
};

// The plan for `record` on a mouse whose last download left `snapshot`.
[[nodiscard]] DownloadPlan PlanDownload(const ProfileRecord& record, const DeviceState& snapshot);

// The state as the plan's first command goes out: the profile DPI level and
// the mode and breathing bytes of the plan; the DPI records keep what the
// mouse was last sent until the plan sends its own.
[[nodiscard]] DeviceState StartingState(const DownloadPlan& plan, DeviceState state);

// The state bytes one DPI record command sets: red, green, blue, DPI code at
// the level's place.
void RecordInState(const DeviceCommand& dpiRecord, DeviceState& state);

}  // namespace vornex
