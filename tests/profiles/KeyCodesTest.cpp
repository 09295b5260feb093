/*
 * Pins down the numbering that ties virtual keys, key indices and the bytes sent to the mouse
 * together. A key press, given as virtual key and extended flag, becomes a name and an index; the
 * index leads back to a key or on to a device code. Small tables cover the special cases and
 * out-of-range input, then full loops check that the directions agree. Index 0 means no key, and
 * the functions keep no state between calls that the tests depend on.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>

#include "profiles/KeyCodes.h"

namespace vornex {
namespace {

TEST(KeyOfVirtualKeyTest, NamesAndIndices) {
    // The extended flag splits keys that share a virtual key: 36 is NPAD 7 at index 100 without it
    // and Home at 64 with it. Where there is nothing to split it is ignored, as for L-CTRL (162).
    // A key without an index still has a name, if need be its hex value, while numbers from 256 up
    // give an empty name.
    struct Case {
        unsigned vk;
        bool extended;
        std::string_view name;
        int index;
    } const cases[] = {
        {65, false, "A", 1},
        {36, false, "NPAD 7", 100},  // Home from the keypad, Num Lock off
        {36, true, "Home", 64},
        {13, false, "Enter", 50},
        {13, true, "NPAD Enter", 108},
        {12, false, "NPAD 5", 98},
        {46, false, "NPAD .", 105},
        {46, true, "Delete", 59},
        {16, false, "VK_SHIFT", 0},
        {0, false, "0x00", 0},
        {7, false, "0x07", 0},
        {255, false, "0xFF", 0},
        {124, false, "F13", 0},
        {21, false, "VK_KANA/VK_HANGEUL/VK_HANGUL", 0},
        {222, false, "'\"", 48},
        {162, true, "L-CTRL", 127},
        {256, false, "", 0},
        {100000, true, "", 0},
    };
    for (const Case& c : cases) {
        const VirtualKeyRow row = KeyOfVirtualKey(c.vk, c.extended);
        EXPECT_EQ(row.name, c.name) << c.vk;
        EXPECT_EQ(row.index, c.index) << c.vk;
    }
}

TEST(VirtualKeyOfTest, IndicesNameBack) {
    // Going back is not a plain inverse of KeyOfVirtualKey. Both 36 without the flag and 105's
    // neighbour 103 belong to the keypad, but index 100 names back to 103, the digit key. Gaps
    // such as 40, the indices from 135 on and negative ones give nullopt instead of a default key.
    struct Case {
        int index;
        std::optional<VirtualKey> key;
    } const cases[] = {
        {0, std::nullopt},           {1, VirtualKey{65, false}},
        {50, VirtualKey{13, false}}, {108, VirtualKey{13, true}},
        {93, VirtualKey{96, false}}, {102, VirtualKey{105, false}},
        {58, VirtualKey{45, true}},  {67, VirtualKey{34, true}},
        {68, VirtualKey{27, false}}, {105, VirtualKey{110, false}},
        {40, std::nullopt},          {135, std::nullopt},
        {141, std::nullopt},         {142, std::nullopt},
        {255, std::nullopt},         {-3, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.index), c.key) << c.index;
}

// Walks the table by virtual key, not by index, so it finds two keys that claim the same index,
// which a walk over the indices could not show.
TEST(VirtualKeyTableTest, EveryKeyNamesBackToItself) {
    const auto& table = VirtualKeyTable();
    std::set<int> seen;
    for (unsigned vk = 0; vk < kVirtualKeyCount; ++vk) {
        const VirtualKeyRow& row = table[vk];
        EXPECT_FALSE(row.name.empty()) << vk;
        // Named keys without an index, such as F13, end here; they have no way back to check.
        if (row.index == kKeyNone) continue;
        EXPECT_TRUE(seen.insert(row.index).second) << "two keys share index " << int{row.index};
        EXPECT_LE(row.index, kLastKeyboardKey);
        EXPECT_EQ(KeyName(row.index), row.name);
        // Recording the key and naming the stored index must give the key again.
        const std::optional<VirtualKey> back = VirtualKeyOf(row.index);
        // Must be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(back) << vk;
        // Compares indices and not virtual keys, and passes on the extended flag that came back:
        // without it index 64 would turn from Home into NPAD 7.
        EXPECT_EQ(KeyOfVirtualKey(back->vk, back->extended).index, row.index) << vk;
    }
    // NPAD Enter has no row of its own since it shares virtual key 13 with Enter, so 134 - 12 - 1
    // = 121 different indices remain.
    EXPECT_EQ(seen.size(), 121u);  // 134 keyboard indices less 12 without a key and NPAD Enter
}

TEST(DeviceKeyCodeTest, TableEndsAndHostileIndices) {
    // The last valid index is 141 (0x89); 142 is the first past the table. Anything outside,
    // negative included, gives 0x00, the same byte as index 0, so a bad index reads as no key.
    struct Case {
        int index;
        std::uint8_t code;
    } const cases[] = {
        {0, 0x00},   {1, 0x1F},   {3, 0x30},   {50, 0x2B},  {108, 0x6C}, {127, 0x3A}, {135, 0xB5},
        {139, 0xB9}, {140, 0x88}, {141, 0x89}, {142, 0x00}, {255, 0x00}, {-1, 0x00},  {1000, 0x00},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceKeyCode(c.index), c.code) << c.index;
    EXPECT_EQ(DeviceKeyCodeTable().size(), 142u);
    EXPECT_EQ(KeyName(200), "");
}

// Every index against the key table: the byte the mouse receives and the
// virtual key the index names back to (-1: none; 108 is Enter with the
// extended flag, 58..67 are the extended navigation keys).
TEST(DeviceKeyCodeTest, EveryIndexSendsItsCodeAndNamesItsKey) {
    // The position in the array is the key index, and the comment at the end of a row gives the
    // index of its first entry. Inserting a value would shift all that follow, so a change has to
    // replace an entry in place.
    constexpr std::array<std::uint8_t, 142> kCodes = {
        0x00, 0x1F, 0x32, 0x30, 0x21, 0x13, 0x22, 0x23, 0x24, 0x18,  // 0
        0x25, 0x26, 0x27, 0x34, 0x33, 0x19, 0x1A, 0x11, 0x14, 0x20,  // 10
        0x15, 0x17, 0x31, 0x12, 0x2F, 0x16, 0x2E, 0x01, 0x02, 0x03,  // 20
        0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,  // 30
        0x0E, 0x0F, 0x10, 0x1B, 0x1C, 0x1D, 0x1E, 0x28, 0x29, 0x2A,  // 40
        0x2B, 0x2D, 0x35, 0x36, 0x37, 0x38, 0x3B, 0x3D, 0x4B, 0x4C,  // 50
        0x4F, 0x59, 0x53, 0x54, 0x50, 0x51, 0x55, 0x56, 0x6E, 0x70,  // 60
        0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A,  // 70
        0x7B, 0x7C, 0x7D, 0x7E, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86,  // 80
        0x87, 0x6B, 0x5A, 0x63, 0x5D, 0x62, 0x67, 0x5C, 0x61, 0x66,  // 90
        0x5B, 0x60, 0x65, 0x5F, 0x64, 0x68, 0x69, 0x6A, 0x6C, 0x96,  // 100
        0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0,  // 110
        0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0x3A, 0x40, 0x2C,  // 120
        0x39, 0x3C, 0x3E, 0x7F, 0x80, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9,  // 130
        0x88, 0x89,                                                  // 140
    };
    // Laid out like kCodes. -1 marks indices with a device code but no virtual key, for example 40
    // and 135 to 141, and index 0.
    constexpr std::array<int, 142> kVirtualKeys = {
        -1,  65,  66,  67,  68,  69,  70,  71,  72,  73,   // 0
        74,  75,  76,  77,  78,  79,  80,  81,  82,  83,   // 10
        84,  85,  86,  87,  88,  89,  90,  192, 49,  50,   // 20
        51,  52,  53,  54,  55,  56,  57,  48,  189, 187,  // 30
        -1,  8,   9,   219, 221, 220, 20,  186, 222, -1,   // 40
        13,  -1,  188, 190, 191, -1,  -1,  32,  45,  46,   // 50
        37,  39,  38,  40,  36,  35,  33,  34,  27,  112,  // 60
        113, 114, 115, 116, 117, 118, 119, 120, 121, 122,  // 70
        123, 44,  145, 19,  93,  -1,  -1,  -1,  -1,  -1,   // 80
        -1,  -1,  144, 96,  97,  98,  99,  100, 101, 102,  // 90
        103, 104, 105, 111, 106, 110, 109, 107, 13,  166,  // 100
        167, 169, 168, 170, 171, 172, 180, 173, 174, 175,  // 110
        179, 178, 177, 176, 181, 182, 183, 162, 163, 160,  // 120
        161, 164, 165, 91,  92,  -1,  -1,  -1,  -1,  -1,   // 130
        -1,  -1,                                           // 140
    };
    for (int index = 0; index < 142; ++index) {
        const auto i = static_cast<std::size_t>(index);
        EXPECT_EQ(DeviceKeyCode(index), kCodes[i]) << index;
        // The lookup function and the raw table are read separately, so that neither can drift
        // from the other.
        EXPECT_EQ(DeviceKeyCodeTable()[i], kCodes[i]) << index;
        const std::optional<VirtualKey> key = VirtualKeyOf(index);
        if (kVirtualKeys[i] < 0) {
            EXPECT_FALSE(key) << index;
            // Leaves after the code has been checked: index 141 sends 0x89 although no virtual key
            // belongs to it.
            continue;
        }
        // The flag is worked out from the index because kVirtualKeys does not hold it: 13 stands
        // at both 50 and 108, and only 108 is extended.
        const bool extended = index == kKeyNumpadEnter || (index >= 58 && index <= 67);
        EXPECT_EQ(key, (VirtualKey{static_cast<unsigned>(kVirtualKeys[i]), extended})) << index;
        EXPECT_EQ(KeyOfVirtualKey(key->vk, key->extended).index, index) << index;
    }
}

}  // namespace
}  // namespace vornex
