// Native key codes against the desktop's virtual keys and the program's key table.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <set>
#if __has_include(<linux/input-event-codes.h>)
#include <linux/input-event-codes.h>
#endif

#include "platform/keyboard/KeyboardCapture.h"
#include "platform/keyboard/NativeKeys.h"
#include "profiles/KeyCodes.h"

namespace vornex {
namespace {

// The key index a native key records as, or 0.
int IndexOfInputCode(unsigned code, bool numLock) {
    // Goes through both tables: the native code gives a virtual key with its extended flag, and
    // that pair gives the index. A code without a virtual key ends as kKeyNone, the same as a
    // virtual key without an index, so callers can't tell the two apart.
    const auto key = VirtualKeyOfInputCode(code, numLock);
    return key ? KeyOfVirtualKey(key->vk, key->extended).index : kKeyNone;
}

TEST(NativeKeysTest, EveryNamedKeyOfTheTableIsReachable) {
    // Collects the indexes that codes 0 to 255 lead to, then looks for the table's keys among
    // them. A key missing here could never be recorded from a keyboard.
    std::set<int> reached;
    for (unsigned code = 0; code < 256; ++code) {
        // Both Num Lock states are needed because a keypad code can stand for two virtual keys: 71
        // gives 36 with it off and 103 with it on.
        for (const bool numLock : {false, true}) {
            if (const int index = IndexOfInputCode(code, numLock); index != kKeyNone)
                reached.insert(index);
        }
    }
    for (int index = 1; index <= kLastKeyboardKey; ++index) {
        if (!VirtualKeyOf(index)) continue;  // no key has this index
        EXPECT_TRUE(reached.contains(index)) << KeyName(index) << " (" << index << ")";
    }
}

// Left and right modifiers, and keypad and main keys, must come out under different names although
// some share a virtual key. Code 28 is Enter and 96 is NPAD Enter; code 71 stays NPAD 7 in both
// Num Lock states, while 102 is Home in both.
TEST(NativeKeysTest, SidesAndKeypadStayApart) {
    struct Case {
        unsigned code;
        bool numLock;
        std::string_view name;
    };
    const Case cases[] = {
        {29, false, "L-CTRL"},     {97, false, "R-CTRL"},  {42, false, "L-SHIFT"},
        {54, false, "R-SHIFT"},    {56, false, "L-ALT"},   {100, false, "R-ALT"},
        {125, false, "L-WIN"},     {126, false, "R-WIN"},  {28, false, "Enter"},
        {96, false, "NPAD Enter"}, {71, false, "NPAD 7"},  {71, true, "NPAD 7"},
        {102, false, "Home"},      {102, true, "Home"},    {83, false, "NPAD ."},
        {111, false, "Delete"},    {82, false, "NPAD 0"},  {110, false, "Insert"},
        {72, false, "NPAD 8"},     {103, false, "Up"},     {98, false, "NPAD /"},
        {53, false, "/?"},         {55, false, "NPAD *"},  {74, false, "NPAD -"},
        {78, false, "NPAD +"},     {69, false, "NumLock"}, {30, false, "A"},
        {46, false, "C"},          {59, false, "F1"},      {88, false, "F12"},
    };
    for (const Case& c : cases) {
        const auto key = VirtualKeyOfInputCode(c.code, c.numLock);
        // Stops the test at a code without a virtual key, since the next line reads through the
        // optional.
        ASSERT_TRUE(key) << c.code;
        EXPECT_EQ(KeyOfVirtualKey(key->vk, key->extended).name, c.name)
            << c.code << " num lock " << c.numLock;
    }
}

#if __has_include(<linux/input-event-codes.h>)
// Every consumer key of the key table, with the code the kernel gives it from
// a USB keyboard (its HID usage mapping) and, where it differs, from a PS/2
// keyboard.
TEST(NativeKeysTest, ConsumerKeysOfUsbAndPs2Keyboards) {
    // Two codes may lead to the same name, since the two kinds of keyboard report some keys
    // differently.
    struct Case {
        unsigned code;
        std::string_view name;
    };
    const Case cases[] = {
        {KEY_FILE, "MyComputer"},      // USB: local machine browser
        {KEY_COMPUTER, "MyComputer"},  // PS/2
        {KEY_CONFIG, "MediaSelect"},   // USB: consumer control configuration
        {KEY_MEDIA, "MediaSelect"},    // PS/2
        {KEY_CALC, "Calculator"},         {KEY_MAIL, "E-Mail"},
        {KEY_SEARCH, "WWW Search"},       {KEY_HOMEPAGE, "WWW Home"},
        {KEY_BACK, "WWW Back"},           {KEY_FORWARD, "WWW Forward"},
        {KEY_STOP, "WWW Stop"},           {KEY_REFRESH, "WWW Refresh"},
        {KEY_BOOKMARKS, "WWW Favorites"}, {KEY_MUTE, "Mute"},
        {KEY_VOLUMEDOWN, "Volume-"},      {KEY_VOLUMEUP, "Volume+"},
        {KEY_PLAYPAUSE, "Play/Pause"},    {KEY_STOPCD, "Stop"},
        {KEY_PREVIOUSSONG, "Prev Track"}, {KEY_NEXTSONG, "Next Track"},
    };
    for (const Case& c : cases) {
        const auto key = VirtualKeyOfInputCode(c.code, false);
        ASSERT_TRUE(key) << c.name;
        EXPECT_EQ(KeyOfVirtualKey(key->vk, key->extended).name, c.name) << c.code;
    }
}
#endif

// Home on the keypad and the separate Home key share virtual key 36, and the extended flag alone
// tells them apart: code 71 gives it unset, 102 set. With Num Lock on, 71 becomes 103, the
// keypad's digit. The keypad's Enter is the reverse, being the extended one.
TEST(NativeKeysTest, KeypadNavigationKeysArriveUnextendedWithNumLockOff) {
    EXPECT_EQ(VirtualKeyOfInputCode(71, false), (NativeVirtualKey{36, false}));
    EXPECT_EQ(VirtualKeyOfInputCode(71, true), (NativeVirtualKey{103, false}));
    EXPECT_EQ(VirtualKeyOfInputCode(102, false), (NativeVirtualKey{36, true}));
    EXPECT_EQ(VirtualKeyOfInputCode(96, false), (NativeVirtualKey{13, true}));
}

TEST(NativeKeysTest, KeysWithoutAnIndexOrAVirtualKey) {
    // F13 has a virtual key but no index; an unknown code has neither.
    const auto f13 = VirtualKeyOfInputCode(183, false);
    // Checked first so that the missing index is known to come from the key table and not from the
    // native code.
    ASSERT_TRUE(f13);
    EXPECT_EQ(KeyOfVirtualKey(f13->vk, f13->extended).index, kKeyNone);
    EXPECT_FALSE(VirtualKeyOfInputCode(0, false));
    EXPECT_FALSE(VirtualKeyOfInputCode(250, false));
}

#ifndef Q_OS_WIN
// Turns Qt key events into captured keys. Code 71 arrives twice with the keypad modifier, as
// Key_Home and as Key_7, and must give 36 and 103: the Qt key tells which meaning the keypad has
// at that moment. The flags combine as bits, so releasing the right Ctrl sets both extended and
// up, while pressing the left one sets neither.
TEST(NativeKeysTest, KeyEventsCarryTheirFlags) {
    struct Case {
        QEvent::Type type;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        unsigned inputCode;
        unsigned vk;
        std::uint8_t flags;
    };
    const Case cases[] = {
        {QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, 29, 162, 0},
        {QEvent::KeyRelease, Qt::Key_Control, {}, 97, 163, kKeyFlagExtended | kKeyFlagUp},
        {QEvent::KeyPress, Qt::Key_Home, Qt::KeypadModifier, 71, 36, 0},
        {QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, 71, 103, 0},
        {QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, 96, 13, kKeyFlagExtended},
        {QEvent::KeyRelease, Qt::Key_A, {}, 30, 65, kKeyFlagUp},
    };
    for (const Case& c : cases) {
        // On X11 and Wayland the event's native scan code is the kernel's code plus a fixed
        // offset, so the test adds the offset that CapturedKeyOf has to take off again.
        const QKeyEvent event(c.type, c.qtKey, c.modifiers, c.inputCode + kXkbKeycodeOffset, 0, 0);
        const auto key = CapturedKeyOf(event);
        ASSERT_TRUE(key) << c.inputCode;
        EXPECT_EQ(key->vk, c.vk) << c.inputCode;
        EXPECT_EQ(key->flags, c.flags) << c.inputCode;
    }
    // An event without a scan code must give no key, even though its Qt key is known: the physical
    // key can't be told from Key_A alone.
    const QKeyEvent noScanCode(QEvent::KeyPress, Qt::Key_A, {}, 0, 0, 0);
    EXPECT_FALSE(CapturedKeyOf(noScanCode));
}
#endif

}  // namespace
}  // namespace vornex
