// The recorder: key strokes typed while the editor is active become rows of
// the key-sequence list, or the key of the key box.
#include <QApplication>

#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"
#include "profiles/KeyCodes.h"
#include "skin/Skin.h"
#include "ui/macros/FormSetup.h"
#include "ui/skinnames/MacroEditor.h"

namespace vornex {

void TFormSetup::SetKeyboardCapture(bool on, bool remember) {
    capture_.SetKeyboardCapture(on, remember);
}

bool TFormSetup::TakesKeys() const {
    const QWidget* editorWindow = embedded_ ? &mainForm_ : this;
    const bool active = QApplication::activeWindow() == editorWindow;
    return active && (recording_ || KeyBoxHasFocus());
}

bool TFormSetup::KeyBoxHasFocus() const {
    return keyBox_->isVisible() && keyBox_->hasFocus();
}

bool TFormSetup::HandleRecorderKey(unsigned vk, std::uint8_t flags) {
    // A key typed while recording never reaches a control, the last one included.
    const bool taken = TakesKeys();
    const bool keyBox = KeyBoxHasFocus();
    const bool recording = recording_;
    flags &= kKeyFlagExtended | kKeyFlagUp;
    if (vk == lastKey_.vk && flags == lastKey_.flags) return taken;
    lastKey_ = {vk, flags};  // a press whose release was lost counts once
    const bool press = (flags & kKeyFlagUp) == 0;
    const VirtualKeyRow key = KeyOfVirtualKey(vk, (flags & kKeyFlagExtended) != 0);
    if (key.index == kKeyNone) return taken;
    if (keyBox) {
        if (press) ShowKeyBoxKey(key.index);
    } else if (recording) {
        const SequenceEntry entry{key.name, SequenceDataWord(key.index, press),
                                  press ? SequenceState::KeyPress : SequenceState::KeyRelease};
        const int at = insertPosition_;
        if (rows_.InsertSequenceRow(at, entry, at < 0)) {
            if (at >= 0) {
                rows_.Select(at);
                ++insertPosition_;
                // Bring the new row to the middle of the list.
                const SequenceListWidget& list = rows_.Active();
                const int distance = rows_.RowTop(std::min(at, rows_.Count() - 1));
                const int half = list.viewport()->height() / 2;
                rows_.ScrollSequenceList(distance >= 0 ? distance - half : distance + half);
            }
            const bool delays = (Macros().WorkingRecord().delayFlags & kDelayOn) != 0;
            if (rows_.Count() >= (delays ? kMaxSequenceRows - 1 : kMaxSequenceRows))
                SetRecording(false, true);
        }
    }
    return taken;
}

void TFormSetup::SetRecording(bool on, bool act) {
    if (!skin_) return;
    recording_ = on;
    skin_->SetButtonChecked(skinnames::macro_editor::kRecord, on);
    if (!act) return;
    MacroModel& macros = Macros();
    if (on) {
        if (insertPosition_ < 0) {
            // A plain recording replaces the macro's events.
            macros.WorkingRecord().action = StockMacroRecord().action;
            rows_.RebuildSequenceRows(macros.WorkingRecord().action.events);
        }
        SetEditorEnabled(false, false);
        SetKeyboardCapture(true, true);
        return;
    }
    SetKeyboardCapture(false, true);
    SetEditorEnabled(true, false);
    if (rows_.Count() > 0) CommitWorkingRecord(false);
    SelectMacroIndex(macros.Selection());
}

}  // namespace vornex
