// The demo driven as a screen reader user drives it: its window read through
// the accessibility bus by a real client, and acted on through it.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "AccessibilityFixture.h"
#include "profiles/ProfileFiles.h"
#include "profiles/ProfileRecord.h"

namespace vornex {
namespace {

using test::AccessibilityTest;
using test::HasState;
using test::Line;

// One row of a table for ExpectLines. The two state fields are dereferenced to test for "", so a
// field with nothing to check must hold "" and not null.
struct Expected {
    const char* name;
    const char* role;
    const char* state;   // one state it must have, "" for none to check
    const char* absent;  // one state it must not have
};

// Looks each row up by its exact name and then checks role and states. It returns void because the
// ASSERT inside it needs that; a missing element ends this call, leaving later rows unchecked,
// while the calling test runs on.
void ExpectLines(const std::vector<Line>& lines, std::span<const Expected> table) {
    for (const Expected& e : table) {
        const Line* line = nullptr;
        for (const Line& candidate : lines)
            if (candidate.name == e.name) {
                // The first line in dump order wins, so when two elements share a name only the
                // earlier one is checked.
                line = &candidate;
                break;
            }
        ASSERT_NE(line, nullptr) << e.name;
        EXPECT_EQ(line->role, e.role) << e.name;
        if (*e.state) {
            EXPECT_TRUE(HasState(*line, e.state)) << e.name << ": " << line->states;
        }
        if (*e.absent) {
            EXPECT_FALSE(HasState(*line, e.absent)) << e.name << ": " << line->states;
        }
    }
}

TEST_F(AccessibilityTest, TheClientReadsTheMainWindowAndTheSensitivityPage) {
    // Profile 1 must be checked and Profile 3 must not be, which pins the starting profile as well
    // as the names and roles.
    const Expected frame[] = {
        {"Profile 1", "radio button", "checked", ""},
        {"Profile 3", "radio button", "focusable", "checked"},
        {"Buttons", "page tab", "selected", ""},
        {"Sensitivity", "page tab", "enabled", "selected"},
        {"Reset", "push button", "enabled", ""},
        {"OK", "push button", "focusable", ""},
        {"Apply", "push button", "focusable", ""},
        {"Cancel", "push button", "focusable", ""},
        {"Close", "push button", "enabled", ""},
        {"Software version", "label", "", "focusable"},
        {"Battery", "progress bar", "", "focusable"},
    };
    ExpectLines(Dump(), frame);

    // The tab had to be unselected in the table above, so finding it selected below shows that the
    // press changed the page.
    Run({"press", "Sensitivity"});
    const Expected page[] = {
        {"Sensitivity", "page tab", "selected", ""},
        {"Level 1 on", "check box", "focusable", ""},
        {"Level 2 DPI", "radio button", "focusable", ""},
        {"Level 2 DPI setting", "slider", "focusable", ""},
        {"Report rate 125 Hz", "radio button", "focusable", ""},
        {"Report rate 1000 Hz", "radio button", "focusable", ""},
        {"Enhance pointer precision", "check box", "", ""},
        {"Pointer speed", "slider", "", ""},
        {"Wheel scrolls one page", "radio button", "", ""},
    };
    ExpectLines(Dump(), page);
}

TEST_F(AccessibilityTest, ActionsAndValuesReachTheMouseAndTheProfileFiles) {
    const int level = 3;
    // Picks a step that differs from the profile's default, 3 if the default is 2 and otherwise 2,
    // so finding it stored proves that the slider was moved.
    const int step = DefaultProfileRecord(2).levels[level].dpiStep == 2 ? 3 : 2;
    // Levels are indexed from zero but named from one: level 3 is "Level 4 DPI setting".
    const std::string slider = "Level " + std::to_string(level + 1) + " DPI setting";
    Run({"press", "Profile 3", "press", "Sensitivity", "press", "Report rate 1000 Hz", "set",
         slider, std::to_string(step)});
    const auto read = desktop.Probe({"value", slider});
    EXPECT_EQ(read.out, std::to_string(step) + "\n");
    EXPECT_EQ(desktop.TraceText().find("out 05 31 08"), std::string::npos);  // nothing sent yet

    Run({"press", "Apply"});
    EXPECT_TRUE(test::PollUntil(
        [&] { return desktop.TraceText().find("out 05 31 08") != std::string::npos; }, 10000))
        << desktop.TraceText();
    // The lambda fills this record by reference. The poll is an ASSERT because the fields compared
    // below mean nothing until a read has succeeded.
    ProfileRecord stored{};
    ASSERT_TRUE(test::PollUntil(
        [&] {
            return ReadRecordFile(desktop.ProgramFolder() / "config" / "Default3.pro", stored).Ok();
        },
        5000));
    EXPECT_EQ(stored.levels[level].dpiStep, step);
    // The record holds 1000 Hz as 8, the same value that follows 05 31 in the report awaited
    // above.
    EXPECT_EQ(stored.reportRate, 8);
    const std::vector<Line> after = Dump();
    // Find returns a pointer to a line of the dump, so the dump is kept in a named vector that
    // outlives it.
    const Line* profile = Find(after, "Profile 3");
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(HasState(*profile, "checked")) << profile->role << " " << profile->states;
}

// Keys from xdotool only; the client merely watches where the focus is.
TEST_F(AccessibilityTest, AProfileAndARateAreChosenAndAppliedWithKeysAlone) {
    // The window is activated first because xdotool's keys go to whichever window has the focus.
    Run({"activate", "tabto", "Profile 3", "key", "space", "key", "ctrl+Tab", "tabto",
         "Report rate 1000 Hz", "key", "space"});
    EXPECT_EQ(desktop.TraceText().find("out 05 31 08"), std::string::npos);  // nothing sent yet
    Run({"tabto", "Apply", "key", "Return"});
    EXPECT_TRUE(test::PollUntil(
        [&] { return desktop.TraceText().find("out 05 31 08") != std::string::npos; }, 10000))
        << desktop.TraceText();
    const std::vector<Line> after = Dump();
    for (const char* name : {"Profile 3", "Sensitivity", "Report rate 1000 Hz"}) {
        const Line* line = Find(after, name);
        ASSERT_NE(line, nullptr) << name;
        // A page tab reports "selected" where radio buttons report "checked". Wrapping the literal
        // in std::string compares the text, not the pointers.
        EXPECT_TRUE(HasState(*line, name == std::string("Sensitivity") ? "selected" : "checked"))
            << name << ": " << line->states;
    }
    // The stored index counts from zero, so Profile 3 is saved as 2.
    EXPECT_NE(ReadConfig().find("CurrentProfile=2"), std::string::npos) << ReadConfig();
}

}  // namespace
}  // namespace vornex
