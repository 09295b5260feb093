/*
 * Prints a macro library file as JSON and writes empty library files. RunMacroCommand picks the
 * handler by the first word and hands it the remaining arguments; the handler's return value
 * becomes the exit code. ShowLibrary reads the file completely before LibraryJson builds the text
 * in memory, so a file that fails to read leaves stdout empty and its reason goes to stderr.
 */
#include "MacroCommands.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "CommandLine.h"
#include "JsonWriter.h"
#include "macros/MacroLibraryFile.h"
#include "macros/MacroRecord.h"
#include "macros/SequenceEntry.h"
#include "profiles/ActionTemplates.h"
#include "profiles/Utf16Field.h"

namespace vornex {

namespace {

int Usage(const std::string& problem) {
    return UsageError(problem, kMacroUsage);
}

// Off leaves the switch and shares the last return with any value outside the enumerators, so the
// result is never empty. Without a default label a compiler can warn when a new mode is not
// handled.
std::string_view DelayModeText(DelayMode mode) {
    switch (mode) {
        case DelayMode::On:
            return "on";
        case DelayMode::Fixed:
            return "fixed";
        case DelayMode::Off:
            break;
    }
    return "off";
}

std::string_view RepeatModeText(RepeatMode mode) {
    switch (mode) {
        case RepeatMode::ByCount:
            return "count";
        case RepeatMode::UntilPressedAgain:
            return "untilPressedAgain";
        case RepeatMode::UntilReleased:
            return "untilReleased";
        case RepeatMode::None:
            break;
    }
    return "none";
}

// Every stored event, also those the macro editor would drop; those have no key name.
void WriteMacroEvents(JsonWriter& json, const EventList& events) {
    // The stored count is written unchanged, while the loop takes its bound from EventCount(), so
    // readers should rely on the array's length.
    json.Int("eventCount", events.count);
    json.BeginArray("events");
    for (int i = 0; i < EventCount(events); ++i) {
        const int code = events.codes[static_cast<std::size_t>(i)];
        const bool press = IsPressEvent(events, i);
        const auto entry = SequenceEntryOf(code, press);
        json.BeginObject();
        json.String("key", entry ? entry->caption : std::string_view());
        json.Int("code", code);
        json.Bool("press", press);
        json.EndObject();
    }
    json.EndArray();
}

// Opens its object without a key, so it must be called while an array is open. The events are
// written before the object is closed, which makes them fields of this macro. The repeat count and
// fixed delay appear whatever the modes say.
void WriteMacro(JsonWriter& json, const ButtonAssignment& macro) {
    json.BeginObject();
    json.String("name", Utf16ToUtf8(MacroName(macro)));
    json.Int("repeatCount", macro.repeatCount);
    json.String("repeatMode", RepeatModeText(RepeatModeOf(macro)));
    json.String("delayMode", DelayModeText(DelayModeOf(macro)));
    json.Int("fixedDelay", macro.fixedDelay.Get());
    json.Int("category", CategoryOf(macro.action));
    json.Int("actionCode", macro.action.actionCode);
    WriteMacroEvents(json, macro.action.events);
    json.EndObject();
}

std::string LibraryJson(const std::string& file, const MacroLibrary& library) {
    JsonWriter json;
    json.BeginObject();
    // The round trip through UTF-16 turns arbitrary command-line bytes into the valid UTF-8 that
    // JsonWriter requires.
    json.String("file", Utf16ToUtf8(Utf8ToUtf16(file)));
    json.Int("count", library.Count());
    json.BeginArray("macros");
    for (int i = 0; i < library.Count(); ++i)
        WriteMacro(json, library.Slot(i));
    json.EndArray();
    // Printed from the library's image; nothing is recalculated here.
    json.Int("checksum", library.Image().checksum.Get());
    json.EndObject();
    return json.Text();
}

int ShowLibrary(std::span<char*> args) {
    if (args.size() != 1) return Usage("macro show takes one FILE");
    MacroLibrary library;
    const LibraryCheck check = ReadMacroLibraryFile(args[0], library);
    if (!check) {
        std::fprintf(stderr, "vornexctl: %s: %s\n", args[0], check.Reason().c_str());
        return kExitFailed;
    }
    const std::string text = LibraryJson(args[0], library);
    // The text already ends with a line end, so it is written by length with nothing added.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return kExitOk;
}

int NewLibrary(std::span<char*> args) {
    if (args.size() != 1) return Usage("macro new takes one FILE");
    MacroLibrary empty;
    if (const Status written = WriteMacroLibraryFile(args[0], empty); !written) {
        std::fprintf(stderr, "vornexctl: cannot write %s: %s\n", args[0], written.Reason().c_str());
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace

int RunMacroCommand(std::span<char*> args) {
    if (args.empty()) return Usage("macro needs a command");
    const std::string_view command = args.front();
    // subspan(1) is valid because an empty list was turned away above. For "macro show" alone it
    // yields an empty span, which the handler's own count check rejects.
    if (command == "new") return NewLibrary(args.subspan(1));
    if (command == "show") return ShowLibrary(args.subspan(1));
    return Usage("unknown macro command '" + std::string(command) + "'");
}

}  // namespace vornex
