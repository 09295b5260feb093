/*
 * Builds the one-line text for a failed command from its place in the download, its command byte
 * and the reason. The step decides which of the button, chunk and level numbers are read, so
 * unused ones may stay at -1.
 */
#include "device/DownloadResult.h"

#include <cstdio>

namespace vornex {
namespace {

std::string Position(const FailedCommand& failed) {
    const std::string button = std::to_string(failed.button);
    switch (failed.step) {
        case DownloadStep::Button:
            return "button " + button;
        case DownloadStep::EventChunk:
            return "event chunk " + std::to_string(failed.chunk) + " of button " + button;
        case DownloadStep::EventCommit:
            return "event commit of button " + button;
        case DownloadStep::DpiLevel:
            return "DPI level " + std::to_string(failed.level);
        case DownloadStep::Mode:
            return "mode";
        case DownloadStep::ProfileDpiLevel:
            return "profile DPI level " + std::to_string(failed.level);
        case DownloadStep::DeferredMode:
            return "deferred 125 Hz mode";
    }
    // Reached only by a value outside the enumeration. Having no default case lets the compiler
    // warn when a new step is not handled.
    return "command";
}

}  // namespace

std::string Describe(const FailedCommand& failed) {
    char code[16];
    const std::uint8_t byte = failed.command.code;
    // Printable ASCII is shown as a character too: 0x53 gives "'S' 53", while 0xB2 gives just
    // "B2".
    const bool printable = byte >= 0x20 && byte < 0x7F;
    if (printable) {
        std::snprintf(code, sizeof code, "'%c' %02X", byte, byte);
    } else {
        std::snprintf(code, sizeof code, "%02X", byte);
    }
    return Position(failed) + " (" + code + "): " + ReasonOf(failed.failure);
}

}  // namespace vornex
