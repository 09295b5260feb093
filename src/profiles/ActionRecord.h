#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "profiles/LittleEndian.h"

namespace vornex {

// A button's event list as the mouse receives it after the button slot.
// Counts above kMaxEvents can only come from a hand-made file; every reader
// below treats such a list as empty and the stored bytes are left as they are.
struct EventList {
    static constexpr int kMaxEvents = 40;
    static constexpr int kMaskBytes = 5;

    std::uint8_t buttonSlot;
    std::uint8_t count;
    std::uint8_t checkByte;
    std::array<std::uint8_t, kMaskBytes> pressMask;
    std::array<std::uint8_t, kMaxEvents> codes;
};

static_assert(offsetof(EventList, buttonSlot) == 0);
static_assert(offsetof(EventList, count) == 1);
static_assert(offsetof(EventList, checkByte) == 2);
static_assert(offsetof(EventList, pressMask) == 3);
static_assert(offsetof(EventList, codes) == 8);
static_assert(sizeof(EventList) == 48);

// What a button does; the only part of a button that reaches the mouse.
struct ActionRecord {
    std::uint8_t category;    // ActionCategory in the low four bits
    std::uint8_t actionCode;  // index of the action's display name
    std::uint8_t singleKey;   // KeyIndex sent as one key, 0 = none
    EventList events;
};

static_assert(offsetof(ActionRecord, category) == 0);
static_assert(offsetof(ActionRecord, actionCode) == 1);
static_assert(offsetof(ActionRecord, singleKey) == 2);
static_assert(offsetof(ActionRecord, events) == 3);
static_assert(offsetof(ActionRecord, events) + offsetof(EventList, count) == 4);
static_assert(offsetof(ActionRecord, events) + offsetof(EventList, checkByte) == 5);
static_assert(offsetof(ActionRecord, events) + offsetof(EventList, pressMask) == 6);
static_assert(offsetof(ActionRecord, events) + offsetof(EventList, codes) == 11);
static_assert(sizeof(ActionRecord) == 51);

// One button of a profile, and one macro of the macro library.
struct ButtonAssignment {
    static constexpr int kNameUnits = 16;  // at most 15 characters, unit 15 always 0

    std::array<std::uint8_t, 2 * kNameUnits> name;  // a hot key keeps its modifier flags in 0..4
    std::uint8_t repeatCount;
    std::uint8_t delayFlags;
    LeI32 fixedDelay;
    std::uint8_t repeatByCount;
    std::uint8_t repeatUntilPressedAgain;
    std::uint8_t repeatUntilReleased;
    ActionRecord action;
};

static_assert(offsetof(ButtonAssignment, name) == 0);
static_assert(offsetof(ButtonAssignment, repeatCount) == 32);
static_assert(offsetof(ButtonAssignment, delayFlags) == 33);
static_assert(offsetof(ButtonAssignment, fixedDelay) == 34);
static_assert(offsetof(ButtonAssignment, repeatByCount) == 38);
static_assert(offsetof(ButtonAssignment, repeatUntilPressedAgain) == 39);
static_assert(offsetof(ButtonAssignment, repeatUntilReleased) == 40);
static_assert(offsetof(ButtonAssignment, action) == 41);
static_assert(offsetof(ButtonAssignment, action) + offsetof(ActionRecord, events) == 44);
static_assert(sizeof(ButtonAssignment) == 92);

static_assert(std::is_trivially_copyable_v<ButtonAssignment>);
static_assert(std::is_standard_layout_v<ButtonAssignment>);

// XOR constant of the event list's check byte; the mouse expects count ^ this.
inline constexpr std::uint8_t kEventCheckXor = 0xA5;

[[nodiscard]] constexpr std::uint8_t EventCheckByte(int count) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(count) ^ kEventCheckXor);
}

// The number of events to play: the stored count, or 0 when it exceeds 40.
[[nodiscard]] int EventCount(const EventList& list);
[[nodiscard]] bool IsPressEvent(const EventList& list, int index);

// Adds one event when fewer than 40 are held; false when the list is full.
bool AppendEvent(EventList& list, std::uint8_t code, bool press);
// Clears count, check byte, mask and codes; the button slot stays.
void ClearEvents(EventList& list);

// The mouse's view of the record: the bytes from the button slot on, with the
// button number, a fresh check byte and every event turned into its device code.
[[nodiscard]] std::array<std::uint8_t, sizeof(EventList)> EventTransferBytes(
    const ActionRecord& record, int buttonNumber);

[[nodiscard]] inline std::span<const std::byte> RecordBytes(const ButtonAssignment& a) {
    return std::as_bytes(std::span(&a, 1));
}

}  // namespace vornex
