// Assignments made with the keyboard alone: xdotool types every key, and the
// accessibility client only watches where the focus is and reads what the
// windows say.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AccessibilityFixture.h"

namespace vornex {
namespace {

using test::AccessibilityTest;
using test::Find;
using test::HasState;
using test::kMainTitle;
using test::Line;
using test::OpenFromAssignmentMenu;
using test::ReadFile;

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The function a Buttons page element shows, as a screen reader reads it after the name.
std::string LabelOf(const std::vector<Line>& lines, int button) {
    const Line* line = Find(lines, "Mouse button " + std::to_string(button), "push button");
    return line ? line->description : "(no element)";
}

// The "out" reports written after the first `skip` characters of the trace.
std::vector<std::string> ReportsAfter(const std::string& trace, std::size_t skip) {
    std::vector<std::string> out;
    std::istringstream in(trace.substr(std::min(skip, trace.size())));
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("out ")) out.push_back(line);
    return out;
}

bool HoldsInOrder(const std::vector<std::string>& reports, const std::vector<std::string>& run) {
    return std::search(reports.begin(), reports.end(), run.begin(), run.end()) != reports.end();
}

using AccessibilityKeysTest = AccessibilityTest;

// Down, Space and Enter all open a menu button's menu; a keyboard user then
// starts on its first item, as a screen reader announces it.
TEST_F(AccessibilityKeysTest, AMenuOpenedWithTheKeyboardStartsOnItsFirstItem) {
    for (const char* opener : {"Down", "space", "Return"}) {
        const auto probe = desktop.Probe({"activate", "tabto", "Mouse button 2", "key", opener,
                                          "menu", "focused", "key", "Escape"});
        ASSERT_EQ(probe.exitCode, 0) << opener << ": " << probe.out;
        EXPECT_EQ(probe.out, "menu item\tMacro\t\n") << opener;
    }
}

TEST_F(AccessibilityKeysTest, EscapeInTheHotKeyDialogCancelsIt) {
    const auto profile = desktop.ProgramFolder() / "config" / "Default1.pro";
    const std::string label = LabelOf(Dump(), 2);
    const std::string trace = desktop.TraceText();
    const std::string stored = ReadFile(profile);
    ASSERT_FALSE(stored.empty());

    // The key box has the focus as the dialog opens; Escape there is no hot key.
    const auto probe = desktop.Probe(Joined(OpenFromAssignmentMenu(2, {"Hot key"}),
                                            {"focused", "key", "Escape", "gone", "focused"}));
    ASSERT_EQ(probe.exitCode, 0) << probe.out;
    EXPECT_TRUE(probe.out.ends_with("push button\tMouse button 2\t" + label + "\n"))
        << "the focus goes back to the button: " << probe.out;
    EXPECT_EQ(LabelOf(Dump(), 2), label);
    EXPECT_EQ(ReportsAfter(desktop.TraceText(), trace.size()), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(profile), stored);
}

// The key that started the recording, pressed on the Record element again,
// stops it and is no part of the macro.
constexpr char kStopRecording[] = "space";

TEST_F(AccessibilityKeysTest, AMacroIsRecordedNamedAndAssignedWithKeysAlone) {
    // A macro needs a name before it records.
    Run({"activate", "key",   "ctrl+Tab", "key",  "ctrl+Tab", "tabto",  "New",
         "key",      "space", "type",     "Keys", "key",      "Return", "tabto",
         "Record",   "key",   "space",    "type", "abc",      "key",    kStopRecording});
    const std::vector<Line> recorded = Dump();
    const Line* record = Find(recorded, "Record", "check box");
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(HasState(*record, "checked")) << "still recording after " << kStopRecording;
    std::vector<std::string> rows;  // the list's items follow it
    auto row = std::find_if(recorded.begin(), recorded.end(),
                            [](const Line& line) { return line.name == "Key sequence"; });
    if (row != recorded.end())
        for (++row; row != recorded.end() && row->role == "list item"; ++row)
            rows.push_back(row->name);
    EXPECT_EQ(rows, (std::vector<std::string>{"A", "A", "B", "B", "C", "C"}));

    Run({"tabto", "Save", "key", "space"});
    const auto library = desktop.ProgramFolder() / "config" / "macro.ted";
    const std::string name("K\0e\0y\0s\0", 8);  // as the library stores it
    EXPECT_TRUE(
        test::PollUntil([&] { return ReadFile(library).find(name) != std::string::npos; }, 5000))
        << library;

    const std::size_t before = desktop.TraceText().size();
    Run(Joined(Joined({"key", "ctrl+shift+Tab", "key", "ctrl+shift+Tab"},
                      OpenFromAssignmentMenu(2, {"Macro", "Select"})),
               {"tabto", "Macro", "key", "Down", "menu", "menuto", "Keys", "key", "Return", "key",
                "Return", "gone", "tabto", "Apply", "key", "Return"}));
    // Button 2 (slot 1): six events, presses at 0, 2 and 4, then the key
    // positions of A, B and C, each down and up; the last chunk zero-filled.
    const std::vector<std::string> stream = {"out 05 51 00 01 06 A3 15", "out 05 51 04 00 00 00 00",
                                             "out 05 51 08 1F 1F 32 32", "out 05 51 0C 30 30 00 00",
                                             "out 05 52 80 00 00 00 00"};
    EXPECT_TRUE(test::PollUntil(
        [&] { return HoldsInOrder(ReportsAfter(desktop.TraceText(), before), stream); }, 10000))
        << desktop.TraceText().substr(before);
    EXPECT_EQ(LabelOf(Dump(), 2), "Keys");
}

}  // namespace
}  // namespace vornex
