// The key-sequence list's right-click menu: record before or after a row,
// insert mouse-button events, delete a row; every action is stored at once.
#include "ui/macros/SequenceMenu.h"

#include <QAction>

#include "macros/SequenceEntry.h"
#include "skin/DropDownMenu.h"
#include "ui/macros/SequenceRows.h"

namespace vornex {
namespace {

// What a leaf item of the menu does; mouse items also carry their button code.
enum class RowAction { RecordBefore, RecordAfter, MouseDown, MouseUp, MouseClick, Delete, None };

struct MouseButtonItem {
    const char* name;
    KeyIndex code;
};

constexpr MouseButtonItem kMouseButtons[] = {
    {"Left", kMouseLeft},       {"Right", kMouseRight},       {"Middle", kMouseMiddle},
    {"Forward", kMouseForward}, {"Backward", kMouseBackward},
};

// Positions of the two values in each leaf item's data list, written by AddItem and read by
// ItemClicked.
constexpr int kActionRole = 0;
constexpr int kCodeRole = 1;

// The object name is what Open goes by when it shows or hides items; the data is what ItemClicked
// acts on.
QAction* AddItem(QMenu& menu, const char* name, const char* caption, RowAction action,
                 KeyIndex code = kKeyNone) {
    QAction* item = menu.addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setData(QVariantList{static_cast<int>(action), code});
    return item;
}

}  // namespace

// All three hooks must be set, since they are called without a test for an empty function.
SequenceMenu::SequenceMenu(SequenceRows& rows, Hooks hooks)
    : rows_(rows), hooks_(std::move(hooks)) {
    QMenu& menu = menu_;
    AddItem(menu, "StartRecordBefore", "Start Record before", RowAction::RecordBefore);
    AddItem(menu, "StartRecordAfter", "Start Record after", RowAction::RecordAfter);
    AddItem(menu, "InsertDelay", "Insert Delay", RowAction::None)->setVisible(false);
    QMenu* mouse = menu.addMenu(QStringLiteral("Insert Mouse Event"));
    // A submenu's own action gets a name but no data, so Open can hide the whole submenu by that
    // name.
    mouse->menuAction()->setObjectName(QStringLiteral("InsertMouseEvent"));
    for (const MouseButtonItem& button : kMouseButtons) {
        QMenu* sub = mouse->addMenu(QString::fromLatin1(button.name));
        sub->menuAction()->setObjectName(QString::fromLatin1(button.name));
        AddItem(*sub, "Down", "Down", RowAction::MouseDown, button.code);
        AddItem(*sub, "Up", "Up", RowAction::MouseUp, button.code);
        AddItem(*sub, "Click", "Click", RowAction::MouseClick, button.code);
    }
    AddItem(menu, "EditDelay", "Edit Delay", RowAction::None)->setVisible(false);
    AddItem(menu, "Delete", "Delete", RowAction::Delete);
    // QMenu also reports actions triggered in its submenus, so this one connection serves the
    // Down, Up and Click items too.
    QObject::connect(&menu, &QMenu::triggered, &menu,
                     [this](const QAction* item) { ItemClicked(item); });
}

void SequenceMenu::MouseDown(Qt::MouseButton button, QPoint globalPos) {
    if (button == Qt::RightButton) Open(globalPos, false);
}

void SequenceMenu::MenuKey(QPoint globalPos) {
    Open(globalPos, true);
}

void SequenceMenu::Open(QPoint globalPos, bool byKey) {
    const int row = rows_.Selected();
    if (hooks_.recording() || !rows_.IsRow(row)) return;
    // Leaves room for two rows, as a click adds a press and a release: 38 rows can grow to 40, but
    // at 39 the insert and record items are hidden and Delete remains.
    const bool canInsert = rows_.Count() < kMaxSequenceRows - 1;
    for (QAction* item : menu_.actions()) {
        const QString name = item->objectName();
        if (name == QLatin1String("InsertDelay") || name == QLatin1String("EditDelay")) {
            item->setVisible(false);
        } else if (name != QLatin1String("Delete")) {
            item->setVisible(canInsert);
        }
    }
    // Must be set before exec, which blocks until the menu closes: ItemClicked runs in the
    // meantime and passes the flag to recordAt.
    openedByKey_ = byKey;
    if (byKey) ActivateFirstItemOnceShown(menu_);
    menu_.exec(globalPos);
}

void SequenceMenu::ItemClicked(const QAction* item) {
    const QVariantList data = item ? item->data().toList() : QVariantList{};
    const int row = rows_.Selected();
    // Items without both values are ignored, and so is a click when no row is selected any more.
    if (data.size() != 2 || !rows_.IsRow(row)) return;
    const auto action = static_cast<RowAction>(data[kActionRole].toInt());
    const auto code = static_cast<KeyIndex>(data[kCodeRole].toInt());
    switch (action) {
        case RowAction::Delete:
            rows_.RemoveRow(row);
            break;
        case RowAction::RecordBefore:
        case RowAction::RecordAfter:
            // For row 4 the recording inserts at 4 or at 5. After the last row the position is not
            // yet a row, and InsertSequenceRow then appends.
            hooks_.recordAt(action == RowAction::RecordBefore ? row : row + 1, openedByKey_);
            break;
        case RowAction::MouseDown:
        case RowAction::MouseUp:
            rows_.InsertMouseRow(SequenceDataWord(code, action == RowAction::MouseDown), false,
                                 false);
            break;
        case RowAction::MouseClick:
            // Both calls insert at the selected row. With row 3 selected, the press goes in at 3
            // and pushes the selected item down to 4, where the release then goes, so the pair
            // stays in order.
            rows_.InsertMouseRow(SequenceDataWord(code, true), false, false);
            rows_.InsertMouseRow(SequenceDataWord(code, false), false, false);
            break;
        case RowAction::None:
            break;
    }
    // Reached from every case, so it follows recordAt as well as changes to the rows.
    hooks_.edited();
}

}  // namespace vornex
