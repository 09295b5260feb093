/*
 * Drives skins, popup menus and dialogs with synthetic keys and clicks, and reads back what they
 * did. Key events go to whichever widget has the focus at that moment, falling back on the active
 * window, so a test must have the right window active first. The Tab helpers build on this: they
 * send a Tab, then ask the skin and Qt where the focus went. Menus are handled by a waiter that
 * walks the popup once it appears.
 */
#include "EditorDriving.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <memory>

#include "UiFixture.h"
#include "macros/MacroLibraryFile.h"
#include "macros/MacroRecord.h"
#include "platform/keyboard/NativeKeys.h"
#include "skin/Skin.h"
#include "skin/SkinKeyboard.h"
#include "skin/SkinMessage.h"
#include "skin/SkinView.h"

namespace vornex::test {

std::vector<Event> EventsOf(const ButtonAssignment& record) {
    std::vector<Event> events;
    // Only the first EventCount entries of the code array belong to the list, so the loop stops
    // there.
    const EventList& list = record.action.events;
    for (int i = 0; i < EventCount(list); ++i)
        events.push_back({list.codes[static_cast<std::size_t>(i)], IsPressEvent(list, i)});
    return events;
}
namespace {

// Looks at this menu's own items and not inside submenus; WalkMenu goes down one level at a time.
// Gives null when no item has the name.
QAction* FindItem(const QMenu& menu, const QString& name) {
    for (QAction* action : menu.actions()) {
        if (action->objectName() == name) return action;
    }
    return nullptr;
}

// The path is a copy that loses its first name at each level, and the walk ends when it is empty.
// For a path of two names, the first item is opened with Right and the second chosen with Return.
void WalkMenu(QMenu* menu, QStringList path) {
    if (path.isEmpty()) {
        menu->close();
        return;
    }
    QAction* item = FindItem(*menu, path.takeFirst());
    if (!item) {
        // The menu is closed on failure as well, so that the popup doesn't stay open and hold up
        // the test.
        ADD_FAILURE() << "no menu item " << path.join('/').toStdString();
        menu->close();
        return;
    }
    // The keys below act on the active item, so it must be set before they are sent.
    menu->setActiveAction(item);
    if (path.isEmpty()) {
        QTest::keyClick(menu, Qt::Key_Return);
        return;
    }
    QTest::keyClick(menu, Qt::Key_Right);
    QMenu* sub = item->menu();
    ASSERT_NE(sub, nullptr);
    WalkMenu(sub, path);
}

}  // namespace

void WriteMacroLibrary(const std::filesystem::path& file, int count) {
    MacroLibrary library;
    library.SetCount(count);
    for (int i = 0; i < count; ++i) {
        ButtonAssignment macro = StockMacroRecord();
        SetMacroName(macro, u"M" + std::u16string(QString::number(i).toStdU16String()));
        AppendEvent(macro.action.events, kKeyA, true);
        AppendEvent(macro.action.events, kKeyA, false);
        library.Slot(i) = macro;
    }
    ASSERT_TRUE(WriteMacroLibraryFile(file, library));
}

Awaited ChooseMenuItem(QStringList path, std::function<void(QMenu&)> inspect) {
    return WhenFound([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                     [path = std::move(path), inspect = std::move(inspect)](QWidget* found) {
                         // The cast is sound because the finder above returns only a QMenu or
                         // null.
                         auto* menu = static_cast<QMenu*>(found);
                         if (inspect) inspect(*menu);
                         WalkMenu(menu, path);
                     },
                     "a popup menu");
}

namespace {

QWidget* KeyTarget() {
    QWidget* target = QApplication::focusWidget();
    return target ? target : QApplication::activeWindow();
}

void SendKeyTo(QWidget& target, unsigned inputCode, bool press, int qtKey,
               Qt::KeyboardModifiers modifiers) {
    // The event carries a native scan code and a Qt key but no text, so a receiver must work from
    // the codes.
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, modifiers,
                    inputCode + kXkbKeycodeOffset, 0, 0);
    QApplication::sendEvent(&target, &event);
}

}  // namespace

void SendKey(unsigned inputCode, bool press, int qtKey, Qt::KeyboardModifiers modifiers) {
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr);
    SendKeyTo(*target, inputCode, press, qtKey, modifiers);
}

// A key that closed its window is released wherever the focus went, or nowhere.
void TypeKey(unsigned inputCode, int qtKey) {
    SendKey(inputCode, true, qtKey);
    // The target is looked up afresh, because the press may have closed its window or moved the
    // focus.
    if (QWidget* target = KeyTarget()) SendKeyTo(*target, inputCode, false, qtKey, {});
}

void TypeTab(bool forward) {
    if (forward) {
        TypeKey(kInputTab, Qt::Key_Tab);
        return;
    }
    SendKey(kInputLeftShift, true, Qt::Key_Shift);
    // Qt reports Tab with Shift held as Key_Backtab. The Shift press itself carries no modifier
    // yet, while its release still does.
    SendKey(kInputTab, true, Qt::Key_Backtab, Qt::ShiftModifier);
    SendKey(kInputTab, false, Qt::Key_Backtab, Qt::ShiftModifier);
    SendKey(kInputLeftShift, false, Qt::Key_Shift, Qt::ShiftModifier);
}

bool TabToElement(Skin& skin, std::string_view name, bool forward) {
    const auto there = [&] {
        const SkinElement* focused = skin.Keyboard().Focused();
        // Both are needed: the skin can name a focused element while another widget has Qt's
        // focus.
        return focused && focused->Name == name && skin.View()->hasFocus();
    };
    // Every stop of the skin plus the placed controls, and one to enter it.
    const std::size_t most = skin.Buttons().size() + 8;
    // The check comes before each Tab, so an element that already has the focus costs no key
    // press.
    for (std::size_t i = 0; i < most && !there(); ++i)
        TypeTab(forward);
    return there();
}

std::string FocusedStop(Skin& skin) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "(none)";
    if (focus == skin.View()) {
        const SkinElement* element = skin.Keyboard().Focused();
        return element ? element->Name : std::string("(view)");
    }
    const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(focus);
    return "[" + (spoken ? spoken->text(QAccessible::Name).toStdString() : "?") + "]";
}

std::vector<std::string> TabCycle(Skin& skin) {
    const std::string start = FocusedStop(skin);
    std::vector<std::string> stops;
    for (std::size_t i = 0; i < skin.Buttons().size() + 8; ++i) {
        TypeTab();
        // Stops are compared by name alone, and the start is not listed: from A through B and C
        // back to A gives B, C. The loop's limit ends a round that never returns.
        const std::string stop = FocusedStop(skin);
        if (stop == start) return stops;
        stops.push_back(stop);
    }
    ADD_FAILURE() << "Tab never came back to " << start;
    return stops;
}

void UserClick(Skin& skin, std::string_view name) {
    skin.ResetPointer();
    ClickElement(skin, name);
}

QWidget& ModalEditor() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        ADD_FAILURE() << "no dialog open";
        // A reference can't stand for a missing dialog, so the process ends here.
        std::abort();
    }
    return *modal;
}

void RightClickRow(QWidget& list, int row) {
    // The cast is unchecked: the caller must pass a QListWidget with a valid row. The item's
    // rectangle is in viewport coordinates, so the click goes to the viewport.
    auto& view = static_cast<QListWidget&>(list);
    const QRect rect = view.visualItemRect(view.item(row));
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, rect.center());
}

}  // namespace vornex::test
