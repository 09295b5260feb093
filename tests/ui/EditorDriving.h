#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>

class QMenu;

#include <string_view>
#include <vector>

#include "UiFixture.h"
#include "profiles/ActionRecord.h"

namespace vornex {
class Skin;
}  // namespace vornex

namespace vornex::test {

// One event of a button's or a macro's list, as the tests compare them.
struct Event {
    int code;
    bool press;
    friend bool operator==(const Event&, const Event&) = default;
};
std::vector<Event> EventsOf(const ButtonAssignment& record);

// Chooses the item at `path` (object names, outer menu first) of the next
// popup menu that opens, as a user does with the keyboard; an empty path
// closes the menu. `inspect` sees the outer menu first.
// A macro library of `count` macros named "M0", "M1", ..., each the events A
// press, A release, written to `file`.
void WriteMacroLibrary(const std::filesystem::path& file, int count);

Awaited ChooseMenuItem(QStringList path, std::function<void(QMenu&)> inspect = {});

// A key event with the native scan code of Linux input key `inputCode`, sent
// to the focused widget (or the active window).
void SendKey(unsigned inputCode, bool press, int qtKey = 0,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Press, then release.
void TypeKey(unsigned inputCode, int qtKey = 0);
// Tab, or Shift+Tab with the Shift key going down first and up last, as a
// keyboard sends them.
void TypeTab(bool forward = true);
// Tabs (forward or back) until element `name` of `skin` has the keyboard
// focus; false when a whole round of stops passed without it.
bool TabToElement(Skin& skin, std::string_view name, bool forward = true);
// What has the keyboard focus: an element of `skin` by its name, any other
// widget by its accessible name in brackets.
std::string FocusedStop(Skin& skin);
// The stops Tab visits from the focus now, until it comes back there.
std::vector<std::string> TabCycle(Skin& skin);

// A user's click on an element: the pointer comes from outside the element
// first, as it always does on a screen.
void UserClick(Skin& skin, std::string_view name);

// Right-clicks row `row` of `list`'s viewport.
void RightClickRow(QWidget& list, int row);

// The control named `name` of an editor: under `root`, the editor's dialog or
// the main window. The test ends when there is none.
template <typename Widget>
Widget& ControlOf(const QWidget& root, const char* name) {
    auto* control = root.findChild<Widget*>(QString::fromLatin1(name));
    if (!control) {
        ADD_FAILURE() << "no control " << name;
        std::abort();
    }
    return *control;
}

// The dialog running modally now.
QWidget& ModalEditor();

// Linux input key codes used by the tests.
inline constexpr unsigned kInputA = 30;
inline constexpr unsigned kInputB = 48;
inline constexpr unsigned kInputC = 46;
inline constexpr unsigned kInputF1 = 59;
inline constexpr unsigned kInputLeftCtrl = 29;
inline constexpr unsigned kInputRightCtrl = 97;
inline constexpr unsigned kInputKeypadEnter = 96;
inline constexpr unsigned kInputKeypad7 = 71;
inline constexpr unsigned kInputF13 = 183;
inline constexpr unsigned kInputEscape = 1;
inline constexpr unsigned kInputTab = 15;
inline constexpr unsigned kInputEnter = 28;
inline constexpr unsigned kInputLeftShift = 42;
inline constexpr unsigned kInputSpace = 57;

}  // namespace vornex::test
