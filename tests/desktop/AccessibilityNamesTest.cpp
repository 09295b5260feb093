// Every window, opened with keys alone, names every element it shows for a
// screen reader and gives it a role that says what it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "AccessibilityFixture.h"

namespace vornex {
namespace {

using test::AccessibilityTest;
using test::HasState;
using test::kMainTitle;
using test::Line;
using test::OpenFromAssignmentMenu;

struct Element {
    std::string role;
    std::string name;
    std::string absent = "";  // a state it must not have
};

struct WindowCase {
    std::string label;  // the test's name
    std::vector<std::string> open;
    std::string title;  // a dialog's is the heading painted at its top
    std::vector<Element> expected;
    // Qt widgets placed on skin elements, and a label shown in a box's place:
    // one element each, as the widget, not the skin element it covers as well.
    std::vector<std::string> placed;
    std::string reads;    // the start of a text the window shows; "" for none
    std::string covered;  // an element of another page, which must not show; "" for none
    // role<TAB>name of the element a keyboard user starts on as the window
    // opens (below the title bar, not its close cross); "" for none to check
    std::string opensOn = "";
};

std::vector<std::string> Page(int tabs, const std::vector<std::string>& then = {}) {
    std::vector<std::string> keys = {"activate"};
    for (int i = 0; i < tabs; ++i)
        keys.insert(keys.end(), {"key", "ctrl+Tab"});
    keys.insert(keys.end(), then.begin(), then.end());
    return keys;
}

std::vector<std::string> ByKeys(std::vector<std::string> keys) {
    keys.insert(keys.begin(), "activate");
    keys.push_back("dialog");
    return keys;
}

const std::vector<std::string> kNewMacro = {"tabto", "New",       "key", "space",
                                            "type",  "Macro one", "key", "Return"};

// The select-macro dialog offers the macros saved: one is recorded on the Macro
// page first, ended by the recording's limit of events.
std::vector<std::string> WithAMacro(const std::vector<std::string>& then) {
    return test::Joined(
        Page(2, test::Joined(kNewMacro, {"tabto", "Record", "key", "space", "type",
                                         std::string(20, 'a'), "tabto", "Save", "key", "space",
                                         "key", "ctrl+shift+Tab", "key", "ctrl+shift+Tab"})),
        then);
}

void PrintTo(const WindowCase& window, std::ostream* out) {
    *out << window.label;
}

const Element kOk{"push button", "OK"};
const Element kCancel{"push button", "Cancel"};
const Element kClose{"push button", "Close"};

const WindowCase kWindows[] = {
    {"ButtonsPage",
     Page(0),
     kMainTitle,
     {{"radio button", "Profile 1"},
      {"page tab", "Buttons"},
      {"push button", "Mouse button 1"},
      {"push button", "Mouse button 7"},
      {"push button", "Reset"},
      {"push button", "Apply"}},
     {},
     "",
     "Level 1 on"},
    {"SensitivityPage",
     Page(1),
     kMainTitle,
     {{"slider", "Level 1 DPI setting"},
      {"radio button", "Report rate 1000 Hz"},
      {"check box", "Enhance pointer precision"},
      {"spin button", "Pointer speed"}},
     {},
     "",
     "Mouse button 1"},
    {"MacroPage",
     Page(2, kNewMacro),
     kMainTitle,
     {{"push button", "Macro"},
      {"push button", "New"},
      {"list", "Key sequence"},
      {"check box", "Record"},
      {"text", "Fixed delay in ms"},
      {"label", "Repeat times", "focusable"},  // repeats are set where a macro is chosen
      {"push button", "Save"},
      {"push button", "Revert"}},
     {"Key sequence", "Fixed delay in ms", "Repeat times"},
     "",
     "Level 1 on"},
    {"ModeSettingsPage",
     Page(3),
     kMainTitle,
     {{"radio button", "Level 1"},
      {"radio button", "Custom"},
      {"push button", "Add to my colours"}},
     {"Colour: hue and saturation", "Colour: brightness"},
     "",
     "Mouse button 1"},
    {"HelpPage", Page(4), kMainTitle, {{"push button", "Online support"}}, {}, "", "Level 1 on"},
    {"ProfileEditor",
     ByKeys({"tabto", "Edit", "key", "space"}),
     "Profile",
     {{"text", "Profile name"}, {"text", "Game program"}, {"push button", "Browse"}, kOk, kCancel},
     {"Profile name", "Game program"},
     "",
     ""},
    {"ResetBox",
     ByKeys({"tabto", "Reset", "key", "space"}),
     "Reset profile",
     {{"push button", "Reset"}, kCancel, kClose},
     {},
     "The selected profile goes back to its factory settings",
     "",
     "push button\tReset"},
    {"HotKeyDialog",
     OpenFromAssignmentMenu(2, {"Hot key"}),
     "Hot key",
     {{"check box", "Ctrl"},
      {"check box", "Shift"},
      {"check box", "Alt"},
      {"check box", "Win"},
      {"check box", "No modifier"},
      {"text", "Key"},
      kOk,
      kCancel},
     {"Key"},
     "",
     "",
     "text\tKey"},
    {"FireKeyDialog",
     OpenFromAssignmentMenu(2, {"Keyboard keys"}),
     "Fire button: key",
     {{"text", "Key"}, {"text", "Speed"}, {"text", "Times"}, kOk, kCancel},
     {"Key", "Speed", "Times"},
     "",
     "",
     "text\tKey"},
    {"FireClickDialog",
     OpenFromAssignmentMenu(2, {"Mouse click"}),
     "Fire button: click",
     {{"push button", "Button"}, {"text", "Speed"}, {"text", "Times"}, kOk, kCancel},
     {"Speed", "Times"},
     "",
     "",
     "push button\tButton"},
    {"SelectMacroDialog",
     WithAMacro(OpenFromAssignmentMenu(2, {"Macro", "Select"})),
     "Play a macro",
     {{"push button", "Macro"},
      {"radio button", "The set number of times"},
      {"radio button", "Until the button is released"},
      kOk,
      kCancel},
     {},
     "",
     "",
     "push button\tMacro"},
    {"MacroManager",
     OpenFromAssignmentMenu(2, {"Macro", "Macro Manager"}),
     "Macro Manager",
     {{"list", "Macros"},
      {"push button", "Macro"},
      {"push button", "New"},
      {"list", "Key sequence"},
      {"check box", "Record"},
      {"text", "Repeat times"},
      kOk,
      kCancel},
     {"Macros", "Key sequence", "Repeat times", "Fixed delay in ms"},
     "",
     ""},
};

// A name a screen reader can speak: words, not a skin's element identifier
// (Edit_Times, DPIColor1, [0][0]) nor a bare value (255).
bool Spoken(const std::string& name) {
    static const std::regex identifier("[_\\[\\]]|[a-z][A-Z]|[A-Za-z][0-9]");
    static const std::regex letter("[A-Za-z]");
    return std::regex_search(name, letter) && !std::regex_search(name, identifier);
}

// Panes and fillers that take no focus only hold other elements.
bool Holder(const Line& line) {
    return line.role == "panel" || (line.role == "filler" && !HasState(line, "focusable"));
}

bool RealRole(const Line& line) {
    return line.role != "unknown" && line.role != "filler" && line.role != "invalid" &&
           line.role != "redundant object";
}

class WindowNamesTest : public AccessibilityTest,
                        public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowNamesTest, EveryElementShownHasANameAndARole) {
    const WindowCase& window = GetParam();
    const auto probe = desktop.Probe(test::Joined(window.open, {"focused", "title", "dump"}));
    ASSERT_EQ(probe.exitCode, 0) << "the window did not open with keys: " << probe.out;
    const std::string focused = probe.out.substr(0, probe.out.find('\n'));
    if (!window.opensOn.empty()) {
        EXPECT_TRUE(focused.starts_with(window.opensOn + "\t")) << "it opened on: " << focused;
    }
    const std::string read = probe.out.substr(focused.size() + 1);
    const std::string first = read.substr(0, read.find('\n'));
    const std::string title = first.substr(0, first.find('\t'));
    const std::string description = first.substr(title.size() + 1);  // a message box's text
    EXPECT_EQ(title, window.title) << "the window's title, as a screen reader first reads it";
    std::vector<Line> shown;
    for (const Line& line : test::Lines(read.substr(first.size() + 1)))
        if (HasState(line, "showing")) shown.push_back(line);

    for (const Element& e : window.expected) {
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [&](const Line& l) {
                                    return l.role == e.role && l.name == e.name &&
                                           (e.absent.empty() || !HasState(l, e.absent));
                                }))
            << "no " << e.role << " called '" << e.name << "'"
            << (e.absent.empty() ? "" : " that is not " + e.absent);
    }
    for (const std::string& name : window.placed) {
        int count = 0;
        std::string twins;
        for (const Line& line : shown)
            if (line.name == name) {
                ++count;
                twins += "\n  " + line.role + " " + line.states;
            }
        EXPECT_EQ(count, 1) << "'" << name << "' shows as:" << twins;
    }
    if (!window.reads.empty()) {
        const bool read =
            description.starts_with(window.reads) ||
            std::any_of(shown.begin(), shown.end(), [&](const Line& l) {
                return l.name.starts_with(window.reads) || l.description.starts_with(window.reads);
            });
        EXPECT_TRUE(read) << "neither the window nor an element reads '" << window.reads << "...'";
    }
    if (!window.covered.empty()) {
        for (const Line& line : shown)
            EXPECT_NE(line.name, window.covered) << "another page's element shows: " << line.role;
    }
    std::string unnamed;
    for (const Line& line : shown) {
        if (Holder(line)) continue;
        const bool acts = HasState(line, "focusable");
        if (!Spoken(line.name) || (acts && !RealRole(line)))
            unnamed += "\n  " + line.role + " '" + line.name + "' " + line.states;
    }
    EXPECT_TRUE(unnamed.empty()) << "elements without a spoken name or a real role:" << unnamed;
}

INSTANTIATE_TEST_SUITE_P(Accessibility, WindowNamesTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace vornex
