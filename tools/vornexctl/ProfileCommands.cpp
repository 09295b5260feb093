/*
 * Writes default profile records to files, prints a record file as JSON and passes "use" on to
 * RunProfileUse. For printing, ShowProfile fills a ProfileRecord and ProfileJson walks through it,
 * with the Write helpers adding their arrays and objects to whichever JSON object is open at that
 * moment. The order of these calls is therefore the order of the output. Raw codes often stand
 * beside a readable form, because the readable form alone can lose information.
 */
#include "ProfileCommands.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "BusCommands.h"
#include "CommandLine.h"
#include "JsonWriter.h"
#include "platform/file/AtomicFile.h"
#include "profiles/ActionTemplates.h"
#include "profiles/KeyCodes.h"
#include "profiles/ProfileFiles.h"
#include "profiles/StandardColors.h"
#include "profiles/Utf16Field.h"

namespace vornex {

namespace {

int Usage(const char* problem) {
    return UsageError(problem, kProfileUsage);
}

// Command-line text may be any bytes; JSON needs valid UTF-8.
std::string CleanUtf8(std::string_view text) {
    return Utf16ToUtf8(Utf8ToUtf16(text));
}

// Red sits in the lowest byte, so the bytes come out in reverse of the hexadecimal number:
// 0x00123456 becomes "#563412". The top byte is ignored.
std::string ColorText(std::uint32_t color) {
    // Room for '#', six digits and the terminating zero; the 0xFF masks keep each part to two
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                  (color >> 16) & 0xFF);
    return text;
}

// Several codes can give the same rate: 0 and 4 both yield 500. That is why ProfileJson writes the
// raw code as well.
int ReportRateHz(int code) {
    switch (code) {
        case 1:
            return 125;
        case 2:
            return 250;
        case 8:
            return 1000;
        default:
            return 500;  // what the sensitivity page shows for any other code
    }
}

std::string KeyText(int index) {
    static constexpr std::string_view kMouse[] = {"mouse left", "mouse right", "mouse middle",
                                                  "mouse backward", "mouse forward"};
    if (index == kKeyNone) return "none";
    // kMouse must hold one name for each index from kMouseLeft to kMouseForward, in that order,
    // since the difference is used directly as the array position.
    if (index >= kMouseLeft && index <= kMouseForward)
        return std::string(kMouse[index - kMouseLeft]);
    const std::string_view name = KeyName(index);
    // An index without a name stays identifiable by its number; a nameless 200 would read "#200".
    return name.empty() ? "#" + std::to_string(index) : std::string(name);
}

void WriteLevels(JsonWriter& json, const ProfileRecord& record) {
    json.BeginArray("levels");
    for (int n = 0; n < ProfileRecord::kLevelCount; ++n) {
        const DpiLevelEntry& level = record.levels[static_cast<std::size_t>(n)];
        json.BeginObject();
        // Levels count from 1 in the output but from 0 in the record, so levels[0] is printed as
        // level 1.
        json.Int("level", n + 1);
        json.Int("check", level.checkFlag);
        json.Int("step", level.dpiStep);
        json.Int("dpi", DpiOfStep(level.dpiStep));
        json.Int("colorSelector", level.colorSelector.Get());
        // This is the stored custom color whatever the selector holds, whereas "color" below is
        // what LevelColor() derives from the whole entry.
        json.String("customColor", ColorText(level.customColor.Get()));
        json.String("color", ColorText(LevelColor(level)));
        json.EndObject();
    }
    json.EndArray();
}

void WritePointer(JsonWriter& json, const PointerSettings& pointer) {
    json.BeginObject("pointer");
    json.Int("speed", pointer.speed.Get());
    // Written as a number, not as true or false, and so is onePagePerNotch.
    json.Int("enhancePrecision", pointer.enhancePrecision);
    json.Int("doubleClickMs", pointer.doubleClickMs.Get());
    json.Int("wheelLines", pointer.wheelLines.Get());
    json.Int("onePagePerNotch", pointer.onePagePerNotch);
    json.EndObject();
}

// Adds two fields to the caller's open object, so it must run between that object's BeginObject
// and EndObject. Each key goes through KeyText, which gives even an unnamed code a text, and the
// plain index follows it.
void WriteEvents(JsonWriter& json, const EventList& events) {
    json.Int("eventCount", events.count);
    json.BeginArray("events");
    for (int i = 0; i < EventCount(events); ++i) {
        const std::uint8_t code = events.codes[static_cast<std::size_t>(i)];
        json.BeginObject();
        json.String("key", KeyText(code));
        json.Int("index", code);
        json.Bool("press", IsPressEvent(events, i));
        json.EndObject();
    }
    json.EndArray();
}

void WriteButtons(JsonWriter& json, const ProfileRecord& record) {
    json.BeginArray("buttons");
    for (int n = 0; n < ProfileRecord::kButtonCount; ++n) {
        const ActionRecord& action = record.buttons[static_cast<std::size_t>(n)].action;
        json.BeginObject();
        json.String("button", "Btn" + std::to_string(n + 1));
        json.Int("category", CategoryOf(action));
        json.Int("actionCode", action.actionCode);
        // The single key and the event list are both written for every category, so a reader has
        // to consult the category and action code to interpret them.
        json.String("singleKey", KeyText(action.singleKey));
        WriteEvents(json, action.events);
        json.EndObject();
    }
    json.EndArray();
}

std::string ProfileJson(const std::string& file, const ProfileRecord& record) {
    JsonWriter json;
    json.BeginObject();
    json.String("file", CleanUtf8(file));
    json.String("name", Utf16ToUtf8(ProfileName(record)));
    json.String("path", Utf16ToUtf8(GamePath(record)));
    json.Int("reportRate", record.reportRate);
    json.Int("reportRateHz", ReportRateHz(record.reportRate));
    json.Int("dpiLevel", record.dpiLevel);
    json.Int("modeFlag", record.modeFlag);
    json.Int("reserved", record.reserved);
    json.Int("breathing", record.breathing);
    json.Int("breathingSpeed", record.breathingSpeed);
    json.Int("lightLevel", record.lightLevel);
    WriteLevels(json, record);
    WritePointer(json, record.pointer);
    WriteButtons(json, record);
    json.Int("checksum", record.checksum.Get());
    json.EndObject();
    return json.Text();
}

int ShowProfile(std::span<char*> args) {
    if (args.size() != 1) return Usage("profile show takes one FILE");
    const std::filesystem::path path(args[0]);
    ProfileRecord record{};
    const RecordFileStatus read = ReadRecordFile(path, record);
    if (!read) {
        // The reason follows the file name without a colon, as the rest of the same sentence.
        std::fprintf(stderr, "vornexctl: %s %s\n", args[0], read.Reason().c_str());
        return kExitFailed;
    }
    const std::string text = ProfileJson(args[0], record);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return kExitOk;
}

// The whole text must be the number: "3x" stops early and fails, and from_chars accepts neither a
// leading space nor a plus sign. "-1" parses but fails the range test. index may already be
// overwritten when the result is false, as with "7", so callers must not use it then.
bool ParseIndex(std::string_view text, int& index) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    return error == std::errc() && end == text.data() + text.size() && index >= 0 &&
           index < ProfileStore::kProfileCount;
}

