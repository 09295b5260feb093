/*
 * Fixes the byte layout of a profile record and the helpers that read and fill it. The layout
 * tests build a default record and look at raw offsets, so a moved or resized field fails even if
 * the accessors still agree with each other. The rest covers text cut to its field, conversion
 * between UTF-16 and UTF-8, the colour grid, the selector that picks a standard or custom colour,
 * and the DPI steps. The record is the image stored in files, so changing an offset makes existing
 * files unreadable.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "profiles/ActionTemplates.h"
#include "profiles/KeyCodes.h"
#include "profiles/ProfileRecord.h"
#include "profiles/ProfileStore.h"
#include "profiles/StandardColors.h"
#include "profiles/Utf16Field.h"

namespace vornex {
namespace {

std::uint8_t ByteAt(const ProfileRecord& record, std::size_t offset) {
    return std::to_integer<std::uint8_t>(RecordBytes(record)[offset]);
}

// Puts a little-endian number together byte by byte, which also works at odd offsets such as 1795.
// At 1800 the bytes 0x26, 0x02, 0, 0 give 2 * 256 + 38 = 550.
std::int32_t I32At(const ProfileRecord& record, std::size_t offset) {
    std::uint32_t value = 0;
    // Runs from 3 down to 0, highest byte first. The test comes before the decrement, so the
    // unsigned counter ends the loop without being used after it wraps.
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | ByteAt(record, offset + i);
    return static_cast<std::int32_t>(value);
}

TEST(DefaultRecord, TailLevelsAndPointerSitAtTheirOffsets) {
    const ProfileRecord record = DefaultProfileRecord(2);
    struct Case {
        std::size_t offset;
        std::uint8_t value;
    } const bytes[] = {
        {1728, 4}, {1729, 1}, {1730, 1}, {1731, 2}, {1732, 1},
        {1733, 0}, {1734, 3}, {1799, 0}, {1808, 0},
    };
    for (const Case& c : bytes)
        EXPECT_EQ(ByteAt(record, c.offset), c.value) << c.offset;
    EXPECT_EQ(I32At(record, 1795), 10);
    EXPECT_EQ(I32At(record, 1800), 550);
    EXPECT_EQ(I32At(record, 1804), 3);

    // Colours hold red in the lowest byte. Each one repeats the standard colour of its selector:
    // 17 is row 2, column 3 of the grid, red 0, green 255, blue 255, which is 0xFFFF00.
    struct Level {
        int selector;
        std::uint32_t color;
    } const levels[] = {
        {11, 0x00FF00}, {17, 0xFFFF00}, {23, 0xFF0000},
        {30, 0xFF00FF}, {1, 0x0000FF},  {6, 0x00FFFF},
    };
    for (std::size_t n = 0; n < 6; ++n) {
        // Level entries take 10 bytes: two single bytes, the selector at +2 and the colour at +6.
        // Six of them fill 1735 to 1794, right up to the number at 1795.
        const std::size_t base = 1735 + 10 * n;
        EXPECT_EQ(ByteAt(record, base), 1) << n;
        EXPECT_EQ(ByteAt(record, base + 1), n) << n;
        EXPECT_EQ(I32At(record, base + 2), levels[n].selector) << n;
        EXPECT_EQ(static_cast<std::uint32_t>(I32At(record, base + 6)), levels[n].color) << n;
        EXPECT_EQ(LevelColor(record, static_cast<int>(n)), levels[n].color) << n;
    }
}

TEST(DefaultRecord, NameButtonsAndChecksum) {
    for (int p = 0; p < ProfileStore::kProfileCount; ++p) {
        const ProfileRecord record = DefaultProfileRecord(p);
        EXPECT_EQ(Utf16ToUtf8(ProfileName(record)), "Default" + std::to_string(p + 1));
        EXPECT_EQ(ByteAt(record, 0), 'D');
        EXPECT_EQ(ByteAt(record, 1), 0);
        EXPECT_TRUE(GamePath(record).empty());
        EXPECT_TRUE(RecordChecksumMatches(record));
        // 0x4E58 plus the bytes: the name 758 + p ("Default" 709, the digit 49 + p), the
        // buttons 2023 (category, action code, single key, slot and check byte 0xA5:
        // 313, 316, 319, 326, 329, 210, 210), bytes 1728..1734 12, the levels 2404
        // (267, 529, 281, 544, 261, 522), the pointer settings 53 (10, 550 as 38 + 2,
        // 3): 0x4E58 + 5250 + p = 0x62DA + p.
        EXPECT_EQ(ByteAt(record, 1809), 0xDA + p) << p;
        // The low byte grows from 0xDA to at most 0xDE for p = 4, so nothing carries over and the
        // high byte is the same for all profiles.
        EXPECT_EQ(ByteAt(record, 1810), 0x62) << p;
    }

    // Btn1..Btn7: left, right, middle, back, forward, DPI-, DPI+.
    const ProfileRecord record = DefaultProfileRecord(0);
    const std::uint8_t codes[] = {13, 14, 15, 20, 21, 32, 31};
    // 135 to 139 are key indices that have a device code but no virtual key; the two DPI buttons
    // carry no key.
    const std::uint8_t keys[] = {135, 136, 137, 138, 139, 0, 0};
    for (std::size_t n = 0; n < 7; ++n) {
        // Buttons take 92 bytes each from 1084 on, and 7 * 92 = 644 brings the end to 1728, where
        // the next field starts. The action follows 41 detail bytes: for n = 2 it is at 1084 + 184
        // + 41 = 1309.
        const std::size_t action = 1084 + 92 * n + 41;
        for (std::size_t detail = 1084 + 92 * n; detail < action; ++detail) {
            // Stops at the first byte that is not zero, instead of reporting up to 41 of them per
            // button.
            ASSERT_EQ(ByteAt(record, detail), 0) << detail;
        }
        EXPECT_EQ(ByteAt(record, action + 1), codes[n]) << n;
        EXPECT_EQ(ByteAt(record, action + 2), keys[n]) << n;
        EXPECT_EQ(ByteAt(record, action + 3), n) << "button slot";
        EXPECT_EQ(ByteAt(record, action + 5), EventCheckByte(0)) << n;
    }
}

TEST(RecordText, NameAndPathAreCutAndStayTerminated) {
    ProfileRecord record = DefaultProfileRecord(0);
    SetProfileName(record, std::u16string(25, u'n'));
    EXPECT_EQ(ProfileName(record), std::u16string(20, u'n'));
    // Twenty characters fill bytes 0 to 39, which leaves 40 and 41 for the terminator. The path
    // works the same way from byte 42, with its terminator at 1082.
    EXPECT_EQ(ByteAt(record, 40) | ByteAt(record, 41), 0);

    SetGamePath(record, std::u16string(600, u'p'));
    EXPECT_EQ(GamePath(record), std::u16string(520, u'p'));
    EXPECT_EQ(ByteAt(record, 1082) | ByteAt(record, 1083), 0);

    // A surrogate pair straddling the limit is dropped whole.
    std::u16string name(19, u'a');
    // 19 letters and a pair make 21 units. A plain cut at 20 would keep the first half of the
    // pair, which is not valid text by itself.
    name += u"\U0001F600";
    SetProfileName(record, name);
    EXPECT_EQ(ProfileName(record), std::u16string(19, u'a'));
    // A shorter name leaves nothing of the longer one behind.
    SetProfileName(record, u"ab");
    EXPECT_EQ(ProfileName(record), u"ab");
    EXPECT_EQ(ByteAt(record, 4), 0);
    // Byte 38 is the twentieth character, filled by the long name at the start. Leftovers there
    // would not show in the name but would change the checksum.
    EXPECT_EQ(ByteAt(record, 38), 0);
}

TEST(Utf16Text, ConvertsToUtf8AndBack) {
    struct Case {
        std::u16string utf16;
        std::string utf8;
    } const cases[] = {
        {u"Default1", "Default1"},
        {u"\u00e9\u4e2d", "\xc3\xa9\xe4\xb8\xad"},
        {u"\U0001F600", "\xf0\x9f\x98\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    }
    // Half a surrogate pair becomes the replacement character U+FFFD, and the text after it is
    // kept.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800}) + u"x"), "\xef\xbf\xbdx");
    // 0xFF cannot occur in UTF-8 and 0xC3 lacks its second byte; each becomes one U+FFFD. The
    // literal is split because the a would otherwise be read as another hex digit of the escape.
    EXPECT_EQ(Utf8ToUtf16("\xff"
                          "a\xc3"),
              u"\uFFFDa\uFFFD");
}

TEST(StandardColors, GridCellsAndSpotChecks) {
    EXPECT_EQ(StandardColorTable[0], RgbColor(100, 0, 0));
    EXPECT_EQ(StandardColorTable[7 * 2 + 3], RgbColor(0, 255, 255));
    EXPECT_EQ(StandardColorTable[32], RgbColor(255, 0, 128));
    // Red goes into the low byte, so the hex number reads in the order blue, green, red.
    EXPECT_EQ(RgbColor(0x11, 0x22, 0x33), 0x332211u);
}

// The whole grid, row by row: each cell's colour as red, green, blue.
TEST(StandardColors, EveryGridCellHoldsItsColour) {
    struct Cell {
        int row;
        int column;
        std::array<std::uint8_t, 3> rgb;
    } const cells[] = {
        {0, 0, {100, 0, 0}},    {0, 1, {255, 0, 0}},     {0, 2, {255, 100, 0}},
        {0, 3, {234, 117, 0}},  {0, 4, {255, 150, 0}},   {0, 5, {255, 200, 0}},
        {0, 6, {255, 255, 0}},  {1, 0, {255, 255, 28}},  {1, 1, {150, 255, 0}},
        {1, 2, {128, 255, 0}},  {1, 3, {50, 255, 0}},    {1, 4, {0, 255, 0}},
        {1, 5, {0, 155, 0}},    {1, 6, {0, 100, 0}},     {2, 0, {0, 185, 0}},
        {2, 1, {0, 162, 81}},   {2, 2, {0, 210, 210}},   {2, 3, {0, 255, 255}},
        {2, 4, {56, 200, 255}}, {2, 5, {56, 154, 255}},  {2, 6, {111, 153, 255}},
        {3, 0, {0, 117, 234}},  {3, 1, {28, 28, 255}},   {3, 2, {0, 0, 255}},
        {3, 3, {0, 0, 160}},    {3, 4, {64, 0, 128}},    {3, 5, {64, 0, 200}},
        {3, 6, {128, 0, 255}},  {4, 0, {255, 128, 255}}, {4, 1, {168, 0, 168}},
        {4, 2, {255, 0, 255}},  {4, 3, {255, 0, 200}},   {4, 4, {255, 0, 128}},
    };
    // Four full rows of 7 and a last row of 5 make 33 entries, numbered 0 to 32.
    ASSERT_EQ(std::size(cells), std::size_t{kStandardColorCount});
    for (const Cell& cell : cells) {
        const int entry = cell.row * kColorGridColumns + cell.column;
        EXPECT_EQ(StandardColorTable[static_cast<std::size_t>(entry)],
                  RgbColor(cell.rgb[0], cell.rgb[1], cell.rgb[2]))
            << entry;
    }
}

// From 0 to 32 the selector picks a table colour, above that the colour is 0, and any negative
// value means the custom colour. The grid cell is the selector without its sign, or -1 if that is
// not in the table. INT32_MIN is among the cases because its positive counterpart does not fit in
// 32 bits.
TEST(LevelColorTest, SelectorChoosesStandardCustomOrNothing) {
    struct Case {
        std::int32_t selector;
        std::uint32_t expected;
        int cell;
    } const cases[] = {
        {0, RgbColor(100, 0, 0), 0},
        {32, RgbColor(255, 0, 128), 32},
        {-5, 0x123456, 5},
        {-40, 0x123456, -1},  // custom colour, no grid cell
        {33, 0, -1},          // past the table: no colour
        {INT32_MAX, 0, -1},
        {INT32_MIN, 0x123456, -1},
    };
    for (const Case& c : cases) {
        DpiLevelEntry level{};
        level.colorSelector.Set(c.selector);
        level.customColor.Set(0x123456);
        EXPECT_EQ(LevelColor(level), c.expected) << c.selector;
        EXPECT_EQ(ColorGridCell(c.selector), c.cell) << c.selector;
    }
    // A record has levels 0 to 5; an index on either side gives 0 and reads no neighbouring bytes.
    EXPECT_EQ(LevelColor(DefaultProfileRecord(0), 6), 0u);
    EXPECT_EQ(LevelColor(DefaultProfileRecord(0), -1), 0u);
}

TEST(LevelColorTest, SwitchingToCustomKeepsTheCell) {
    DpiLevelEntry level{};
    level.colorSelector.Set(17);
    SelectCustomColor(level, 0xABCDEF);
    // The sign carries the choice of custom colour and the size keeps the cell, so 17 becomes -17
    // and the grid can still mark cell 17.
    EXPECT_EQ(level.colorSelector.Get(), -17);
    EXPECT_EQ(LevelColor(level), 0xABCDEFu);

    // The negative of 0 is 0: the level keeps showing standard colour 0.
    level.colorSelector.Set(0);
    SelectCustomColor(level, 0xABCDEF);
    EXPECT_EQ(level.colorSelector.Get(), 0);
    EXPECT_EQ(LevelColor(level), StandardColorTable[0]);

    // 33 is one past the table, so the call changes nothing and the selector stays 0.
    SelectStandardColor(level, 33);
    EXPECT_EQ(level.colorSelector.Get(), 0);
    SelectStandardColor(level, 30);
    EXPECT_EQ(LevelColor(level), RgbColor(255, 0, 255));
}

TEST(DpiSteps, SixStepsOf800) {
    for (int step = 0; step < 6; ++step)
        EXPECT_EQ(DpiOfStep(step), 800 * (step + 1));
    // Step 5 is the last, with 800 * 6 = 4800; steps outside 0 to 5 give 0 instead of a calculated
    // value.
    EXPECT_EQ(DpiOfStep(6), 0);
    EXPECT_EQ(DpiOfStep(-1), 0);
}

}  // namespace
}  // namespace vornex
