#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "device/CommandChannel.h"

namespace vornex {

// The part of a download a command belongs to.
enum class DownloadStep {
    Button,           // 'S' of button `button`
    EventChunk,       // 'Q' number `chunk` of button `button`'s event stream
    EventCommit,      // 'R' of button `button`
    DpiLevel,         // 0xB2 of level `level`
    Mode,             // '1', the report rate of this download or its 250 Hz step
    ProfileDpiLevel,  // 0xB2 of the profile's level `level`, sent once more at the end
    DeferredMode,     // '1' with 125 Hz, held back after the download
};

// Which command of a download failed, and why.
struct FailedCommand {
    DownloadStep step = DownloadStep::Button;
    int button = -1;  // Button, EventChunk, EventCommit
    int chunk = -1;   // EventChunk, counted from 0
    int level = -1;   // DpiLevel, ProfileDpiLevel
    DeviceCommand command;
    CommandFailure failure;
};

// What became of one download. The profile files and the pointer settings are
// settled before the first command, so they hold whether or not the mouse answered.
struct DownloadResult {
    // The profile (0..4) the download wrote; -1 before it started.
    int profile = -1;
    // Empty when the mouse took every command sent so far.
    std::optional<FailedCommand> failed;
    bool profilesSaved = false;
    // The system's reason when the profile files could not all be written.
    std::string saveError;
    // A 125 Hz mode command is still held back; it can still fail.
    bool deferredModePending = false;

    [[nodiscard]] bool Succeeded() const { return !failed.has_value(); }
};

// "button 3 ('S' 53): no echo from the mouse", "event chunk 2 of button 1 ('Q' 51): ..."
[[nodiscard]] std::string Describe(const FailedCommand& failed);

}  // namespace vornex
