#pragma once

#include <QIcon>
#include <QListWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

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

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The state pictures 0..4 of the rows, from a strip of five 16-pixel squares.
inline constexpr int kStatePictureCount = 5;
using StatePictures = std::array<QIcon, kStatePictureCount>;
[[nodiscard]] StatePictures LoadStatePictures(const std::filesystem::path& stripFile);

// The two key-sequence lists (the dialog's and its twin on the main window),
// which always hold the same rows. The active one is the one on screen.
class SequenceRows {
  public:
    SequenceRows(SequenceListWidget& dialogList, SequenceListWidget& twinList);

    void SetStatePictures(StatePictures pictures) { pictures_ = std::move(pictures); }
    void SetEmbedded(bool embedded) { embedded_ = embedded; }
    [[nodiscard]] SequenceListWidget& Active() const { return embedded_ ? twin_ : dialog_; }
    [[nodiscard]] SequenceListWidget& DialogList() const { return dialog_; }

    [[nodiscard]] int Count() const { return dialog_.count(); }
    [[nodiscard]] bool IsRow(int row) const { return row >= 0 && row < Count(); }
    // The dialog list's selected row, or -1.
    [[nodiscard]] int Selected() const { return dialog_.currentRow(); }
    // Selects `row` in both lists.
    void Select(int row);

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
    // The top of `row` in the active list's viewport.
    [[nodiscard]] int RowTop(int row) const;
    void SetEnabled(bool enabled);

  private:
    void FillItem(QListWidgetItem& item, const SequenceEntry& entry) const;

    SequenceListWidget& dialog_;
    SequenceListWidget& twin_;
    StatePictures pictures_;
    bool embedded_ = false;
};

}  // namespace vornex
