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
using test::Joined;
using test::LabelOf;
using test::Line;
using test::OpenFromAssignmentMenu;
using test::ReadFile;

// The rows of the Key sequence list, which its items follow in the dump.
std::vector<std::string> RowsOf(const std::vector<Line>& lines) {
    std::vector<std::string> rows;
    auto row = std::find_if(lines.begin(), lines.end(),
                            [](const Line& line) { return line.name == "Key sequence"; });
    if (row != lines.end())
        for (++row; row != lines.end() && row->role == "list item"; ++row)
            rows.push_back(row->name);
    return rows;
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

struct MenuCase {
    std::string label;
    std::vector<std::string> open;
    std::string element;  // a menu button
    std::string first;    // its menu's first item
};

void PrintTo(const MenuCase& menu, std::ostream* out) {
    *out << menu.label;
}

class KeyboardMenuTest : public AccessibilityTest,
                         public ::testing::WithParamInterface<MenuCase> {};

// Down, Space and Enter all open a menu button's menu; a keyboard user then
// starts on its first item, as a screen reader announces it.
TEST_P(KeyboardMenuTest, AMenuOpenedWithTheKeyboardStartsOnItsFirstItem) {
    const MenuCase& menu = GetParam();
    std::vector<std::string> commands = menu.open;
    for (const char* opener : {"Down", "space", "Return"})
        commands = Joined(
            commands, {"tabto", menu.element, "key", opener, "menu", "focused", "key", "Escape"});
    const auto probe = desktop.Probe(commands);
    ASSERT_EQ(probe.exitCode, 0) << probe.out;
    const std::string item = "menu item\t" + menu.first + "\t\n";
    EXPECT_EQ(probe.out, item + item + item) << "after Down, Space and Enter";
}

INSTANTIATE_TEST_SUITE_P(
    Accessibility, KeyboardMenuTest,
    ::testing::Values(MenuCase{"ButtonsPage", {"activate"}, "Mouse button 2", "Macro"},
                      MenuCase{"FireClickDialog", OpenFromAssignmentMenu(2, {"Mouse click"}),
                               "Button", "LB"}),
    [](const auto& info) { return info.param.label; });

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

// A recording started from the keyboard ends at Escape, which is no row, nor
// is the release of the Space that started it.
constexpr char kStopRecording[] = "Escape";

TEST_F(AccessibilityKeysTest, AMacroIsRecordedNamedAndAssignedWithKeysAlone) {
    // A macro needs a name before it records.
    Run({"activate", "key",   "ctrl+Tab", "key",  "ctrl+Tab", "tabto",  "New",
         "key",      "space", "type",     "Keys", "key",      "Return", "tabto",
         "Record",   "key",   "space",    "type", "abc",      "key",    kStopRecording});
    const std::vector<Line> recorded = Dump();
    const Line* record = Find(recorded, "Record", "check box");
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(HasState(*record, "checked")) << "still recording after " << kStopRecording;
    EXPECT_EQ(RowsOf(recorded), (std::vector<std::string>{"A key down", "A key up", "B key down",
                                                          "B key up", "C key down", "C key up"}));

    Run({"tabto", "Save", "key", "space"});
    const auto library = desktop.ProgramFolder() / "config" / "macro.ted";
    const std::string name("K\0e\0y\0s\0", 8);  // as the library stores it
    EXPECT_TRUE(
        test::PollUntil([&] { return ReadFile(library).find(name) != std::string::npos; }, 5000))
        << library;

    const std::size_t before = desktop.TraceText().size();
    // The dialog opens on its first element, the menu of macros, so Down opens it.
    const auto assign = desktop.Probe(
        Joined(Joined({"key", "ctrl+shift+Tab", "key", "ctrl+shift+Tab"},
                      OpenFromAssignmentMenu(2, {"Macro", "Select"})),
               {"focused", "key", "Down", "menu", "menuto", "Keys", "key", "Return", "tabto", "OK",
                "key", "Return", "gone", "tabto", "Apply", "key", "Return"}));
    ASSERT_EQ(assign.exitCode, 0) << assign.out;
    EXPECT_TRUE(assign.out.starts_with("push button\tMacro\t")) << "where the dialog opened";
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

// The pointer starts this recording (xdotool clicks; an accessibility action
// would count as a key), so Escape is a key like any other and the pointer
// stops it.
TEST_F(AccessibilityKeysTest, ARecordingStartedByThePointerRecordsEscape) {
    Run({"activate", "key", "ctrl+Tab", "key", "ctrl+Tab", "tabto", "New", "key", "space", "type",
         "Keys", "key", "Return", "click", "Record", "key", "a", "key", "Escape"});
    const std::vector<Line> recorded = Dump();
    const Line* record = Find(recorded, "Record", "check box");
    ASSERT_NE(record, nullptr);
    const bool recording = HasState(*record, "checked");
    EXPECT_TRUE(recording) << "Escape ended a recording the pointer started";
    if (recording) Run({"click", "Record"});
    EXPECT_EQ(RowsOf(Dump()),
              (std::vector<std::string>{"A key down", "A key up", "Esc key down", "Esc key up"}));
}

TEST_F(AccessibilityKeysTest, AMessageBoxStartsOnItsDefaultButtonAndEscapeCancelsIt) {
    const std::vector<std::string> open = {"tabto", "Reset", "key", "space", "dialog", "focused"};
    const std::size_t untouched = desktop.TraceText().size();
    const auto cancel =
        desktop.Probe(Joined(Joined({"activate"}, open), {"key", "Escape", "gone"}));
    EXPECT_EQ(cancel.out, "push button\tReset\t\n");
    ASSERT_EQ(cancel.exitCode, 0) << "Escape did not close the box: " << cancel.out;
    EXPECT_EQ(ReportsAfter(desktop.TraceText(), untouched), std::vector<std::string>{});

    const std::size_t before = desktop.TraceText().size();
    // Enter presses it: the profile is reset and written into the mouse.
    const auto probe = desktop.Probe(Joined(open, {"key", "Return", "gone"}));
    EXPECT_EQ(probe.out, "push button\tReset\t\n");
    EXPECT_EQ(probe.exitCode, 0) << "Enter did not close the box: " << probe.out;
    EXPECT_TRUE(
        test::PollUntil([&] { return !ReportsAfter(desktop.TraceText(), before).empty(); }, 10000))
        << "nothing written into the mouse";
}

// Without a pointer the row menu opens from the menu key or Shift+F10, on its
// first item; a recording started from it ends at Escape like any from keys.
TEST_F(AccessibilityKeysTest, TheRowMenuOpensFromTheKeyboardAndItsRecordingEndsAtEscape) {
    Run({"activate", "key",   "ctrl+Tab", "key",  "ctrl+Tab", "tabto",  "New",
         "key",      "space", "type",     "Keys", "key",      "Return", "tabto",
         "Record",   "key",   "space",    "type", "ab",       "key",    kStopRecording});
    const std::vector<std::string> recorded = {"A key down", "A key up", "B key down", "B key up"};
    ASSERT_EQ(RowsOf(Dump()), recorded);

    const auto probe = desktop.Probe({"tabto", "Key sequence", "key", "Menu", "menu", "focused",
                                      "key", "Escape", "key", "shift+F10", "menu", "focused", "key",
                                      "Return", "type", "c", "key", kStopRecording});
    ASSERT_EQ(probe.exitCode, 0) << probe.out;
    const std::string first = "menu item\tStart Record before\t\n";
    EXPECT_EQ(probe.out, first + first) << "after the menu key and Shift+F10";

    const std::vector<Line> after = Dump();
    const Line* record = Find(after, "Record", "check box");
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(HasState(*record, "checked")) << "still recording after " << kStopRecording;
    std::vector<std::string> rows = RowsOf(after);
    const auto c = std::find(rows.begin(), rows.end(), "C key down");
    ASSERT_TRUE(c != rows.end() && std::next(c) != rows.end() && *std::next(c) == "C key up")
        << "the key recorded is no pair of rows: " << ::testing::PrintToString(rows);
    rows.erase(c, c + 2);
    EXPECT_EQ(rows, recorded) << "the recording went in among the rows, nothing else";
}

// Outside a dialog Enter toggles a check box as Space does; nothing closes.
TEST_F(AccessibilityKeysTest, EnterInTheMainWindowTogglesACheckBox) {
    const std::vector<Line> before = Dump({"activate", "key", "ctrl+Tab"});
    const Line* box = Find(before, "Level 1 on", "check box");
    ASSERT_NE(box, nullptr);
    const bool checked = HasState(*box, "checked");
    const std::pair<const char*, bool> steps[] = {{"Return", !checked}, {"space", checked}};
    for (const auto& [key, expected] : steps) {
        const std::vector<Line> after = Dump({"tabto", "Level 1 on", "key", key});
        const Line* toggled = Find(after, "Level 1 on", "check box");
        ASSERT_NE(toggled, nullptr) << "the window closed after " << key;
        EXPECT_EQ(HasState(*toggled, "checked"), expected) << key;
    }
}

// Both key boxes, hot key and fire key, each on its own dialog.
class KeyBoxTest : public AccessibilityTest, public ::testing::WithParamInterface<const char*> {
  protected:
    std::vector<std::string> Open() const { return OpenFromAssignmentMenu(3, {GetParam()}); }
};

// Reached by the keyboard, the box takes a key but leaves Tab, Shift+Tab and
// Escape to the dialog, so a keyboard user can leave it.
TEST_P(KeyBoxTest, ABoxReachedByTheKeyboardLeavesTabAndEscapeToTheDialog) {
    const std::string label = LabelOf(Dump(), 3);
    const auto probe = desktop.Probe(
        Joined(Open(), {"key", "k", "key", "Tab", "focused", "key", "shift+Tab", "focused", "text",
                        "Key", "key", "Escape", "gone", "focused"}));
    ASSERT_EQ(probe.exitCode, 0) << probe.out;
    const std::vector<Line> focus = test::Lines(probe.out);
    ASSERT_EQ(focus.size(), 4U) << probe.out;
    EXPECT_NE(focus[0].name, "Key") << "Tab stayed in the box: " << probe.out;
    EXPECT_EQ(focus[1].name, "Key") << "Shift+Tab went elsewhere: " << probe.out;
    EXPECT_EQ(focus[2].role, "K") << "the key the box took";
    EXPECT_EQ(focus[3].name, "Mouse button 3") << "Escape did not cancel: " << probe.out;
    EXPECT_EQ(LabelOf(Dump(), 3), label);
}

TEST_P(KeyBoxTest, ABoxClickedIntoRecordsEveryKey) {
    const std::string label = LabelOf(Dump(), 3);
    const auto probe = desktop.Probe(
        Joined(Open(), {"click", "Key", "key", "Tab", "text", "Key", "key", "Escape", "text", "Key",
                        "key", "Return", "text", "Key", "focused", "click", "Cancel", "gone"}));
    ASSERT_EQ(probe.exitCode, 0) << probe.out;
    EXPECT_EQ(probe.out, "TAB\nEsc\nEnter\ntext\tKey\t\n");
    EXPECT_EQ(LabelOf(Dump(), 3), label);
}

INSTANTIATE_TEST_SUITE_P(Accessibility, KeyBoxTest, ::testing::Values("Hot key", "Keyboard keys"),
                         [](const auto& info) {
                             return std::string(info.param) == "Hot key" ? "HotKey" : "FireKey";
                         });

struct EnterCase {
    std::string label;
    const char* dialog;
    std::vector<std::string> keys;  // from the dialog's opening to the element Enter is pressed on
    std::string assigned;           // the button's label then
};

void PrintTo(const EnterCase& enter, std::ostream* out) {
    *out << enter.label;
}

class EnterTest : public AccessibilityTest, public ::testing::WithParamInterface<EnterCase> {};

// Enter on a box or a check box presses OK; only menu buttons open their menu.
TEST_P(EnterTest, EnterOnABoxOrACheckBoxIsOk) {
    const EnterCase& enter = GetParam();
    Run(Joined(Joined(OpenFromAssignmentMenu(3, {enter.dialog}), enter.keys),
               {"key", "Return", "gone"}));
    EXPECT_EQ(LabelOf(Dump(), 3), enter.assigned);
}

INSTANTIATE_TEST_SUITE_P(
    Accessibility, EnterTest,
    ::testing::Values(
        EnterCase{"HotKeyBox", "Hot key", {"key", "k"}, "K"},
        EnterCase{
            "HotKeyCheckBox", "Hot key", {"key", "k", "tabto", "Shift", "key", "space"}, "Shift+K"},
        EnterCase{"FireKeySpeed", "Keyboard keys", {"key", "k", "tabto", "Speed"}, "K"}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace vornex
