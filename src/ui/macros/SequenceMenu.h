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
        std::function<void(int position)> recordAt;  // the row the recording inserts at
        std::function<void()> edited;                // the rows are to be stored
    };

    SequenceMenu(SequenceRows& rows, Hooks hooks);

    // A mouse press on the list, after its row has been selected.
    void MouseDown(Qt::MouseButton button, QPoint globalPos);
    void Close() { menu_.close(); }

  private:
    void ItemClicked(const QAction* item);

    SequenceRows& rows_;
    Hooks hooks_;
    QMenu menu_;
};

}  // namespace vornex
