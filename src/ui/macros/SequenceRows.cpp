/*
 * Keeps a macro's events as rows of a list widget. Each row carries its data word beside the
 * caption, and Entries rebuilds the events from those words. Rows from an event list, from typed
 * keys and from mouse events all go through InsertSequenceRow, which fills and places the item.
 * The widget passes mouse presses and menu keys on to callbacks, if they are set.
 */
#include "ui/macros/SequenceRows.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>

#include "languages/AddedTexts.h"

namespace vornex {
namespace {

constexpr int kStatePictureSize = 16;
constexpr int kDataWordRole = Qt::UserRole;
constexpr int kStateRole = Qt::UserRole + 1;

QString CaptionText(std::string_view caption) {
    // The length comes from the view, which need not end in a null character.
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// What the row's state picture shows, in words for a screen reader.
QString SpokenRow(const SequenceEntry& entry, Language language) {
    const QString caption = CaptionText(entry.caption);
    const auto said = [&](std::string_view english) {
        // The text is looked up with %1 still in it, so a translation can put the caption where
        // its word order needs it.
        return CaptionText(AddedTextIn(language, english)).arg(caption);
    };
    switch (entry.state) {
        case SequenceState::KeyPress:
            return said("%1 key down");
        case SequenceState::KeyRelease:
            return said("%1 key up");
        case SequenceState::MousePress:
            return said("%1 button down");
        case SequenceState::MouseRelease:
            return said("%1 button up");
    }
    return caption;
}

}  // namespace

SequenceListWidget::SequenceListWidget(QWidget* parent) : QListWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // captions are never edited in place
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    // ScrollSequenceList adds pixel distances to the scroll bar's value; with scrolling by item
    // the bar would count rows instead.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setIconSize(QSize(kStatePictureSize, kStatePictureSize));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    hide();
}

void SequenceListWidget::mousePressEvent(QMouseEvent* event) {
    // The base class goes first, so the pressed row is already selected when the callback opens a
    // menu for it.
    QListWidget::mousePressEvent(event);
    if (onMouseDown) onMouseDown(*this, event->button(), event->globalPosition().toPoint());
}

void SequenceListWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        MenuKey();
        return;
    }
    QListWidget::keyPressEvent(event);
}

// The pointer's right click comes as a mouse press; only the keyboard's here.
void SequenceListWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard) MenuKey();
}

void SequenceListWidget::MenuKey() {
    const QListWidgetItem* item = currentItem();
    if (!item || !onMenuKey) return;
    // Item rectangles are in viewport coordinates, so the viewport, not the list, has to map the
    // point.
    onMenuKey(viewport()->mapToGlobal(visualItemRect(item).bottomLeft()));
}

StatePictures LoadStatePictures(const std::filesystem::path& stripFile) {
    StatePictures pictures;
    const QImage strip(QString::fromStdString(stripFile.string()));
    // If the strip cannot be loaded, the pictures stay empty and rows show their captions alone.
    if (strip.isNull()) return pictures;
    for (int i = 0; i < kStatePictureCount; ++i) {
        const QImage square =
            strip.copy(i * kStatePictureSize, 0, kStatePictureSize, kStatePictureSize);
        pictures[static_cast<std::size_t>(i)] = QIcon(QPixmap::fromImage(square));
    }
    return pictures;
}

SequenceRows::SequenceRows(SequenceListWidget& list) : list_(list) {}

void SequenceRows::FillItem(QListWidgetItem& item, const SequenceEntry& entry) const {
    item.setText(CaptionText(entry.caption));
    item.setData(Qt::AccessibleTextRole, SpokenRow(entry, language_));
    item.setData(kDataWordRole, entry.dataWord);
    const int state = static_cast<int>(entry.state);
    item.setData(kStateRole, state);
    item.setIcon(pictures_[static_cast<std::size_t>(state)]);
}

// The row limit is not checked here: MacroRecording ends a recording at it, and SequenceMenu hides
// its insert items. The list takes ownership of the new item.
bool SequenceRows::InsertSequenceRow(int index, const SequenceEntry& entry, bool scroll) {
    auto* item = new QListWidgetItem;
    FillItem(*item, entry);
    // An index that is not a row, such as -1 or the row count, appends.
    if (IsRow(index)) {
        list_.insertItem(index, item);
    } else {
        list_.addItem(item);
    }
    if (scroll) ScrollToEnd();
    return true;
}

bool SequenceRows::InsertMouseRow(std::uint16_t dataWord, bool append, bool scroll) {
    const KeyIndex code = CodeOfDataWord(dataWord);
    const std::string_view caption = MouseButtonCaption(code);
    // A code without a mouse-button caption adds no row.
    if (caption.empty()) return false;
    const SequenceEntry entry{
        caption, dataWord,
        IsPressDataWord(dataWord) ? SequenceState::MousePress : SequenceState::MouseRelease};
    return InsertSequenceRow(append ? -1 : Selected(), entry, scroll);
}

void SequenceRows::RemoveRow(int row) {
    // takeItem gives up the list's ownership, so the item has to be deleted here.
    if (IsRow(row)) delete list_.takeItem(row);
}

void SequenceRows::RebuildSequenceRows(const EventList& events) {
    // Painting is held back while the rows are replaced, so the list does not redraw for each one.
    list_.setUpdatesEnabled(false);
    list_.clear();
    for (const SequenceEntry& entry : SequenceOfEventList(events))
        InsertSequenceRow(-1, entry, false);
    list_.setUpdatesEnabled(true);
    ScrollToEnd();
}

std::vector<SequenceEntry> SequenceRows::Entries() const {
    std::vector<SequenceEntry> entries;
    const SequenceListWidget& list = list_;
    entries.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row) {
        const auto word = static_cast<std::uint16_t>(list.item(row)->data(kDataWordRole).toUInt());
        // The data word decides, not the caption or the stored state. A word that gives no entry
        // is left out, so the result can be shorter than the list.
        if (auto entry = SequenceEntryOf(CodeOfDataWord(word), IsPressDataWord(word)))
            entries.push_back(*entry);
    }
    return entries;
}

void SequenceRows::ScrollSequenceList(int dy) {
    list_.horizontalScrollBar()->setValue(0);
    QScrollBar* bar = list_.verticalScrollBar();
    // The scroll bar limits the value to its own range, so a distance past either end stops there.
    bar->setValue(bar->value() + dy);
}

void SequenceRows::ScrollToEnd() {
    list_.scrollToBottom();
}

int SequenceRows::RowTop(int row) const {
    // Measured from the top of the visible area, so a row scrolled off above gives a negative
    // number.
    return list_.visualItemRect(list_.item(row)).top();
}

void SequenceRows::SetEnabled(bool enabled) {
    list_.setEnabled(enabled);
}

}  // namespace vornex
