/*
 * Translates between the program's key indices, desktop virtual keys and the codes sent to the
 * device. kKeys, whose row position is the key index, is the one source for both derived tables:
 * device codes are copied out at compile time, and the virtual-key table is built on first use.
 * KeyOfVirtualKey turns a recorded key into an index and VirtualKeyOf goes back. Both treat the
 * keypad and its Enter key specially, because those share virtual keys with other keys and differ
 * only by the extended flag.
 */
#include "profiles/KeyCodes.h"

namespace vornex {

namespace {

// Lies outside 0..255, so it cannot be mistaken for a real virtual key; it must be tested before
// vk is used as a subscript.
constexpr int kNoVk = -1;

// A row does not store its own index, so inserting, removing or moving a row shifts the later keys
// away from their constants in the header.
struct KeyRow {
    std::string_view name;
    int vk;
    std::uint8_t code;
};

// Index, display name, virtual key and device code (the key's AT-101 position;
// media and browser keys 0x96..0xA7, mouse buttons 0xB5..0xB9).
constexpr std::array<KeyRow, kKeyIndexCount> kKeys = {{
    {"", kNoVk, 0x00},         {"A", 65, 0x1F},  // 1
    {"B", 66, 0x32},           {"C", 67, 0x30},
    {"D", 68, 0x21},           {"E", 69, 0x13},
    {"F", 70, 0x22},           {"G", 71, 0x23},
    {"H", 72, 0x24},           {"I", 73, 0x18},
    {"J", 74, 0x25},  // 10
    {"K", 75, 0x26},           {"L", 76, 0x27},
    {"M", 77, 0x34},           {"N", 78, 0x33},
    {"O", 79, 0x19},           {"P", 80, 0x1A},
    {"Q", 81, 0x11},           {"R", 82, 0x14},
    {"S", 83, 0x20},           {"T", 84, 0x15},  // 20
    {"U", 85, 0x17},           {"V", 86, 0x31},
    {"W", 87, 0x12},           {"X", 88, 0x2F},
    {"Y", 89, 0x16},           {"Z", 90, 0x2E},
    {"`~", 192, 0x01},         {"1", 49, 0x02},
    {"2", 50, 0x03},           {"3", 51, 0x04},  // 30
    {"4", 52, 0x05},           {"5", 53, 0x06},
    {"6", 54, 0x07},           {"7", 55, 0x08},
    {"8", 56, 0x09},           {"9", 57, 0x0A},
    {"0", 48, 0x0B},           {"-_", 189, 0x0C},
    {"=+", 187, 0x0D},         {"", kNoVk, 0x0E},  // 40
    {"Backspace", 8, 0x0F},    {"TAB", 9, 0x10},
    {"[{", 219, 0x1B},         {"]}", 221, 0x1C},
    {"\\|", 220, 0x1D},        {"CapsLock", 20, 0x1E},
    {";:", 186, 0x28},         {"'\"", 222, 0x29},
    {"", kNoVk, 0x2A},         {"Enter", 13, 0x2B},  // 50
    {"", kNoVk, 0x2D},         {",<", 188, 0x35},
    {".>", 190, 0x36},         {"/?", 191, 0x37},
    {"", kNoVk, 0x38},         {"", kNoVk, 0x3B},
    {"Spacebar", 32, 0x3D},    {"Insert", 45, 0x4B},
    {"Delete", 46, 0x4C},      {"Left", 37, 0x4F},  // 60
    {"Right", 39, 0x59},       {"Up", 38, 0x53},
    {"Down", 40, 0x54},        {"Home", 36, 0x50},
    {"End", 35, 0x51},         {"PageUp", 33, 0x55},
    {"PageDown", 34, 0x56},    {"Esc", 27, 0x6E},
    {"F1", 112, 0x70},         {"F2", 113, 0x71},  // 70
    {"F3", 114, 0x72},         {"F4", 115, 0x73},
    {"F5", 116, 0x74},         {"F6", 117, 0x75},
    {"F7", 118, 0x76},         {"F8", 119, 0x77},
    {"F9", 120, 0x78},         {"F10", 121, 0x79},
    {"F11", 122, 0x7A},        {"F12", 123, 0x7B},  // 80
    {"PrintScreen", 44, 0x7C}, {"ScrollLock", 145, 0x7D},
    {"Pause", 19, 0x7E},       {"Menu", 93, 0x81},
    {"", kNoVk, 0x82},         {"", kNoVk, 0x83},
    {"", kNoVk, 0x84},         {"", kNoVk, 0x85},
    {"", kNoVk, 0x86},         {"", kNoVk, 0x87},  // 90
    {"", kNoVk, 0x6B},         {"NumLock", 144, 0x5A},
    {"NPAD 0", 96, 0x63},      {"NPAD 1", 97, 0x5D},
    {"NPAD 2", 98, 0x62},      {"NPAD 3", 99, 0x67},
    {"NPAD 4", 100, 0x5C},     {"NPAD 5", 101, 0x61},
    {"NPAD 6", 102, 0x66},     {"NPAD 7", 103, 0x5B},  // 100
    {"NPAD 8", 104, 0x60},     {"NPAD 9", 105, 0x65},
    {"NPAD /", 111, 0x5F},     {"NPAD *", 106, 0x64},
    {"NPAD .", 110, 0x68},     {"NPAD -", 109, 0x69},
    {"NPAD +", 107, 0x6A},     {"NPAD Enter", kNoVk, 0x6C},  // Enter with the extended flag
    {"WWW Back", 166, 0x96},   {"WWW Forward", 167, 0x97},   // 110
    {"WWW Stop", 169, 0x98},   {"WWW Refresh", 168, 0x99},
    {"WWW Search", 170, 0x9A}, {"WWW Favorites", 171, 0x9B},
    {"WWW Home", 172, 0x9C},   {"E-Mail", 180, 0x9D},
    {"Mute", 173, 0x9E},       {"Volume-", 174, 0x9F},
    {"Volume+", 175, 0xA0},    {"Play/Pause", 179, 0xA1},  // 120
    {"Stop", 178, 0xA2},       {"Prev Track", 177, 0xA3},
    {"Next Track", 176, 0xA4}, {"MediaSelect", 181, 0xA5},
    {"MyComputer", 182, 0xA6}, {"Calculator", 183, 0xA7},
    {"L-CTRL", 162, 0x3A},     {"R-CTRL", 163, 0x40},
    {"L-SHIFT", 160, 0x2C},    {"R-SHIFT", 161, 0x39},  // 130
    {"L-ALT", 164, 0x3C},      {"R-ALT", 165, 0x3E},
    {"L-WIN", 91, 0x7F},       {"R-WIN", 92, 0x80},
    {"", kNoVk, 0xB5},  // mouse left
    {"", kNoVk, 0xB6},         {"", kNoVk, 0xB7},
    {"", kNoVk, 0xB8},         {"", kNoVk, 0xB9},  // mouse forward
    {"", kNoVk, 0x88},                             // 140
    {"", kNoVk, 0x89},
}};

// vk is used directly as a subscript of the 256-row table, so it must stay below kVirtualKeyCount.
struct VkConstant {
    unsigned vk;
    std::string_view name;
};

// Names of the virtual keys that have no index; the rest are named "0xNN".
constexpr VkConstant kVkConstants[] = {
    {1, "VK_LBUTTON"},
    {2, "VK_RBUTTON"},
    {3, "VK_CANCEL"},
    {4, "VK_MBUTTON"},
    {5, "VK_XBUTTON1"},
    {6, "VK_XBUTTON2"},
    {12, "VK_CLEAR"},
    {16, "VK_SHIFT"},
    {17, "VK_CONTROL"},
    {18, "VK_MENU"},
    {21, "VK_KANA/VK_HANGEUL/VK_HANGUL"},
    {23, "VK_JUNJA"},
    {24, "VK_FINAL"},
    {25, "VK_HANJA/VK_KANJI"},
    {28, "VK_CONVERT"},
    {29, "VK_NONCONVERT"},
    {30, "VK_ACCEPT"},
    {31, "VK_MODECHANGE"},
    {41, "VK_SELECT"},
    {42, "VK_PRINT"},
    {43, "VK_EXECUTE"},
    {47, "VK_HELP"},
    {95, "VK_SLEEP"},
    {108, "VK_SEPARATOR"},
    {124, "F13"},
    {125, "F14"},
    {126, "F15"},
    {127, "F16"},
    {128, "F17"},
    {129, "F18"},
    {130, "F19"},
    {131, "F20"},
    {132, "F21"},
    {133, "F22"},
    {134, "F23"},
    {135, "F24"},
    {146, "VK_OEM_NEC_EQUAL/VK_OEM_FJ_JISHO"},
    {147, "VK_OEM_FJ_MASSHOU"},
    {148, "VK_OEM_FJ_TOUROKU"},
    {149, "VK_OEM_FJ_LOYA"},
    {150, "VK_OEM_FJ_ROYA"},
    {223, "VK_OEM_8"},
    {225, "VK_OEM_AX"},
    {226, "VK_OEM_102"},
    {227, "VK_ICO_HELP"},
    {228, "VK_ICO_00"},
    {229, "VK_PROCESSKEY"},
    {230, "VK_ICO_CLEAR"},
    {231, "VK_PACKET"},
    {233, "VK_OEM_RESET"},
    {234, "VK_OEM_JUMP"},
    {235, "VK_OEM_PA1"},
    {236, "VK_OEM_PA2"},
    {237, "VK_OEM_PA3"},
    {238, "VK_OEM_WSCTRL"},
    {239, "VK_OEM_CUSEL"},
    {240, "VK_OEM_ATTN"},
    {241, "VK_OEM_FINISH"},
    {242, "VK_OEM_COPY"},
    {243, "VK_OEM_AUTO"},
    {244, "VK_OEM_ENLW"},
    {245, "VK_OEM_BACKTAB"},
    {246, "VK_ATTN"},
    {247, "VK_CRSEL"},
    {248, "VK_EXSEL"},
    {249, "VK_EREOF"},
    {250, "VK_PLAY"},
    {251, "VK_ZOOM"},
    {252, "VK_NONAME"},
    {253, "VK_PA1"},
    {254, "VK_OEM_CLEAR"},
};

// "0xNN" names live here so that the table can hold views of them.
using HexNames = std::array<std::array<char, 5>, kVirtualKeyCount>;

constexpr HexNames MakeHexNames() {
    constexpr char kDigits[] = "0123456789ABCDEF";
    HexNames names{};
    for (unsigned vk = 0; vk < kVirtualKeyCount; ++vk) {
        // The high and low halves of vk each pick one digit: 166 is 10 * 16 + 6 and gives "0xA6".
        // The bound of 256 keeps both within the sixteen digits.
        names[vk] = {'0', 'x', kDigits[vk >> 4], kDigits[vk & 0xF], '\0'};
    }
    return names;
}

// Needs static storage, because the rows of the virtual-key table hold views into these characters
// for as long as the program runs.
constexpr HexNames kHexNames = MakeHexNames();

// Fills the table in three passes, from general to specific: hexadecimal names for all rows, then
// constant names, then real keys. The hexadecimal pass must come first, since it would overwrite
// the others. Virtual key 7 keeps "0x07", 12 becomes "VK_CLEAR" and 65 becomes "A" with index 1.
std::array<VirtualKeyRow, kVirtualKeyCount> BuildVirtualKeyTable() {
    std::array<VirtualKeyRow, kVirtualKeyCount> table{};
    for (unsigned vk = 0; vk < kVirtualKeyCount; ++vk) {
        // The length 4 leaves out the terminating zero of the five-character array.
        table[vk] = {std::string_view(kHexNames[vk].data(), 4), kKeyNone};
    }
    // Only the name changes; the index stays kKeyNone, so these keys can be shown but not assigned
    // an index.
    for (const VkConstant& constant : kVkConstants)
        table[constant.vk].name = constant.name;
    for (int index = 1; index < kKeyIndexCount; ++index) {
        const KeyRow& key = kKeys[static_cast<std::size_t>(index)];
        // NPAD Enter has no virtual key in its row because it shares 13 with Enter; a second row
        // for 13 would replace Enter's index 50 with 108.
        if (key.vk == kNoVk) continue;
        table[static_cast<std::size_t>(key.vk)] = {key.name, static_cast<KeyIndex>(index)};
    }
    return table;
}

constexpr std::array<std::uint8_t, kKeyIndexCount> BuildDeviceKeyCodeTable() {
    std::array<std::uint8_t, kKeyIndexCount> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = kKeys[i].code;
    return codes;
}

constexpr std::array<std::uint8_t, kKeyIndexCount> kDeviceKeyCodes = BuildDeviceKeyCodeTable();

// Without the extended flag these arrive from the keypad with Num Lock off.
unsigned KeypadVirtualKey(unsigned vk) {
    // Keys that are not listed pass through unchanged, so the caller can apply this to every key
    // without the extended flag.
    switch (vk) {
        case 45:
            return 96;  // Insert -> NPAD 0
        case 35:
            return 97;  // End -> NPAD 1
        case 40:
            return 98;  // Down -> NPAD 2
        case 34:
            return 99;  // PageDown -> NPAD 3
        case 37:
            return 100;  // Left -> NPAD 4
        case 12:
            return 101;  // Clear -> NPAD 5
        case 39:
            return 102;  // Right -> NPAD 6
        case 36:
            return 103;  // Home -> NPAD 7
        case 38:
            return 104;  // Up -> NPAD 8
        case 33:
            return 105;  // PageUp -> NPAD 9
        case 46:
            return 110;  // Delete -> NPAD .
        default:
            return vk;
    }
}

// Takes a plain int so that negative and too large values are rejected before they are narrowed to
// a subscript.
bool IsValidIndex(int index) {
    return index >= 0 && index <= kLastKeyIndex;
}

}  // namespace

// The table is built once, on the first call, and later calls return the same object.
// Initialization of a local static is thread-safe, so callers need no lock for it.
const std::array<VirtualKeyRow, kVirtualKeyCount>& VirtualKeyTable() {
    static const std::array<VirtualKeyRow, kVirtualKeyCount> table = BuildVirtualKeyTable();
    return table;
}

const std::array<std::uint8_t, kKeyIndexCount>& DeviceKeyCodeTable() {
    return kDeviceKeyCodes;
}

// Index 0 also gives 0, so the result does not tell "no key" from an invalid index. Index 140,
// which has no name, still gives its code 0x88.
std::uint8_t DeviceKeyCode(int index) {
    return IsValidIndex(index) ? kDeviceKeyCodes[static_cast<std::size_t>(index)] : 0;
}

// An empty result means either an invalid index or a row without a name, such as 40 or a mouse
// button.
std::string_view KeyName(int index) {
    return IsValidIndex(index) ? kKeys[static_cast<std::size_t>(index)].name : std::string_view();
}

// The range check comes first because vk is a subscript below; a value of 256 or more gives an
// empty name and kKeyNone. Virtual key 37 with the extended flag is Left, index 60; without it, it
// becomes 100, which is NPAD 4, index 97.
VirtualKeyRow KeyOfVirtualKey(unsigned vk, bool extended) {
    if (vk >= kVirtualKeyCount) return {};
    // The table has only the main Enter under 13, so the keypad's must be picked out before the
    // lookup.
    if (vk == kVkReturn && extended) return {kKeys[kKeyNumpadEnter].name, kKeyNumpadEnter};
    if (!extended) vk = KeypadVirtualKey(vk);
    return VirtualKeyTable()[vk];
}

std::optional<VirtualKey> VirtualKeyOf(int index) {
    // Index 0 must be refused here: rows without a key also hold index 0, and the search below
    // would return virtual key 0 for it.
    if (index <= kKeyNone || index > kLastKeyIndex) return std::nullopt;
    // No table row holds this index, so the search would find nothing.
    if (index == kKeyNumpadEnter) return VirtualKey{kVkReturn, true};
    if (index >= kKeyNumpad0 && index <= kKeyNumpad9) {
        // Virtual keys and indices of the digits both run in sequence: NPAD 4 is 96 + 97 - 93 =
        // 100.
        return VirtualKey{static_cast<unsigned>(96 + index - kKeyNumpad0), false};
    }
    // These navigation keys need the flag for the way back: without it KeyOfVirtualKey would read
    // Left (37) as NPAD 4.
    const bool extended = index >= 58 && index <= 67;  // Insert .. PageDown
    const auto& table = VirtualKeyTable();
    // Searches by index, since the table is ordered by virtual key. Mouse buttons and rows without
    // a virtual key were never entered in it, so they end with no result.
    for (unsigned vk = 0; vk < kVirtualKeyCount; ++vk) {
        if (table[vk].index == index) return VirtualKey{vk, extended};
    }
    return std::nullopt;
}

}  // namespace vornex
