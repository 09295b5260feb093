#include "EditorDriving.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <memory>

#include "UiFixture.h"
#include "platform/keyboard/NativeKeys.h"
#include "skin/Skin.h"
#include "skin/SkinMessage.h"
#include "skin/SkinView.h"

namespace vornex::test {

std::vector<Event> EventsOf(const ButtonAssignment& record) {
    std::vector<Event> events;
    const EventList& list = record.action.events;
    for (int i = 0; i < EventCount(list); ++i)
        events.push_back({list.codes[static_cast<std::size_t>(i)], IsPressEvent(list, i)});
    return events;
}
namespace {

QAction* FindItem(const QMenu& menu, const QString& name) {
    for (QAction* action : menu.actions()) {
        if (action->objectName() == name) return action;
    }
    return nullptr;
}

void WalkMenu(QMenu* menu, QStringList path) {
    if (path.isEmpty()) {
        menu->close();
        return;
    }
    QAction* item = FindItem(*menu, path.takeFirst());
    if (!item) {
        ADD_FAILURE() << "no menu item " << path.join('/').toStdString();
        menu->close();
        return;
    }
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

Awaited ChooseMenuItem(QStringList path, std::function<void(QMenu&)> inspect) {
    return WhenFound([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                     [path = std::move(path), inspect = std::move(inspect)](QWidget* found) {
                         auto* menu = static_cast<QMenu*>(found);
                         if (inspect) inspect(*menu);
                         WalkMenu(menu, path);
                     },
                     "a popup menu");
}

void SendKey(unsigned inputCode, bool press, int qtKey) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier,
                    inputCode + kXkbKeycodeOffset, 0, 0);
    QApplication::sendEvent(target, &event);
}

void TypeKey(unsigned inputCode, int qtKey) {
    SendKey(inputCode, true, qtKey);
    SendKey(inputCode, false, qtKey);
}

void UserClick(Skin& skin, std::string_view name) {
    skin.ResetPointer();
    ClickElement(skin, name);
}

QWidget& ModalEditor() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        ADD_FAILURE() << "no dialog open";
        std::abort();
    }
    return *modal;
}

void RightClickRow(QWidget& list, int row) {
    auto& view = static_cast<QListWidget&>(list);
    const QRect rect = view.visualItemRect(view.item(row));
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, rect.center());
}

}  // namespace vornex::test
