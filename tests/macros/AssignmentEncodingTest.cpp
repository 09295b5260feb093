/*
 * Checks how a button's settings are written into a ButtonAssignment record and read back for
 * display. Most tests start from a menu template or the stock macro, encode a choice, look at the
 * stored fields or raw bytes, and decode the record again. Hot keys and repeated strokes share the
 * event list, a row of key codes with one press bit each, and macro sequences fill the same list
 * from rows. The limits are tested as well: too many strokes or rows, codes without a name, empty
 * choices and counts that do not fit the list.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "macros/AssignmentEncoding.h"
#include "macros/MacroRecord.h"
#include "macros/SequenceEntry.h"
#include "profiles/ActionTemplates.h"

namespace vornex {
namespace {

using Event = std::pair<int, bool>;  // code, press

// Unpacks the list into pairs that can be compared. Press bits are packed eight to a byte, lowest
// bit first: event 9 is bit 1 of pressMask[1]. The second loop condition keeps a count larger than
// the list from reading past its end.
std::vector<Event> EventsOf(const ButtonAssignment& record) {
    std::vector<Event> events;
    const EventList& list = record.action.events;
    for (int i = 0; i < list.count && i < EventList::kMaxEvents; ++i) {
        events.emplace_back(list.codes[static_cast<std::size_t>(i)],
                            (list.pressMask[static_cast<std::size_t>(i / 8)] >> (i % 8)) & 1);
    }
    return events;
}

// The template is dereferenced unchecked, so menuItem must be one that TemplateOfMenuItem knows.
// Only the action comes from the template; name and repeat count keep their initial values.
ButtonAssignment RecordOfTemplate(const char* menuItem) {
    ButtonAssignment record{};
    record.action = *TemplateOfMenuItem(menuItem);
    return record;
}

// Modifiers go down in the order Ctrl, Shift, Alt, Win, then the key is struck, and they come up
// in reverse, so the key falls while all of them are held. A modifier without a key is a valid
// choice.
TEST(HotKeyEncoding, ModifiersWrapTheKeyInOrder) {
    struct Case {
        const char* what;
        HotKeyChoice choice;
        std::vector<Event> events;
    } const cases[] = {
        {"Ctrl+Alt+A",
         {.ctrl = true, .alt = true, .key = kKeyA},
         {{127, true}, {131, true}, {1, true}, {1, false}, {131, false}, {127, false}}},
        {"Shift alone", {.shift = true}, {{129, true}, {129, false}}},
        {"None with F1, modifiers ignored",
         {.noModifiers = true, .ctrl = true, .key = 69},
         {{69, true}, {69, false}}},
        {"all four and Z",
         {.ctrl = true, .shift = true, .alt = true, .win = true, .key = 26},
         {{127, true},
          {129, true},
          {131, true},
          {133, true},
          {26, true},
          {26, false},
          {133, false},
          {131, false},
          {129, false},
          {127, false}}},
    };
    for (const Case& c : cases) {
        ButtonAssignment record = RecordOfTemplate("HotKey");
        record.action.events.count = 7;  // an old list is replaced, not extended
        ASSERT_TRUE(EncodeHotKey(record, c.choice)) << c.what;
        EXPECT_EQ(EventsOf(record), c.events) << c.what;
        // The stroke is in the event list, so the single-key field, which a held stroke uses,
        // stays 0.
        EXPECT_EQ(record.action.singleKey, 0) << c.what;
        EXPECT_EQ(record.action.category, 2) << c.what;

        HotKeyChoice shown = DecodeHotKey(record);
        EXPECT_EQ(shown.key, c.choice.key) << c.what;
        EXPECT_EQ(shown.noModifiers, c.choice.noModifiers) << c.what;
        // With "None" the ignored modifiers are not written to the flags, so the Ctrl of that case
        // cannot come back and only key and noModifiers are compared.
        if (!c.choice.noModifiers) {
            EXPECT_EQ(shown, c.choice) << c.what;
        }
    }
}

TEST(HotKeyEncoding, FlagBytesAndTheExampleMask) {
    ButtonAssignment record = RecordOfTemplate("HotKey");
    ASSERT_TRUE(EncodeHotKey(record, {.ctrl = true, .alt = true, .key = kKeyA}));
    EXPECT_EQ(record.action.events.count, 6);
    // Six events: Ctrl, Alt and A go down as events 0 to 2, then three releases follow. Bits 0 to
    // 2 are set, which makes 0x07.
    EXPECT_EQ(record.action.events.pressMask[0], 0x07);
    // A hot key has no name, so the name's first bytes hold its flags: byte 0 for "None", then the
    // four modifiers, with Ctrl and Alt setting bytes 1 and 3.
    const std::uint8_t flags[] = {0, 1, 0, 1, 0};
    EXPECT_EQ(std::memcmp(record.name.data(), flags, sizeof flags), 0);

    // "None" keeps the old modifier flags but plays no modifier.
    ASSERT_TRUE(EncodeHotKey(record, {.noModifiers = true, .shift = true, .key = 69}));
    const std::uint8_t kept[] = {1, 1, 0, 1, 0};
    EXPECT_EQ(std::memcmp(record.name.data(), kept, sizeof kept), 0);
    // The list now starts with the key itself although two modifier flags are still set. Decoding
    // must heed the "None" flag first and not skip two events for them.
    EXPECT_EQ(DecodeHotKey(record).key, 69);
}

// A refused choice must leave the whole record alone, flags included, so the encoder has to decide
// before its first write. "None" with Ctrl is refused too: the modifier is ignored and no key
// remains.
TEST(HotKeyEncoding, NeitherKeyNorModifierChangesNothing) {
    ButtonAssignment record = RecordOfTemplate("HotKey");
    ASSERT_TRUE(EncodeHotKey(record, {.win = true, .key = kKeyD}));
    const ButtonAssignment before = record;
    EXPECT_FALSE(EncodeHotKey(record, {}));
    EXPECT_FALSE(EncodeHotKey(record, {.noModifiers = true, .ctrl = true}));
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

TEST(HotKeyEncoding, DecodeOfAHandMadeListStaysInside) {
    ButtonAssignment record = RecordOfTemplate("HotKey");
    // All four modifiers are flagged, so the key would be expected at index 4, after their
    // presses.
    record.name[1] = record.name[2] = record.name[3] = record.name[4] = 1;
    record.action.events.count = 3;  // fewer than the four flagged modifiers
    EXPECT_EQ(DecodeHotKey(record).key, kKeyNone);
    record.action.events.count = 200;  // beyond the list: treated as empty
    EXPECT_EQ(DecodeHotKey(record).key, kKeyNone);
}

TEST(RepeatedStroke, FireClickAndFireKeyEncodings) {
    struct Case {
        const char* what;
        const char* menuItem;
        KeyIndex code;
        // Strokes as asked for; the stored count is held within 0 to 20.
        int strokes;
        int storedCount;
        // Holds the code only for a held stroke, that is when the stored count is 0; otherwise the
        // strokes are in the list.
        KeyIndex singleKey;
        // Two events for each stroke, a press and a release. 20 strokes fill 40 events, the most
        // the list takes, which is why 25 is cut to 20.
        int events;
    } const cases[] = {
        {"right click 3 times", "MouseBtnRepeat", FireClickCode(1), 3, 3, 0, 6},
        {"middle click held", "MouseBtnRepeat", FireClickCode(2), 0, 0, 137, 0},
        {"unknown choice is left", "MouseBtnRepeat", FireClickCode(7), 1, 1, 0, 2},
        {"key 25 times stores 20", "KeyboardRepeat", kKeyA, 25, 20, 0, 40},
        {"negative strokes are 0", "KeyboardRepeat", kKeyA, -4, 0, kKeyA, 0},
    };
    for (const Case& c : cases) {
        ButtonAssignment record = RecordOfTemplate(c.menuItem);
        ASSERT_TRUE(EncodeRepeatedStroke(record, c.code, c.strokes)) << c.what;
        EXPECT_EQ(record.repeatCount, c.storedCount) << c.what;
        EXPECT_EQ(record.action.singleKey, c.singleKey) << c.what;
        const std::vector<Event> events = EventsOf(record);
        ASSERT_EQ(static_cast<int>(events.size()), c.events) << c.what;
        for (std::size_t i = 0; i < events.size(); ++i) {
            // Even events are presses and odd ones releases, all with the same code.
            EXPECT_EQ(events[i], Event(c.code, i % 2 == 0)) << c.what << " event " << i;
        }
        // The decoder shows the stored count, not the one asked for: 25 strokes come back as 20
        // and -4 as 0.
        EXPECT_EQ(DecodeRepeatedStroke(record), (RepeatedStroke{c.code, c.storedCount})) << c.what;
    }
    ButtonAssignment record = RecordOfTemplate("KeyboardRepeat");
    // Without a code there is nothing to repeat, whatever the number of strokes.
    EXPECT_FALSE(EncodeRepeatedStroke(record, kKeyNone, 3));
    EXPECT_EQ(FireClickChoice(kMouseRight), 1);
    EXPECT_EQ(FireClickChoice(kMouseMiddle), 2);
    EXPECT_EQ(FireClickChoice(kMouseLeft), 0);
}

TEST(RepeatedStroke, HeldStrokeLeavesTheOldListForTheMouseToIgnore) {
    ButtonAssignment record = RecordOfTemplate("MouseBtnRepeat");
    ASSERT_TRUE(EncodeRepeatedStroke(record, kMouseRight, 2));
    ASSERT_TRUE(EncodeRepeatedStroke(record, kMouseMiddle, 0));
    // The two right clicks, four events, are still in the list. The decoder must therefore take a
    // held stroke from the single-key field, or it would show the right button here.
    EXPECT_EQ(EventsOf(record).size(), 4u);
    EXPECT_EQ(DecodeRepeatedStroke(record), (RepeatedStroke{kMouseMiddle, 0}));
}

TEST(RepeatedStroke, EmptyRecordShowsTheLeftoverCountOnlyForAFireKey) {
    // Choosing the template keeps the detail of the button's previous function.
    ButtonAssignment fireKey = RecordOfTemplate("KeyboardRepeat");
    fireKey.repeatCount = 5;
    EXPECT_EQ(DecodeRepeatedStroke(fireKey), (RepeatedStroke{kKeyNone, 5}));
    ButtonAssignment fireClick = RecordOfTemplate("MouseBtnRepeat");
    fireClick.repeatCount = 5;
    EXPECT_EQ(DecodeRepeatedStroke(fireClick), (RepeatedStroke{kKeyNone, 0}));
    // The decoder has to mask these bits before telling a fire click from a fire key, or the
    // leftover 5 could show.
    fireClick.action.category |= 0xF0;  // high bits are not part of the category
    EXPECT_EQ(DecodeRepeatedStroke(fireClick), (RepeatedStroke{kKeyNone, 0}));
}

TEST(SequenceEntry, RowsOfEvents) {
    struct Case {
        int code;
        bool press;
        std::string_view caption;
        // The code is in the low byte and 0x0100 marks a press: 108 is 0x6C, so pressing it gives
        // 0x016C, while releasing 127 gives plain 0x007F.
        std::uint16_t word;
        SequenceState state;
    } const cases[] = {
        {1, true, "A", 0x0101, SequenceState::KeyPress},
        {127, false, "L-CTRL", 0x007F, SequenceState::KeyRelease},
        {108, true, "NPAD Enter", 0x016C, SequenceState::KeyPress},
        {135, true, "Left", 0x0187, SequenceState::MousePress},
        {139, false, "Forward", 0x008B, SequenceState::MouseRelease},
    };
    for (const Case& c : cases) {
        const auto entry = SequenceEntryOf(c.code, c.press);
        ASSERT_TRUE(entry) << c.code;
        EXPECT_EQ(*entry, (SequenceEntry{c.caption, c.word, c.state})) << c.code;
        EXPECT_EQ(CodeOfDataWord(entry->dataWord), c.code);
        EXPECT_EQ(IsPressDataWord(entry->dataWord), c.press);
    }
    // Codes without a name give no entry, including gaps between named ones such as 40 and 49. 256
    // and -1 do not fit the code's byte and must be refused too, not wrapped into it.
    for (int dropped : {0, 40, 49, 140, 141, 142, 255, 256, -1}) {
        EXPECT_FALSE(SequenceEntryOf(dropped, true)) << dropped;
    }
}

TEST(SequenceEntry, RowsRoundTripThroughTheEventListAndUnnamedCodesDrop) {
    std::vector<SequenceEntry> rows;
    for (auto [code, press] : {Event{129, true}, Event{136, true}, Event{136, false},
                               Event{20, true}, Event{20, false}, Event{129, false}}) {
        // Dereferenced without a check, so the codes above must all have names.
        rows.push_back(*SequenceEntryOf(code, press));
    }
    ButtonAssignment record = StockMacroRecord();
    // A slot other than 0 beforehand shows that encoding resets it.
    record.action.events.buttonSlot = 5;
    ASSERT_TRUE(EncodeSequence(record, rows));
    EXPECT_EQ(record.action.events.buttonSlot, 0);  // stored lists keep slot 0
    EXPECT_EQ(record.action.events.checkByte, 0);
    EXPECT_EQ(SequenceOfEventList(record.action.events), rows);

    record.action.events.codes[2] = 141;  // a device code without a key
    const std::vector<SequenceEntry> shown = SequenceOfEventList(record.action.events);
    // Index 2 was the release of 136. With that row dropped the later ones move up, so the press
    // of 20, "T", now stands third.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[2].caption, "T");

    // One row more than the list holds. The encoder refuses it whole instead of cutting it, and
    // the six events from before stay.
    const std::vector<SequenceEntry> tooMany(41, rows[0]);
    EXPECT_FALSE(EncodeSequence(record, tooMany));
    EXPECT_EQ(record.action.events.count, 6);
    EXPECT_TRUE(EncodeSequence(record, std::span(tooMany).first(40)));
    EXPECT_EQ(record.action.events.count, 40);
}

// Pins the record's layout byte by byte, with each byte not named below expected to be 0. Moving
// or resizing a field shifts the offsets and fails here, even where encoder and decoder still
// agree with each other.
TEST(StockMacroRecord, BytesOfANewMacro) {
    const ButtonAssignment record = StockMacroRecord();
    std::uint8_t bytes[sizeof record];
    std::memcpy(bytes, &record, sizeof record);
    std::uint8_t expected[92] = {};
    expected[32] = 1;     // repeat count
    expected[33] = 0x05;  // delay on, new-record mark
    expected[34] = 20;    // fixed delay, little-endian
    expected[38] = 1;     // repeat by count
    expected[41] = 7;     // macro category
    expected[42] = 7;     // action code "Macro"
    expected[46] = EventCheckByte(0);
    EXPECT_EQ(std::memcmp(bytes, expected, sizeof expected), 0);
    EXPECT_EQ(DelayModeOf(record), DelayMode::On);
    EXPECT_EQ(RepeatModeOf(record), RepeatMode::ByCount);
}

// Characters take two bytes each, so fifteen fill bytes 0 to 29 and the closing zero takes 30 and
// 31. Uncut, the longer name would put its sixteenth character, "6", at byte 30.
TEST(MacroName, FifteenCharactersAtMost) {
    ButtonAssignment record = StockMacroRecord();
    SetMacroName(record, u"123456789012345");
    EXPECT_EQ(MacroName(record), u"123456789012345");
    SetMacroName(record, u"1234567890123456789");
    EXPECT_EQ(MacroName(record), u"123456789012345");
    EXPECT_EQ(record.name[30], 0);
    SetMacroName(record, u"ab");
    EXPECT_EQ(MacroName(record), u"ab");
    // "ab" and its closing zero end at byte 5; byte 6 held the "4" of the old name.
    EXPECT_EQ(record.name[6], 0);  // the longer old name is cleared
}

}  // namespace
}  // namespace vornex
