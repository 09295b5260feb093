/*
 * Turns stored macro events into the rows the editor shows. Each code is tried as a keyboard key
 * first and as a mouse button second, and a code that is neither yields no row.
 */
#include "macros/SequenceEntry.h"

#include <array>

namespace vornex {
namespace {

// The order must follow the mouse codes, since the code's distance from kMouseLeft is the index:
// 137 - 135 = 2 gives "Middle".
constexpr std::array<std::string_view, 5> kMouseCaptions = {"Left", "Right", "Middle", "Backward",
                                                            "Forward"};

}  // namespace

std::string_view MouseButtonCaption(int code) {
    if (code < kMouseLeft || code > kMouseForward) return {};
    return kMouseCaptions[static_cast<std::size_t>(code - kMouseLeft)];
}

std::optional<SequenceEntry> SequenceEntryOf(int code, bool press) {
    // Tested before the cast to KeyIndex, since the data word keeps just the low byte for the
    // code.
    if (code < 0 || code > 0xFF) return std::nullopt;
    const auto word = SequenceDataWord(static_cast<KeyIndex>(code), press);
    // A keyboard event is one whose index names a virtual key again.
    if (VirtualKeyOf(code)) {
        return SequenceEntry{KeyName(code), word,
                             press ? SequenceState::KeyPress : SequenceState::KeyRelease};
    }
    if (const std::string_view caption = MouseButtonCaption(code); !caption.empty()) {
        return SequenceEntry{caption, word,
                             press ? SequenceState::MousePress : SequenceState::MouseRelease};
    }
    return std::nullopt;
}

std::vector<SequenceEntry> SequenceOfEventList(const EventList& list) {
    std::vector<SequenceEntry> rows;
    const int n = EventCount(list);
    rows.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto entry =
            SequenceEntryOf(list.codes[static_cast<std::size_t>(i)], IsPressEvent(list, i));
        // After a dropped event the row numbers no longer match the event numbers in the list.
        if (entry) rows.push_back(*entry);
    }
    return rows;
}

}  // namespace vornex
