#include "ui/macros/SequenceRows.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>

namespace vornex {
namespace {

constexpr int kStatePictureSize = 16;
constexpr int kDataWordRole = Qt::UserRole;
constexpr int kStateRole = Qt::UserRole + 1;

QString CaptionText(std::string_view caption) {
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

}  // namespace

SequenceListWidget::SequenceListWidget(QWidget* parent) : QListWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // captions are never edited in place
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setIconSize(QSize(kStatePictureSize, kStatePictureSize));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    hide();
}

void SequenceListWidget::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    if (onMouseDown) onMouseDown(*this, event->button(), event->globalPosition().toPoint());
}

StatePictures LoadStatePictures(const std::filesystem::path& stripFile) {
    StatePictures pictures;
    const QImage strip(QString::fromStdString(stripFile.string()));
    if (strip.isNull()) return pictures;
    for (int i = 0; i < kStatePictureCount; ++i) {
        const QImage square =
            strip.copy(i * kStatePictureSize, 0, kStatePictureSize, kStatePictureSize);
        pictures[static_cast<std::size_t>(i)] = QIcon(QPixmap::fromImage(square));
    }
    return pictures;
}

SequenceRows::SequenceRows(SequenceListWidget& dialogList, SequenceListWidget& twinList)
    : dialog_(dialogList), twin_(twinList) {}

void SequenceRows::Select(int row) {
    for (SequenceListWidget* list : {&dialog_, &twin_})
        list->setCurrentRow(row);
}

void SequenceRows::FillItem(QListWidgetItem& item, const SequenceEntry& entry) const {
    item.setText(CaptionText(entry.caption));
    item.setData(kDataWordRole, entry.dataWord);
    const int state = static_cast<int>(entry.state);
    item.setData(kStateRole, state);
    item.setIcon(pictures_[static_cast<std::size_t>(state)]);
}

bool SequenceRows::InsertSequenceRow(int index, const SequenceEntry& entry, bool scroll) {
    const bool insert = IsRow(index);
    for (SequenceListWidget* list : {&dialog_, &twin_}) {
        auto* item = new QListWidgetItem;
        FillItem(*item, entry);
        if (insert) {
            list->insertItem(index, item);
        } else {
            list->addItem(item);
        }
    }
    if (scroll) ScrollToEnd();
    return true;
}

bool SequenceRows::InsertMouseRow(std::uint16_t dataWord, bool append, bool scroll) {
    const KeyIndex code = CodeOfDataWord(dataWord);
    const std::string_view caption = MouseButtonCaption(code);
    if (caption.empty()) return false;
    const SequenceEntry entry{
        caption, dataWord,
        IsPressDataWord(dataWord) ? SequenceState::MousePress : SequenceState::MouseRelease};
    return InsertSequenceRow(append ? -1 : Selected(), entry, scroll);
}

void SequenceRows::RemoveRow(int row) {
    if (!IsRow(row)) return;
    for (SequenceListWidget* list : {&dialog_, &twin_})
        delete list->takeItem(row);
}

void SequenceRows::RebuildSequenceRows(const EventList& events) {
    for (SequenceListWidget* list : {&dialog_, &twin_}) {
        list->setUpdatesEnabled(false);
        list->clear();
    }
    for (const SequenceEntry& entry : SequenceOfEventList(events))
        InsertSequenceRow(-1, entry, false);
    for (SequenceListWidget* list : {&dialog_, &twin_})
        list->setUpdatesEnabled(true);
    ScrollToEnd();
}

std::vector<SequenceEntry> SequenceRows::Entries() const {
    std::vector<SequenceEntry> entries;
    const SequenceListWidget& list = Active();
    entries.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row) {
        const auto word = static_cast<std::uint16_t>(list.item(row)->data(kDataWordRole).toUInt());
        if (auto entry = SequenceEntryOf(CodeOfDataWord(word), IsPressDataWord(word)))
            entries.push_back(*entry);
    }
    return entries;
}

void SequenceRows::ScrollSequenceList(int dy) {
    SequenceListWidget& list = Active();
    list.horizontalScrollBar()->setValue(0);
    QScrollBar* bar = list.verticalScrollBar();
    bar->setValue(bar->value() + dy);
}

void SequenceRows::ScrollToEnd() {
    for (SequenceListWidget* list : {&dialog_, &twin_})
        list->scrollToBottom();
}

int SequenceRows::RowTop(int row) const {
    const SequenceListWidget& list = Active();
    return list.visualItemRect(list.item(row)).top();
}

void SequenceRows::SetEnabled(bool enabled) {
    for (SequenceListWidget* list : {&dialog_, &twin_})
        list->setEnabled(enabled);
}

}  // namespace vornex
