// Every window, opened with keys alone, names every element it shows for a
// screen reader and gives it a role that says what it does.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "AccessibilityFixture.h"

namespace vornex {
namespace {

using test::AccessibilityTest;
using test::HasState;
using test::kMainTitle;
using test::kManagerTitle;
using test::Line;
using test::OpenFromAssignmentMenu;

struct Element {
    std::string role;
    std::string name;
};

struct WindowCase {
    std::string label;  // the test's name
    std::vector<std::string> open;
    std::string title;    // the window's title once open
    std::string heading;  // the text the window's top shows; "" for none
    std::vector<Element> expected;
    std::string covered;  // an element of another page, which must not show; "" for none
};

std::vector<std::string> Page(int tabs) {
    std::vector<std::string> keys = {"activate"};
    for (int i = 0; i < tabs; ++i)
        keys.insert(keys.end(), {"key", "ctrl+Tab"});
    return keys;
}

std::vector<std::string> ByKeys(std::vector<std::string> keys, const std::string& title) {
    keys.insert(keys.begin(), "activate");
    keys.insert(keys.end(), {"window", title});
    return keys;
}

// The select-macro dialog offers the macros saved: one is recorded on the Macro
// page first, ended by the recording's limit of events.
std::vector<std::string> WithAMacro(const std::vector<std::string>& then) {
    std::vector<std::string> keys = {"activate",
                                     "key",
                                     "ctrl+Tab",
                                     "key",
                                     "ctrl+Tab",
                                     "tabto",
                                     "New",
                                     "key",
                                     "space",
                                     "type",
                                     "Macro one",
                                     "key",
                                     "Return",
                                     "tabto",
                                     "Record",
                                     "key",
                                     "space",
                                     "type",
                                     std::string(20, 'a'),
                                     "tabto",
                                     "Save",
                                     "key",
                                     "space",
                                     "key",
                                     "ctrl+shift+Tab",
                                     "key",
                                     "ctrl+shift+Tab"};
    keys.insert(keys.end(), then.begin(), then.end());
    return keys;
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
     "",
     {{"radio button", "Profile 1"},
      {"page tab", "Buttons"},
      {"push button", "Mouse button 1"},
      {"push button", "Mouse button 7"},
      {"push button", "Reset"},
      {"push button", "Apply"}},
     "Level 1 on"},
    {"SensitivityPage",
     Page(1),
     kMainTitle,
     "",
     {{"slider", "Level 1 DPI setting"},
      {"radio button", "Report rate 1000 Hz"},
      {"check box", "Enhance pointer precision"},
      {"spin button", "Pointer speed"}},
     "Mouse button 1"},
    {"MacroPage",
     Page(2),
     kMainTitle,
     "",
     {{"push button", "Macro"},
      {"push button", "New"},
      {"list", "Key sequence"},
      {"check box", "Record"},
      {"push button", "Save"},
      {"push button", "Revert"}},
     "Level 1 on"},
    {"ModeSettingsPage",
     Page(3),
     kMainTitle,
     "",
     {{"radio button", "Level 1"},
      {"radio button", "Custom"},
      {"push button", "Add to my colours"}},
     "Mouse button 1"},
    {"HelpPage", Page(4), kMainTitle, "", {{"push button", "Online support"}}, "Level 1 on"},
    {"ProfileEditor",
     ByKeys({"tabto", "Edit", "key", "space"}, kMainTitle),
     kMainTitle,
     "Profile",
     {{"text", "Name"}, {"text", "Game program"}, {"push button", "Browse"}, kOk, kCancel},
     ""},
    {"ResetBox",
     ByKeys({"tabto", "Reset", "key", "space"}, kMainTitle),
     kMainTitle,
     "Reset profile",
     {{"push button", "Reset"}, kCancel, kClose},
     ""},
    {"HotKeyDialog",
     OpenFromAssignmentMenu(2, {"Hot key"}),
     kMainTitle,
     "Hot key",
     {{"check box", "Ctrl"},
      {"check box", "Shift"},
      {"check box", "Alt"},
      {"check box", "Win"},
      {"check box", "No modifier"},
      {"text", "Key"},
      kOk,
      kCancel},
     ""},
    {"FireKeyDialog",
     OpenFromAssignmentMenu(2, {"Keyboard keys"}),
     kMainTitle,
     "Fire button: key",
     {{"text", "Key"}, {"text", "Speed"}, {"text", "Times"}, kOk, kCancel},
     ""},
    {"FireClickDialog",
     OpenFromAssignmentMenu(2, {"Mouse click"}),
     kMainTitle,
     "Fire button: click",
     {{"push button", "Button"}, {"text", "Speed"}, {"text", "Times"}, kOk, kCancel},
     ""},
    {"SelectMacroDialog",
     WithAMacro(OpenFromAssignmentMenu(2, {"Macro", "Select"})),
     kMainTitle,
     "Play a macro",
     {{"push button", "Macro"},
      {"radio button", "The set number of times"},
      {"radio button", "Until the button is released"},
      kOk,
      kCancel},
     ""},
    {"MacroManager",
     OpenFromAssignmentMenu(2, {"Macro", "Macro Manager"}, kManagerTitle),
     kManagerTitle,
     "Macro Manager",
     {{"list", "Macros"},
      {"push button", "Macro"},
      {"push button", "New"},
      {"list", "Key sequence"},
      {"check box", "Record"},
      {"text", "Repeat times"},
      kOk,
      kCancel},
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
    const std::vector<Line> all = Dump(window.open);
    ASSERT_FALSE(HasFailure()) << "the window did not open with keys";
    std::vector<Line> shown;
    std::copy_if(all.begin(), all.end(), std::back_inserter(shown),
                 [](const Line& line) { return HasState(line, "showing"); });

    for (const Element& e : window.expected) {
        EXPECT_TRUE(
            std::any_of(shown.begin(), shown.end(),
                        [&](const Line& l) { return l.role == e.role && l.name == e.name; }))
            << "no " << e.role << " called '" << e.name << "'";
    }
    if (!window.heading.empty()) {
        const bool read = window.title == window.heading ||
                          std::any_of(shown.begin(), shown.end(), [&](const Line& l) {
                              return l.name == window.heading || l.description == window.heading;
                          });
        EXPECT_TRUE(read) << "the heading '" << window.heading
                          << "' is neither the window's title nor an element";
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
