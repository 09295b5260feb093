/*
 * Edits a button's event list and builds the 48-byte block for the mouse. Each event is a code
 * plus one bit in the press mask, both found by the same index.
 */
#include "profiles/ActionRecord.h"

#include <algorithm>

#include "profiles/KeyCodes.h"

namespace vornex {

namespace {

// Event 10 lives in mask byte 1, bit 2.
constexpr std::size_t MaskByte(int index) {
    return static_cast<std::size_t>(index) / 8;
}
constexpr std::uint8_t MaskBit(int index) {
    return static_cast<std::uint8_t>(1u << (index % 8));
}

}  // namespace

int EventCount(const EventList& list) {
    return list.count <= EventList::kMaxEvents ? list.count : 0;
}

bool IsPressEvent(const EventList& list, int index) {
    // The limit is the capacity, not the stored count, so callers must stay below EventCount
    // themselves.
    if (index < 0 || index >= EventList::kMaxEvents) return false;
    return (list.pressMask[MaskByte(index)] & MaskBit(index)) != 0;
}

bool AppendEvent(EventList& list, std::uint8_t code, bool press) {
    // An oversized count reads as 0, so appending to such a list starts again at the first slot.
    const int n = EventCount(list);
    if (n >= EventList::kMaxEvents) return false;
    list.codes[static_cast<std::size_t>(n)] = code;
    if (press) {
        list.pressMask[MaskByte(n)] |= MaskBit(n);
    } else {
        // The slot may hold an old press bit, so a release has to clear it.
        list.pressMask[MaskByte(n)] &= static_cast<std::uint8_t>(~MaskBit(n));
    }
    list.count = static_cast<std::uint8_t>(n + 1);
    return true;
}

void ClearEvents(EventList& list) {
    const std::uint8_t slot = list.buttonSlot;
    list = EventList{};
    list.buttonSlot = slot;
}

std::array<std::uint8_t, sizeof(EventList)> EventTransferBytes(const ActionRecord& record,
                                                               int buttonNumber) {
    const EventList& source = record.events;
    const int n = EventCount(source);
    // Starting from zeros keeps leftover codes and mask bits beyond the count out of the transfer.
    EventList out{};
    out.buttonSlot = static_cast<std::uint8_t>(buttonNumber);
    out.count = static_cast<std::uint8_t>(n);
    // For 3 events this is 3 ^ 0xA5 = 0xA6.
    out.checkByte = EventCheckByte(n);
    for (int i = 0; i < n; ++i) {
        if (IsPressEvent(source, i)) out.pressMask[MaskByte(i)] |= MaskBit(i);
        out.codes[static_cast<std::size_t>(i)] =
            DeviceKeyCode(source.codes[static_cast<std::size_t>(i)]);
    }
    std::array<std::uint8_t, sizeof(EventList)> bytes{};
    const auto raw = std::as_bytes(std::span(&out, 1));
    std::transform(raw.begin(), raw.end(), bytes.begin(),
                   [](std::byte b) { return std::to_integer<std::uint8_t>(b); });
    return bytes;
}

}  // namespace vornex
