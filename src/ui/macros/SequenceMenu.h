#pragma once

#include <QMenu>
#include <QPoint>
#include <functional>

namespace vornex {

class SequenceRows;

// The most events a macro holds; recording stops one earlier with delays on.
inline constexpr int kMaxSequenceRows = 40;

// The key-sequence list's right-click menu: record before or after a row,
// insert mouse-button events, delete a row; every action is stored at once.
class SequenceMenu {
  public:
    struct Hooks {
        std::function<bool()> recording;
        // The row the recording inserts at; whether the menu was opened by a key.
        std::function<void(int position, bool byKey)> recordAt;
        std::function<void()> edited;  // the rows are to be stored
    };

    SequenceMenu(SequenceRows& rows, Hooks hooks);

    // A mouse press on the list, after its row has been selected.
    void MouseDown(Qt::MouseButton button, QPoint globalPos);
    // The menu key (or Shift+F10) on the list: the menu of the selected row,
    // starting on its first item.
    void MenuKey(QPoint globalPos);
    void Close() { menu_.close(); }

  private:
    void Open(QPoint globalPos, bool byKey);
    void ItemClicked(const QAction* item);

    SequenceRows& rows_;
    Hooks hooks_;
    QMenu menu_;
    bool openedByKey_ = false;
};

}  // namespace vornex
