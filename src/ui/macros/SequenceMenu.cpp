// The key-sequence list's right-click menu: record before or after a row,
// insert mouse-button events, delete a row; every action is stored at once.
#include <QAction>

#include "macros/MacroModel.h"
#include "ui/macros/FormSetup.h"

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

constexpr int kActionRole = 0;
constexpr int kCodeRole = 1;

QAction* AddItem(QMenu& menu, const char* name, const char* caption, RowAction action,
                 KeyIndex code = kKeyNone) {
    QAction* item = menu.addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setData(QVariantList{static_cast<int>(action), code});
    return item;
}

}  // namespace

void TFormSetup::BuildSequenceMenu() {
    QMenu& menu = sequenceMenu_;
    AddItem(menu, "StartRecordBefore", "Start Record before", RowAction::RecordBefore);
    AddItem(menu, "StartRecordAfter", "Start Record after", RowAction::RecordAfter);
    AddItem(menu, "InsertDelay", "Insert Delay", RowAction::None)->setVisible(false);
    QMenu* mouse = menu.addMenu(QStringLiteral("Insert Mouse Event"));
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
    connect(&menu, &QMenu::triggered, this, [this](QAction* item) { SequenceMenuClicked(item); });
}

void TFormSetup::SequenceMouseDown(SequenceListWidget& list, Qt::MouseButton button,
                                   QPoint globalPos) {
    const int row = list.currentRow();
    if (&list == &*twinSequence_) rows_.DialogList().setCurrentRow(row);
    if (button != Qt::RightButton || recording_ || !rows_.IsRow(row)) return;
    const bool canInsert = rows_.Count() < kMaxSequenceRows - 1;
    for (QAction* item : sequenceMenu_.actions()) {
        const QString name = item->objectName();
        if (name == QLatin1String("InsertDelay") || name == QLatin1String("EditDelay")) {
            item->setVisible(false);
        } else if (name != QLatin1String("Delete")) {
            item->setVisible(canInsert);
        }
    }
    sequenceMenu_.exec(globalPos);
}

void TFormSetup::SequenceMenuClicked(QAction* item) {
    const QVariantList data = item ? item->data().toList() : QVariantList{};
    const int row = rows_.Active().currentRow();
    if (data.size() != 2 || !rows_.IsRow(row)) return;
    const auto action = static_cast<RowAction>(data[kActionRole].toInt());
    const auto code = static_cast<KeyIndex>(data[kCodeRole].toInt());
    rows_.DialogList().setCurrentRow(row);
    switch (action) {
        case RowAction::Delete:
            rows_.RemoveRow(row);
            break;
        case RowAction::RecordBefore:
        case RowAction::RecordAfter:
            insertPosition_ = action == RowAction::RecordBefore ? row : row + 1;
            SetRecording(true, true);
            break;
        case RowAction::MouseDown:
        case RowAction::MouseUp:
            rows_.InsertMouseRow(SequenceDataWord(code, action == RowAction::MouseDown), false,
                                 false);
            break;
        case RowAction::MouseClick:
            rows_.InsertMouseRow(SequenceDataWord(code, true), false, false);
            rows_.InsertMouseRow(SequenceDataWord(code, false), false, false);
            break;
        case RowAction::None:
            break;
    }
    CommitWorkingRecord(false);
}

}  // namespace vornex
