#pragma once

#include <bitset>

#include "profiles/KeyCodes.h"

namespace vornex {

class SequenceRows;

// One recording of keys into a key-sequence list: where the rows go, which
// releases count, and when the recording ends by itself.
class MacroRecording {
  public:
    explicit MacroRecording(SequenceRows& rows) : rows_(rows) {}

    // What a typed key did.
    enum class Outcome { Ignored, Added, Ended };

    // Starts taking keys. `escapeEnds`: Escape ends the recording instead of
    // being recorded (a recording the keyboard started).
    void Begin(bool escapeEnds);
    void End() { active_ = false; }
    [[nodiscard]] bool Active() const { return active_; }
    // The rows go before `row` (and on after each other), or at the end for -1.
    void InsertAt(int row) { insertPosition_ = row; }
    [[nodiscard]] bool Inserting() const { return insertPosition_ >= 0; }

    // A key typed while recording becomes a row; `delays`: the macro keeps its
    // delays, which take one row of the limit.
    Outcome KeyTyped(const VirtualKeyRow& key, bool press, bool delays);

  private:
    // Brings the row just inserted to the middle of the list.
    void CentreOn(int row);

    SequenceRows& rows_;
    bool active_ = false;
    bool escapeEnds_ = false;
    std::bitset<kKeyIndexCount> pressed_;
    int insertPosition_ = -1;
};

}  // namespace vornex
