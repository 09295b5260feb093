/*
 * Turns a profile into the full, ordered command list of one download and the state the mouse will
 * hold afterwards. Button commands go into one list; the DPI records, the mode command and the
 * repeated profile level go into the other. The state is built alongside and compared with the
 * last download's snapshot to decide whether 125 Hz must wait. Nothing is sent from here.
 */
#include "device/DownloadPlan.h"

#include <algorithm>

namespace vornex {
namespace {

// Layout of DeviceState: byte 0 is the level, bytes 1 to 24 are six records of four bytes, and
// bytes 25 and 26 close it.
constexpr std::size_t kStateDpiLevel = 0;
constexpr std::size_t kStateFirstRecord = 1;
constexpr std::size_t kStateRecordBytes = 4;
constexpr std::size_t kStateModeByte = 25;
constexpr std::size_t kStateBreathingByte = 26;

void PlanButton(const ActionRecord& record, int button, std::vector<PlannedCommand>& out) {
    // Counts the chunks of this button alone, so a failure can name the chunk within its button.
    int chunk = 0;
    for (const DeviceCommand& command : ButtonCommands(record, button)) {
        PlannedCommand planned{command, DownloadStep::Button, button};
        if (command.code == command::kEventChunk) {
            planned.step = DownloadStep::EventChunk;
            planned.chunk = chunk++;
        } else if (command.code == command::kCommit) {
            planned.step = DownloadStep::EventCommit;
        }
        out.push_back(planned);
    }
}

PlannedCommand PlanDpiRecord(const ProfileRecord& record, int level, DownloadStep step) {
    PlannedCommand planned{DpiRecordCommand(level, DpiRecord(record, level)), step};
    planned.level = level;
    return planned;
}

}  // namespace

// The first argument picks the place and the other four are copied there: level 2 fills bytes 9 to
// 12. The level must be 0 to 5, or the copy would run into the mode bytes and past the end.
void RecordInState(const DeviceCommand& dpiRecord, DeviceState& state) {
    const auto level = static_cast<std::size_t>(dpiRecord.args[0]);
    std::copy(dpiRecord.args.begin() + 1, dpiRecord.args.end(),
              state.begin() + kStateFirstRecord + kStateRecordBytes * level);
}

DeviceState StartingState(const DownloadPlan& plan, DeviceState state) {
    for (const std::size_t byte : {kStateDpiLevel, kStateModeByte, kStateBreathingByte}) {
        state[byte] = plan.state[byte];
    }
    return state;
}

DownloadPlan PlanDownload(const ProfileRecord& record, const DeviceState& snapshot) {
    DownloadPlan plan;
    plan.mode = ComputeModeValues(record);
    plan.state[kStateDpiLevel] = record.dpiLevel;
    plan.state[kStateModeByte] = plan.mode.modeByte;
    plan.state[kStateBreathingByte] = plan.mode.breathingByte;

    for (int button = 0; button < ProfileRecord::kButtonCount; ++button) {
        PlanButton(record.buttons[static_cast<std::size_t>(button)].action, button, plan.buttons);
    }
    for (int level = 0; level < ProfileRecord::kLevelCount; ++level) {
        plan.settings.push_back(PlanDpiRecord(record, level, DownloadStep::DpiLevel));
        // All six records must be in the state before it is compared with the snapshot below, or a
        // changed colour or DPI step would go unnoticed.
        RecordInState(plan.settings.back().command, plan.state);
    }

    // A switch to 125 Hz goes through 250 Hz first whenever the mouse is to
    // take anything new.
    plan.modeDeferred = plan.mode.reportRate == kRate125 && plan.state != snapshot;
    // Only the command gets the substitute rate; plan.mode keeps 125 Hz for the command that
    // follows later.
    const std::uint8_t rate = plan.modeDeferred ? kRate250 : plan.mode.reportRate;
    plan.settings.push_back({ModeCommand(rate, plan.mode), DownloadStep::Mode});
    // The resent record needs an existing level, so a stored level of 7 resends level 5. The state
    // byte above keeps the 7.
    const int profileLevel = std::clamp<int>(record.dpiLevel, 0, ProfileRecord::kLevelCount - 1);
    plan.settings.push_back(PlanDpiRecord(record, profileLevel, DownloadStep::ProfileDpiLevel));
    return plan;
}

}  // namespace vornex
