#include <gtest/gtest.h>

#include <set>

#include "profiles/KeyCodes.h"

namespace vornex {
namespace {

TEST(KeyOfVirtualKeyTest, NamesAndIndices) {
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

TEST(VirtualKeyTableTest, EveryKeyNamesBackToItself) {
    const auto& table = VirtualKeyTable();
    std::set<int> seen;
    for (unsigned vk = 0; vk < kVirtualKeyCount; ++vk) {
        const VirtualKeyRow& row = table[vk];
        EXPECT_FALSE(row.name.empty()) << vk;
        if (row.index == kKeyNone) continue;
        EXPECT_TRUE(seen.insert(row.index).second) << "two keys share index " << int{row.index};
        EXPECT_LE(row.index, kLastKeyboardKey);
        EXPECT_EQ(KeyName(row.index), row.name);
        // Recording the key and naming the stored index must give the key again.
        const std::optional<VirtualKey> back = VirtualKeyOf(row.index);
        ASSERT_TRUE(back) << vk;
        EXPECT_EQ(KeyOfVirtualKey(back->vk, back->extended).index, row.index) << vk;
    }
    EXPECT_EQ(seen.size(), 121u);  // 134 keyboard indices less 12 without a key and NPAD Enter
}

TEST(DeviceKeyCodeTest, TableEndsAndHostileIndices) {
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

}  // namespace
}  // namespace vornex