int NewProfile(std::span<char*> args) {
    const char* file = nullptr;
    int index = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--index") {
            // The bounds test comes first, so ++i cannot step past the last argument. The
            // increment also consumes the value: in "--index 2 out" the loop continues at "out"
            // and does not take "2" for the file. If the option is repeated, the last value wins.
            if (i + 1 >= args.size() || !ParseIndex(args[++i], index)) {
                return Usage("--index takes a profile index 0..4");
            }
        } else if (!file && !arg.starts_with("--")) {
            // Keeps the original zero-terminated pointer for the messages below. A second plain
            // argument no longer meets the condition and is reported as unexpected, as is any
            // other word starting with "--".
            file = args[i];
        } else {
            // The temporary string lives until the full expression ends, so the pointer stays
            // valid throughout the Usage call.
            return Usage(("unexpected argument '" + std::string(arg) + "'").c_str());
        }
    }
    if (!file) return Usage("profile new needs a FILE");
    // Built only after all arguments are read, so --index may stand before or after FILE.
    ProfileRecord record = DefaultProfileRecord(index);
    if (const Status written = WriteRecordFile(file, record); !written) {
        std::fprintf(stderr, "vornexctl: cannot write %s: %s\n", file, written.Reason().c_str());
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace

int RunProfileCommand(std::span<char*> args) {
    if (args.empty()) return Usage("profile needs a command");
    const std::string_view command = args.front();
    if (command == "new") return NewProfile(args.subspan(1));
    if (command == "show") return ShowProfile(args.subspan(1));
    // The number here runs from 1 to 5, unlike the 0 to 4 of "new --index", so ParseIndex must not
    // be applied to it.
    if (command == "use") return RunProfileUse(args.subspan(1));
    return Usage(("unknown profile command '" + std::string(command) + "'").c_str());
}

}  // namespace vornex
