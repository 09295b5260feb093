/*
 * Checks which commands a profile turns into, and in which order, without any device. The planner
 * gets a profile record and the bytes the mouse is assumed to hold, and gives back the button
 * commands, the settings commands, the resulting state and whether the 125 Hz mode is put off.
 * Planned commands are turned into text lines, so that a wrong step, index or byte shows up
 * directly in a failed comparison. The last tests look at the state bytes and at a level outside
 * the range.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "device/DownloadPlan.h"
#include "profiles/KeyCodes.h"

namespace vornex::test {
namespace {

using Lines = std::vector<std::string>;

// "button 2 chunk 1: 51 04 00 00 00 00": the step, its place and the bytes.
std::string Line(const PlannedCommand& planned) {
    // Indexed by the numeric value of the step, so the names have to stay in the order of its
    // enumerators.
    static const char* const kSteps[] = {"button", "chunk", "commit",       "dpi",
                                         "mode",   "level", "deferred mode"};
    std::string line = kSteps[static_cast<int>(planned.step)];
    // A negative index means that the field does not apply to this step. A macro chunk has both of
    // the first two, which gives "chunk 2 chunk 1" for button 2, chunk 1.
    if (planned.button >= 0) line += " " + std::to_string(planned.button);
    if (planned.chunk >= 0) line += " chunk " + std::to_string(planned.chunk);
    if (planned.level >= 0) line += " " + std::to_string(planned.level);
    char bytes[32];
    const auto& a = planned.command.args;
    std::snprintf(bytes, sizeof bytes, ": %02X %02X %02X %02X %02X %02X", planned.command.code,
                  a[0], a[1], a[2], a[3], a[4]);
    return line + bytes;
}

Lines LinesOf(const std::vector<PlannedCommand>& commands) {
    Lines lines;
    for (const PlannedCommand& planned : commands)
        lines.push_back(Line(planned));
    return lines;
}

DeviceState Unknown() {
    DeviceState snapshot;
    // No state expected in these tests has 0xFF in it, so a plan made from this one finds a
    // difference and defers 125 Hz.
    snapshot.fill(0xFF);
    return snapshot;
}

const Lines kDefaultButtons = {
    "button 0: 53 00 FF A5 B5 00", "button 1: 53 01 FF A5 B6 00", "button 2: 53 02 FF A5 B7 00",
    "button 3: 53 03 FF A5 B8 00", "button 4: 53 04 FF A5 B9 00", "button 5: 53 05 00 00 00 00",
    "button 6: 53 06 00 00 00 00",
};

const Lines kDefaultLevels = {
    "dpi 0: B2 00 00 09 00 04", "dpi 1: B2 01 00 04 09 00", "dpi 2: B2 02 00 00 09 01",
    "dpi 3: B2 03 04 00 09 02", "dpi 4: B2 04 09 00 00 05", "dpi 5: B2 05 09 09 00 03",
};

Lines Concat(Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// One row of the table: an edit to a fresh default profile, the state to plan from, and the lines
// and deferral expected for it.
struct PlanCase {
    const char* name;
    std::function<void(ProfileRecord&)> change;
    // The mouse's state before: unknown after a connection, or what the
    // default profile at 125 Hz left.
    bool afterDefaultAt125;
    Lines buttons;
    Lines settings;
    bool deferred;
};

void At125(ProfileRecord& record) {
    record.reportRate = kRate125;
}

TEST(DownloadPlanTest, CommandsInTheOrderTheyGoOut) {
    const PlanCase cases[] = {
        {"default profile on a new connection", [](ProfileRecord&) {}, false, kDefaultButtons,
         Concat(kDefaultLevels, {"mode: 31 04 0C 10 00 00", "level 1: B2 01 00 04 09 00"}), false},
        {"125 Hz on a new connection goes through 250 Hz", At125, false, kDefaultButtons,
         Concat(kDefaultLevels, {"mode: 31 02 0C 10 00 00", "level 1: B2 01 00 04 09 00"}), true},
        {"the same profile at 125 Hz again is not deferred", At125, true, kDefaultButtons,
         Concat(kDefaultLevels, {"mode: 31 01 0C 10 00 00", "level 1: B2 01 00 04 09 00"}), false},
        {"a changed DPI level alone is new to the mouse",
         [](ProfileRecord& record) {
             // The earlier state was left at 125 Hz too, so the level is the one thing that
             // differs, and it alone brings back the step through 250 Hz.
             At125(record);
             record.dpiLevel = 3;
         },
         true, kDefaultButtons,
         Concat(kDefaultLevels, {"mode: 31 02 0C 10 00 00", "level 3: B2 03 04 00 09 02"}), true},
        {"a macro button is sent in chunks and committed",
         [](ProfileRecord& record) {
             ActionRecord& macro = record.buttons[2].action;
             macro.singleKey = kKeyNone;
             ClearEvents(macro.events);
             // Events 0, 2 and 4 are presses, which sets mask bits 0, 2 and 4: 0x15. The first
             // chunk therefore reads offset 00, button 02, count 05, 05 ^ A5 = A0, mask 15. The
             // key codes of A to E start at offset 8, so the fifth one needs a chunk of its own at
             // 0C.
             for (int i = 0; i < 5; ++i) {
                 AppendEvent(macro.events, static_cast<std::uint8_t>(kKeyA + i), i % 2 == 0);
             }
         },
         false,
         {"button 0: 53 00 FF A5 B5 00", "button 1: 53 01 FF A5 B6 00",
          "chunk 2 chunk 0: 51 00 02 05 A0 15", "chunk 2 chunk 1: 51 04 00 00 00 00",
          "chunk 2 chunk 2: 51 08 1F 32 30 21", "chunk 2 chunk 3: 51 0C 13 00 00 00",
          "commit 2: 52 80 00 00 00 00", "button 3: 53 03 FF A5 B8 00",
          "button 4: 53 04 FF A5 B9 00", "button 5: 53 05 00 00 00 00",
          "button 6: 53 06 00 00 00 00"},
         Concat(kDefaultLevels, {"mode: 31 04 0C 10 00 00", "level 1: B2 01 00 04 09 00"}),
         false},
    };
    ProfileRecord defaultAt125 = DefaultProfileRecord(0);
    At125(defaultAt125);
    // Just the state of this plan is used: what the mouse holds after the default profile was sent
    // at 125 Hz.
    const DeviceState leftByDefaultAt125 = PlanDownload(defaultAt125, Unknown()).state;

    for (const PlanCase& c : cases) {
        ProfileRecord record = DefaultProfileRecord(0);
        c.change(record);
        const DownloadPlan plan =
            PlanDownload(record, c.afterDefaultAt125 ? leftByDefaultAt125 : Unknown());
        EXPECT_EQ(LinesOf(plan.buttons), c.buttons) << c.name;
        EXPECT_EQ(LinesOf(plan.settings), c.settings) << c.name;
        EXPECT_EQ(plan.modeDeferred, c.deferred) << c.name;
    }
}

TEST(DownloadPlanTest, StateHoldsWhatTheMouseKeepsOnceEveryCommandWasTaken) {
    ProfileRecord record = DefaultProfileRecord(0);
    record.dpiLevel = 4;
    const DownloadPlan plan = PlanDownload(record, Unknown());
    // Byte 0 is the profile's level, bytes 1 to 24 are the four data bytes of each of the six DPI
    // records, and bytes 25 and 26 are the mode command's bytes after the rate. The rate itself is
    // not kept, which is why the same profile at another rate counts as unchanged.
    const DeviceState expected = {4, 0, 9, 0, 4, 0, 4, 9, 0, 0, 0, 9,    1,   4,
                                  0, 9, 2, 9, 0, 0, 5, 9, 9, 0, 3, 0x0C, 0x10};
    EXPECT_EQ(plan.state, expected);
}

// A download that fails before the DPI records leaves the records of the
// last one in the state, so the next plan still finds a change.
TEST(DownloadPlanTest, StartingStateTakesTheModeBytesAndKeepsTheRecordsLastSent) {
    ProfileRecord record = DefaultProfileRecord(0);
    record.dpiLevel = 2;
    DeviceState previous;
    // A filler that the plan does not produce, so bytes taken over from the previous state can be
    // told from bytes of the plan.
    previous.fill(0x77);
    DeviceState expected = previous;
    expected[0] = 2;
    expected[25] = 0x0C;
    expected[26] = 0x10;
    EXPECT_EQ(StartingState(PlanDownload(record, Unknown()), previous), expected);
}

// A level no page writes: every record still goes out, and the profile's
// record is repeated at the nearest level the mouse has.
TEST(DownloadPlanTest, ProfileLevelPastTheLastIsRepeatedAsTheLast) {
    ProfileRecord record = DefaultProfileRecord(0);
    record.dpiLevel = 9;
    const DownloadPlan plan = PlanDownload(record, Unknown());
    // The state keeps the level as the profile has it, while the command below carries the limited
    // value 5.
    EXPECT_EQ(plan.state[0], 9);
    EXPECT_EQ(Line(plan.settings.back()), "level 5: B2 05 09 09 00 03");
}

}  // namespace
}  // namespace vornex::test
