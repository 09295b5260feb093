#include "platform/keyboard/NativeKeys.h"

#include <array>

namespace vornex {
namespace {

struct InputKey {
    unsigned code;   // Linux input key code
    unsigned vk;     // virtual key (with Num Lock on for the keypad)
    bool extended;   // as a low-level keyboard hook flags the key
    unsigned navVk;  // keypad key with Num Lock off, else 0
};

constexpr unsigned kNoNav = 0;

// A US keyboard's keys. Keypad keys with Num Lock off share the navigation
// keys' codes but are not extended; the separate navigation block is. "My
// Computer" and "Media Select" have two codes: a PS/2 keyboard's and the one
// the kernel gives the USB consumer usages (local machine browser, consumer
// control configuration).
constexpr auto kInputKeys = std::to_array<InputKey>({
    {1, 27, false, kNoNav},  // Esc
    {2, 49, false, kNoNav},    {3, 50, false, kNoNav},
    {4, 51, false, kNoNav},    {5, 52, false, kNoNav},
    {6, 53, false, kNoNav},    {7, 54, false, kNoNav},
    {8, 55, false, kNoNav},    {9, 56, false, kNoNav},
    {10, 57, false, kNoNav},   {11, 48, false, kNoNav},
    {12, 189, false, kNoNav},                           // -_
    {13, 187, false, kNoNav},                           // =+
    {14, 8, false, kNoNav},    {15, 9, false, kNoNav},  // Backspace, Tab
    {16, 81, false, kNoNav},   {17, 87, false, kNoNav},
    {18, 69, false, kNoNav},   {19, 82, false, kNoNav},
    {20, 84, false, kNoNav},   {21, 89, false, kNoNav},
    {22, 85, false, kNoNav},   {23, 73, false, kNoNav},
    {24, 79, false, kNoNav},   {25, 80, false, kNoNav},
    {26, 219, false, kNoNav},  {27, 221, false, kNoNav},
    {28, 13, false, kNoNav},   // Enter
    {29, 162, false, kNoNav},  // left Ctrl
    {30, 65, false, kNoNav},   {31, 83, false, kNoNav},
    {32, 68, false, kNoNav},   {33, 70, false, kNoNav},
    {34, 71, false, kNoNav},   {35, 72, false, kNoNav},
    {36, 74, false, kNoNav},   {37, 75, false, kNoNav},
    {38, 76, false, kNoNav},   {39, 186, false, kNoNav},
    {40, 222, false, kNoNav},  {41, 192, false, kNoNav},
    {42, 160, false, kNoNav},  // left Shift
    {43, 220, false, kNoNav},  {44, 90, false, kNoNav},
    {45, 88, false, kNoNav},   {46, 67, false, kNoNav},
    {47, 86, false, kNoNav},   {48, 66, false, kNoNav},
    {49, 78, false, kNoNav},   {50, 77, false, kNoNav},
    {51, 188, false, kNoNav},  {52, 190, false, kNoNav},
    {53, 191, false, kNoNav},  {54, 161, false, kNoNav},  // right Shift
    {55, 106, false, kNoNav},                             // keypad *
    {56, 164, false, kNoNav},                             // left Alt
    {57, 32, false, kNoNav},   {58, 20, false, kNoNav},   // Space, Caps Lock
    {59, 112, false, kNoNav},  {60, 113, false, kNoNav},
    {61, 114, false, kNoNav},  {62, 115, false, kNoNav},
    {63, 116, false, kNoNav},  {64, 117, false, kNoNav},
    {65, 118, false, kNoNav},  {66, 119, false, kNoNav},
    {67, 120, false, kNoNav},  {68, 121, false, kNoNav},  // F1..F10
    {69, 144, true, kNoNav},                              // Num Lock
    {70, 145, false, kNoNav},                             // Scroll Lock
    {71, 103, false, 36},      {72, 104, false, 38},
    {73, 105, false, 33},      {74, 109, false, kNoNav},  // keypad -
    {75, 100, false, 37},      {76, 101, false, 12},
    {77, 102, false, 39},      {78, 107, false, kNoNav},  // keypad +
    {79, 97, false, 35},       {80, 98, false, 40},
    {81, 99, false, 34},       {82, 96, false, 45},
    {83, 110, false, 46},      {86, 226, false, kNoNav},  // the key beside left Shift
    {87, 122, false, kNoNav},  {88, 123, false, kNoNav},  // F11, F12
    {96, 13, true, kNoNav},                               // keypad Enter
    {97, 163, true, kNoNav},                              // right Ctrl
    {98, 111, true, kNoNav},                              // keypad /
    {99, 44, true, kNoNav},                               // Print Screen
    {100, 165, true, kNoNav},                             // right Alt
    {102, 36, true, kNoNav},   {103, 38, true, kNoNav},
    {104, 33, true, kNoNav},   {105, 37, true, kNoNav},
    {106, 39, true, kNoNav},   {107, 35, true, kNoNav},
    {108, 40, true, kNoNav},   {109, 34, true, kNoNav},
    {110, 45, true, kNoNav},   {111, 46, true, kNoNav},  // Home .. Delete
    {113, 173, true, kNoNav},  {114, 174, true, kNoNav},
    {115, 175, true, kNoNav},  {119, 19, false, kNoNav},  // Pause
    {125, 91, true, kNoNav},   {126, 92, true, kNoNav},
    {127, 93, true, kNoNav},   {128, 169, true, kNoNav},  // browser Stop
    {140, 183, true, kNoNav},                             // Calculator
    {144, 182, true, kNoNav},                             // My Computer, from USB
    {155, 180, true, kNoNav},                             // Mail
    {156, 171, true, kNoNav},                             // Favorites
    {157, 182, true, kNoNav},                             // My Computer
    {158, 166, true, kNoNav},  {159, 167, true, kNoNav},  // browser Back, Forward
    {163, 176, true, kNoNav},  {164, 179, true, kNoNav},
    {165, 177, true, kNoNav},  {166, 178, true, kNoNav},  // media keys
    {171, 181, true, kNoNav},                             // media select, from USB
    {172, 172, true, kNoNav},                             // browser Home
    {173, 168, true, kNoNav},                             // browser Refresh
    {183, 124, false, kNoNav}, {184, 125, false, kNoNav},
    {185, 126, false, kNoNav}, {186, 127, false, kNoNav},  // F13..F16
    {217, 170, true, kNoNav},                              // browser Search
    {226, 181, true, kNoNav},                              // media select
});

}  // namespace

std::optional<NativeVirtualKey> VirtualKeyOfInputCode(unsigned inputCode, bool numLock) {
    for (const InputKey& key : kInputKeys) {
        if (key.code != inputCode) continue;
        if (key.navVk != kNoNav && !numLock) return NativeVirtualKey{key.navVk, false};
        return NativeVirtualKey{key.vk, key.extended};
    }
    return std::nullopt;
}

}  // namespace vornex
