// What the accessibility tests share: the client's dump read as lines, and a
// fixture with the demo started on its own desktop.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AccessibilityDesktop.h"

namespace vornex::test {

// One element as the client dumps it.
struct Line {
    std::string role;
    std::string name;
    std::string states;
    std::string description;
};

inline std::vector<Line> Lines(const std::string& dump) {
    std::vector<Line> lines;
    std::istringstream in(dump);
    for (std::string text; std::getline(in, text);) {
        Line line;
        std::istringstream fields(text);
        std::getline(fields, line.role, '\t');
        std::getline(fields, line.name, '\t');
        std::getline(fields, line.states, '\t');
        std::getline(fields, line.description, '\t');
        lines.push_back(line);
    }
    return lines;
}

inline bool HasState(const Line& line, const std::string& state) {
    std::istringstream states(line.states);
    for (std::string one; std::getline(states, one, ',');)
        if (one == state) return true;
    return false;
}

// The first element called `name`, of `role` unless that is empty.
inline const Line* Find(const std::vector<Line>& lines, const std::string& name,
                        const std::string& role = "") {
    for (const Line& line : lines)
        if (line.name == name && (role.empty() || line.role == role)) return &line;
    return nullptr;
}
// A line found in a dump that is not kept would dangle.
const Line* Find(std::vector<Line>&& lines, const std::string& name,
                 const std::string& role = "") = delete;

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline constexpr char kMainTitle[] = "VORNEX Wireless Trackball Mouse";

inline std::vector<std::string> Joined(std::vector<std::string> first,
                                       const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Keys from the Buttons page to the dialog of an assignment menu item: Tab to
// the mouse button's element, Down opens its menu, Down walks to each item of
// `path` and Right opens a sub-menu, Enter chooses. The client then follows the
// new window, whatever its title.
inline std::vector<std::string> OpenFromAssignmentMenu(int button,
                                                       const std::vector<std::string>& path) {
    std::vector<std::string> keys = {"activate", "tabto", "Mouse button " + std::to_string(button),
                                     "key",      "Down",  "menu"};
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) keys.insert(keys.end(), {"key", "Right"});
        keys.insert(keys.end(), {"menuto", path[i]});
    }
    keys.insert(keys.end(), {"key", "Return", "dialog"});
    return keys;
}

// The function a Buttons page element shows, as a screen reader reads it after the name.
inline std::string LabelOf(const std::vector<Line>& lines, int button) {
    const Line* line = Find(lines, "Mouse button " + std::to_string(button), "push button");
    return line ? line->description : "(no element)";
}

class AccessibilityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(desktop.Problem(), "");
        ASSERT_TRUE(desktop.StartDemo()) << desktop.DemoLog();
    }
    // The window the commands leave the client on, dumped.
    std::vector<Line> Dump(std::vector<std::string> commands = {}) {
        commands.push_back("dump");
        const auto probe = desktop.Probe(commands);
        EXPECT_EQ(probe.exitCode, 0) << probe.out;
        return Lines(probe.out);
    }
    std::string ReadConfig() const { return ReadFile(desktop.ProgramFolder() / "config.ini"); }
    void Run(const std::vector<std::string>& commands) {
        const auto probe = desktop.Probe(commands);
        ASSERT_EQ(probe.exitCode, 0) << probe.out;
    }

    AccessibilityDesktop desktop;
};

}  // namespace vornex::test
