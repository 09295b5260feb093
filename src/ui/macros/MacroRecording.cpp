/*
 * Turns typed keys into rows of the sequence list and tells the caller by the outcome when to
 * stop. Keys count only after Begin; the insert position is set separately and is not reset by
 * Begin or End.
 */
#include "ui/macros/MacroRecording.h"

#include <algorithm>

#include "macros/MacroRecord.h"
#include "ui/macros/SequenceMenu.h"
#include "ui/macros/SequenceRows.h"

namespace vornex {

void MacroRecording::Begin(bool escapeEnds) {
    active_ = true;
    escapeEnds_ = escapeEnds;
    pressed_.reset();
}

MacroRecording::Outcome MacroRecording::KeyTyped(const VirtualKeyRow& key, bool press,
                                                 bool delays) {
    if (!active_) return Outcome::Ignored;
    if (escapeEnds_ && key.index == KeyOfVirtualKey(kVkEscape, false).index) return Outcome::Ended;
    // The release of a key held as the recording began (the Space or Enter
    // that started it) has no press to go with.
    if (press) pressed_.set(key.index);
    if (!press && !pressed_.test(key.index)) return Outcome::Ignored;
    const SequenceEntry entry{key.name, SequenceDataWord(key.index, press),
                              press ? SequenceState::KeyPress : SequenceState::KeyRelease};
    const int at = insertPosition_;
    if (!rows_.InsertSequenceRow(at, entry, at < 0)) return Outcome::Ignored;
    if (at >= 0) {
        rows_.Select(at);
        // The next key goes after this one: from position 3, a press lands in row 3 and its
        // release in row 4.
        ++insertPosition_;
        CentreOn(at);
    }
    // The key that reaches the limit is still stored: the 40th row, or the 39th with delays.
    return rows_.Count() >= (delays ? kMaxSequenceRows - 1 : kMaxSequenceRows) ? Outcome::Ended
                                                                               : Outcome::Added;
}

void MacroRecording::CentreOn(int row) {
    const int distance = rows_.RowTop(std::min(row, rows_.Count() - 1));
    const int half = rows_.List().viewport()->height() / 2;
    rows_.ScrollSequenceList(distance >= 0 ? distance - half : distance + half);
}

}  // namespace vornex
