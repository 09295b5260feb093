#pragma once

#include <QIcon>
#include <QListWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "languages/StringTables.h"
#include "macros/SequenceEntry.h"
#include "profiles/ActionRecord.h"

namespace vornex {

// A key-sequence list: one row per event, its state picture beside the
// caption, no in-place editing. Reports every mouse press after the row under
// the pointer has been selected.
class SequenceListWidget : public QListWidget {
  public:
    explicit SequenceListWidget(QWidget* parent);

    std::function<void(SequenceListWidget& list, Qt::MouseButton button, QPoint globalPos)>
        onMouseDown;
    // The menu key or Shift+F10, with the point under the current row.
    std::function<void(QPoint globalPos)> onMenuKey;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void MenuKey();
};

// The state pictures 0..4 of the rows, from a strip of five 16-pixel squares.
inline constexpr int kStatePictureCount = 5;
using StatePictures = std::array<QIcon, kStatePictureCount>;
[[nodiscard]] StatePictures LoadStatePictures(const std::filesystem::path& stripFile);

// The rows of a key-sequence list.
class SequenceRows {
  public:
    explicit SequenceRows(SequenceListWidget& list);

    void SetStatePictures(StatePictures pictures) { pictures_ = std::move(pictures); }
    // What a screen reader hears of each row is said in `language`.
    void SetLanguage(Language language) { language_ = language; }
    [[nodiscard]] SequenceListWidget& List() const { return list_; }

    [[nodiscard]] int Count() const { return list_.count(); }
    [[nodiscard]] bool IsRow(int row) const { return row >= 0 && row < Count(); }
    // The selected row, or -1.
    [[nodiscard]] int Selected() const { return list_.currentRow(); }
    void Select(int row) { list_.setCurrentRow(row); }

    // Before row `index`, or at the end when it is not a row.
    bool InsertSequenceRow(int index, const SequenceEntry& entry, bool scroll);
    // A mouse-button row before the selected row (or at the end); false for a
    // code that is no mouse button.
    bool InsertMouseRow(std::uint16_t dataWord, bool append, bool scroll);
    void RemoveRow(int row);
    // Shows `events`; codes that name neither a key nor a mouse button give no row.
    void RebuildSequenceRows(const EventList& events);
    // The rows as entries, for the commit.
    [[nodiscard]] std::vector<SequenceEntry> Entries() const;

    // Column as wide as the list, back to the left edge, then `dy` pixels down.
    void ScrollSequenceList(int dy);
    void ScrollToEnd();
    // The top of `row` in the list's viewport.
    [[nodiscard]] int RowTop(int row) const;
    void SetEnabled(bool enabled);

  private:
    void FillItem(QListWidgetItem& item, const SequenceEntry& entry) const;

    SequenceListWidget& list_;
    StatePictures pictures_;
    Language language_ = Language::English;
};

}  // namespace vornex
