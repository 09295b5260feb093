/*
 * Checks the fixed-size action records behind mouse buttons: building event lists, looking up the
 * built-in templates by menu name, and turning a record into the bytes sent to the device. An
 * event list keeps key codes beside a press mask with one bit per event, and its count decides how
 * much of both is used. Templates feed the send form and transfer checks, and damaged records are
 * used to show that a bad count or code stays within bounds.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "profiles/ActionRecord.h"
#include "profiles/ActionTemplates.h"
#include "profiles/KeyCodes.h"

namespace vornex {
namespace {

// Views the record as raw memory, so comparisons cover its layout as well as its values.
std::vector<std::uint8_t> Bytes(const ActionRecord& record) {
    const auto raw = std::as_bytes(std::span(&record, 1));
    std::vector<std::uint8_t> out;
    for (std::byte b : raw)
        out.push_back(std::to_integer<std::uint8_t>(b));
    return out;
}

TEST(EventListTest, AppendFillsCodesAndMaskUpToForty) {
    EventList list{};
    list.buttonSlot = 4;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(AppendEvent(list, static_cast<std::uint8_t>(i + 1), i % 3 == 0));
    }
    // Forty codes fill the list, and the five mask bytes hold exactly 40 bits. A further event is
    // refused and leaves the count at 40.
    EXPECT_FALSE(AppendEvent(list, 99, true));
    EXPECT_EQ(EventCount(list), 40);
    EXPECT_EQ(list.codes[39], 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(IsPressEvent(list, i), i % 3 == 0) << i;
    EXPECT_FALSE(IsPressEvent(list, 40));

    // Clearing empties codes, mask and count but keeps the button slot, so the list still belongs
    // to the same button.
    ClearEvents(list);
    EXPECT_EQ(list.buttonSlot, 4);
    EXPECT_EQ(EventCount(list), 0);
    EXPECT_EQ(list.pressMask[0] | list.pressMask[4] | list.codes[0], 0);
}

TEST(EventListTest, AppendedReleaseClearsAStaleMaskBit) {
    EventList list{};
    // Every bit starts set, so a release appended at index 0 has to clear its own bit. Merely
    // leaving it alone would read as a press.
    list.pressMask[0] = 0xFF;
    AppendEvent(list, kKeyA, false);
    EXPECT_FALSE(IsPressEvent(list, 0));
}

TEST(EventListTest, CountAboveFortyReadsAsEmpty) {
    EventList list{};
    list.count = 41;
    list.codes.fill(kKeyA);
    EXPECT_EQ(EventCount(list), 0);
    list.count = 255;
    EXPECT_EQ(EventCount(list), 0);
    // With 255 in the count, appending starts again at index 0 and leaves a count of 1 instead of
    // writing far past the codes.
    ASSERT_TRUE(AppendEvent(list, kKeyC, true));
    EXPECT_EQ(EventCount(list), 1);
    EXPECT_EQ(list.codes[0], kKeyC);
}

TEST(ActionTemplatesTest, CopySendsItsEventsAsDeviceCodes) {
    const ActionRecord* copy = TemplateOfMenuItem("Copy");
    ASSERT_NE(copy, nullptr);
    // Byte 4 is the event count, 5 the check byte, 6 to 10 the press mask and 11 to 50 the forty
    // codes. Mask 0x03 marks the first two events as presses: Ctrl down, C down, C up, Ctrl up.
    std::vector<std::uint8_t> expected(51, 0);
    expected[0] = 5;
    expected[1] = 36;
    expected[4] = 4;
    expected[5] = EventCheckByte(4);
    expected[6] = 0x03;
    expected[11] = kKeyLeftCtrl;
    expected[12] = kKeyC;
    expected[13] = kKeyC;
    expected[14] = kKeyLeftCtrl;
    EXPECT_EQ(Bytes(*copy), expected);
    EXPECT_EQ(SendFormOf(*copy), SendForm::EventTransfer);

    // The transfer starts with the slot passed in, here 3, not the 0 stored in the template.
    // Count, check byte and mask follow, then codes translated for the device: left Ctrl goes out
    // as 0x3A and C as 0x30.
    const auto sent = EventTransferBytes(*copy, 3);
    const std::vector<std::uint8_t> head(sent.begin(), sent.begin() + 12);
    EXPECT_EQ(head, (std::vector<std::uint8_t>{3, 4, EventCheckByte(4), 0x03, 0, 0, 0, 0, 0x3A,
                                               0x30, 0x30, 0x3A}));
    for (std::size_t i = 12; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], 0) << i;
}

TEST(ActionTemplatesTest, TableShapes) {
    struct Case {
        std::string_view item;
        int category;
        int code;
        int singleKey;
        int events;
        // In these rows a record with events is sent as a transfer, one with only a single key as
        // that key, and one with neither as a built-in function.
        SendForm form;
    } const cases[] = {
        {"MacroManagement", 7, 7, 0, 0, SendForm::BuiltIn},
        {"MacroSelect", 7, 7, 0, 0, SendForm::BuiltIn},
        {"MouseBtnLeft", 0, 13, 135, 0, SendForm::SingleKey},
        {"MouseBtnLDBClick", 0, 16, 0, 4, SendForm::EventTransfer},
        {"FireKey", 0, 4, 0, 6, SendForm::EventTransfer},
        {"VolDec", 4, 29, 118, 0, SendForm::SingleKey},
        {"Max", 6, 50, 0, 6, SendForm::EventTransfer},
        {"WindowGUI", 6, 57, 133, 0, SendForm::SingleKey},
        {"DpiCycle", 8, 30, 0, 0, SendForm::BuiltIn},
        {"KeyDisable", 8, 56, 0, 1, SendForm::EventTransfer},
    };
    for (const Case& c : cases) {
        const ActionRecord* record = TemplateOfMenuItem(c.item);
        ASSERT_NE(record, nullptr) << c.item;
        EXPECT_EQ(CategoryOf(*record), c.category) << c.item;
        EXPECT_EQ(record->actionCode, c.code) << c.item;
        EXPECT_EQ(record->singleKey, c.singleKey) << c.item;
        EXPECT_EQ(EventCount(record->events), c.events) << c.item;
        EXPECT_EQ(record->events.checkByte, EventCheckByte(c.events)) << c.item;
        EXPECT_EQ(SendFormOf(*record), c.form) << c.item;
    }
    EXPECT_EQ(TemplateOfMenuItem("Nothing"), nullptr);
    // Names are matched with their case, so "copy" does not find "Copy".
    EXPECT_EQ(TemplateOfMenuItem("copy"), nullptr);
}

TEST(ActionTemplatesTest, FortyFiveDistinctItemsWithSlotZero) {
    const auto templates = ActionTemplates();
    EXPECT_EQ(templates.size(), 45u);
    std::set<std::string_view> items;
    std::set<int> codes;
    for (const ActionTemplate& entry : templates) {
        items.insert(entry.menuItem);
        codes.insert(entry.record.actionCode);
        EXPECT_EQ(entry.record.events.buttonSlot, 0) << entry.menuItem;
        EXPECT_EQ(entry.record.category & 0xF0, 0) << entry.menuItem;
    }
    // A set drops duplicates, so a size of 45 proves that no name, and below no action code, is
    // used twice.
    EXPECT_EQ(items.size(), 45u);
    EXPECT_EQ(codes.size(), 45u);
}

TEST(ActionTemplatesTest, MaxAndMinOpenTheWindowMenuFirst) {
    const ActionRecord& max = *TemplateOfMenuItem("Max");
    const std::uint8_t keys[] = {kKeyLeftAlt, kKeySpacebar, kKeySpacebar,
                                 kKeyLeftAlt, kKeyX,        kKeyX};
    // Alt and Space go down, Space and Alt come up, and only then is X pressed and released. That
    // makes presses of events 0, 1 and 4.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(max.events.codes[static_cast<std::size_t>(i)], keys[i]) << i;
        EXPECT_EQ(IsPressEvent(max.events, i), i == 0 || i == 1 || i == 4) << i;
    }
    EXPECT_EQ(TemplateOfMenuItem("Min")->events.codes[4], kKeyN);
}

TEST(ActionTemplatesTest, KeyDisableSendsOneReleaseOfCodeZero) {
    const auto sent = EventTransferBytes(*TemplateOfMenuItem("KeyDisable"), 6);
    EXPECT_EQ(sent[0], 6);
    EXPECT_EQ(sent[1], 1);
    EXPECT_EQ(sent[2], EventCheckByte(1));
    // The mask byte is 0 because the single event is a release; the code itself, at byte 8, is 0
    // too.
    EXPECT_EQ(sent[3], 0);
    EXPECT_EQ(sent[8], 0);
}

TEST(EventTransferTest, HostileRecordsNeverSendPastTheTables) {
    ActionRecord record{};
    record.events.count = 41;
    // 200 in every code would show up in the output if the count of 41 were believed.
    record.events.codes.fill(200);
    EXPECT_EQ(SendFormOf(record), SendForm::BuiltIn) << "an over-long list counts as empty";
    auto sent = EventTransferBytes(record, 1);
    EXPECT_EQ(sent[1], 0);
    EXPECT_EQ(sent[2], EventCheckByte(0));

    record.events.count = 2;
    // Code 142 has no entry in the device table and goes out as 0, while its neighbour A is still
    // translated to 0x1F. The bad event keeps its place, so later codes stay lined up with their
    // mask bits.
    record.events.codes[0] = 142;
    record.events.codes[1] = kKeyA;
    record.events.codes[2] = kKeyC;  // past the count: not sent
    sent = EventTransferBytes(record, 1);
    EXPECT_EQ(sent[8], 0x00) << "a key past the table is no key";
    EXPECT_EQ(sent[9], 0x1F);
    EXPECT_EQ(sent[10], 0x00);
}

TEST(CategoryRules, DialogCategoriesShowCaptions) {
    for (int category = 0; category < 16; ++category) {
        const bool dialog = category == 2 || category == 3 || category == 7 || category == 9;
        EXPECT_EQ(IsCompletedByDialog(category), dialog) << category;
    }
    ActionRecord record{};
    // Only the low four bits are the category: 0xF7 gives 7.
    record.category = 0xF7;
    EXPECT_EQ(CategoryOf(record), 7);
}

TEST(DefaultButtons, SevenStockFunctions) {
    const char* items[] = {"MouseBtnLeft", "MouseBtnRight", "MouseBtnMid", "MouseBtn4B",
                           "MouseBtn5F",   "DpiDec",        "DpiInc"};
    for (int n = 0; n < 7; ++n) {
        // Whole records are compared, so a default button must match its menu template in every
        // byte, not just in its action code.
        EXPECT_EQ(Bytes(DefaultButtonTemplate(n)), Bytes(*TemplateOfMenuItem(items[n]))) << n;
    }
}

}  // namespace
}  // namespace vornex
