// Plasma's mouse settings: the files as KDE's own tools read and write them,
// and the session-bus notices its programs act on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeKwin.h"
#include "platform/pointer/DesktopChoice.h"
#include "platform/pointer/KdeConfigFile.h"
#include "platform/pointer/KdePointerBackend.h"
#include "platform/pointer/PointerSpeedScale.h"
#include "support/ChildProcess.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::ShellQuoted;
using test::TempFolder;

// Checks the reading and writing of Plasma's mouse settings in layers: the editor for KDE's config
// text, the choice of settings store by desktop name, and the backend that works on the files. The
// fixture gives a test its own user and system folders and builds the backend on them, and results
// are compared with the raw file text and, where installed, with what KDE's command-line tools
// read. The bus tests start a private daemon, wait for its socket and attach a listener or a fake
// KWin before the backend writes, because the signals and calls need someone there to receive
// them. A missing program, found through the shell's exit code, skips the test or just the check
// that needs it.
bool Installed(const char* program) {
    return test::RunTool("/bin/sh", std::string("-c 'command -v ") + program + "'").exitCode == 0;
}

// One edit of a whole file: `before` is parsed, `value` is set for `key` in `group`, and the text
// must then equal `after` byte for byte. `name` is printed when a check fails.
struct EditCase {
    const char* name;
    const char* before;
    const char* group;
    const char* key;
    const char* value;
    const char* after;
};

// Comparing the whole text, not just the edited entry, is what catches a lost comment, a moved
// blank line or a changed line ending. The cases also fix where a new entry goes: behind the last
// entry of its group, or in a new group at the end, set off by a blank line if the file has text.
// A last line without a newline gets one first, so "NumLock=0" and the new header don't run
// together.
TEST(KdeConfigFileTest, AnEditTouchesOnlyItsLine) {
    const EditCase cases[] = {
        {"in place", "# kept\n[Mouse]\ncursorTheme=breeze\nXLbInptPointerAcceleration = 0.3\n",
         "Mouse", "XLbInptPointerAcceleration", "-0.5",
         "# kept\n[Mouse]\ncursorTheme=breeze\nXLbInptPointerAcceleration = -0.5\n"},
        {"added after the group's last entry, not the next group's comment",
         "[Mouse]\ncursorTheme=breeze\n\n# keyboard\n[Keyboard]\nNumLock=0\n", "Mouse",
         "XLbInptAccelProfileFlat", "true",
         "[Mouse]\ncursorTheme=breeze\nXLbInptAccelProfileFlat=true\n\n# keyboard\n[Keyboard]\n"
         "NumLock=0\n"},
        {"new group at the end", "[Keyboard]\nNumLock=0", "KDE", "WheelScrollLines", "5",
         "[Keyboard]\nNumLock=0\n\n[KDE]\nWheelScrollLines=5\n"},
        {"empty file", "", "KDE", "DoubleClickInterval", "300", "[KDE]\nDoubleClickInterval=300\n"},
        {"line endings kept", "[KDE]\r\nWheelScrollLines=3\r\n", "KDE", "WheelScrollLines", "7",
         "[KDE]\r\nWheelScrollLines=7\r\n"},
        {"the last of repeated entries wins, and is the one edited",
         "[KDE]\nWheelScrollLines=1\n[Other]\n[KDE]\nWheelScrollLines=2\n", "KDE",
         "WheelScrollLines", "9",
         "[KDE]\nWheelScrollLines=1\n[Other]\n[KDE]\nWheelScrollLines=9\n"},
        {"localized entries and nested groups are other keys",
         "[KDE][Sub]\nWheelScrollLines=1\n[KDE]\nWheelScrollLines[de]=4\n", "KDE",
         "WheelScrollLines", "6",
         "[KDE][Sub]\nWheelScrollLines=1\n[KDE]\nWheelScrollLines[de]=4\nWheelScrollLines=6\n"},
        {"flags of an unlocked key are kept", "[KDE]\nWheelScrollLines[$e]=3\n", "KDE",
         "WheelScrollLines", "4", "[KDE]\nWheelScrollLines[$e]=4\n"},
    };
    for (const EditCase& c : cases) {
        KdeConfigFile file = KdeConfigFile::Parse(c.before);
        EXPECT_TRUE(file.SetValue(c.group, c.key, c.value).Ok()) << c.name;
        EXPECT_EQ(file.Text(), c.after) << c.name;
        // Reading back shows that reader and writer pick the same entry. With WheelScrollLines=1
        // in the first [KDE] group and 2 in the second, an edit to 9 must read as 9; a reader that
        // stopped at the first entry would give 1.
        EXPECT_EQ(file.Value(c.group, c.key), c.value) << c.name;
    }
}

// The marker [$i] can stand at three levels: alone above the groups for the whole file, behind a
// group's header, or behind one key. Each of them must lock WheelScrollLines.
TEST(KdeConfigFileTest, LockedEntriesAreRefusedAndLeftAlone) {
    for (const char* text : {"[$i]\n[KDE]\nWheelScrollLines=3\n", "[KDE][$i]\nWheelScrollLines=3\n",
                             "[KDE]\nWheelScrollLines[$i]=3\n"}) {
        KdeConfigFile file = KdeConfigFile::Parse(text);
        EXPECT_TRUE(file.Locked("KDE", "WheelScrollLines")) << text;
        const Status refused = file.SetValue("KDE", "WheelScrollLines", "5");
        EXPECT_FALSE(refused.Ok()) << text;
        // The reason has to contain "locked", so that a refusal for some other cause doesn't pass
        // for this one.
        EXPECT_NE(refused.Reason().find("locked"), std::string::npos) << refused.Reason();
        EXPECT_EQ(file.Text(), text);
        EXPECT_EQ(file.Value("KDE", "WheelScrollLines"), "3") << text;
    }
    // A lock on one key must not spread to its neighbours in the same group.
    EXPECT_FALSE(KdeConfigFile::Parse("[KDE]\nWheelScrollLines[$i]=3\n")
                     .Locked("KDE", "DoubleClickInterval"));
}

// The desktop name is a colon-separated list, and an entry has to match as a whole: "GNOME:KDE"
// chooses Plasma's files, while "KDE-like" falls back to GSettings, as does an empty list. A plain
// substring search would get "KDE-like" wrong.
TEST(DesktopChoiceTest, KdeAnywhereInTheListChoosesPlasmasFiles) {
    const std::pair<const char*, DesktopSettingsStore> cases[] = {
        {"KDE", DesktopSettingsStore::Kde},
        {"ubuntu:GNOME", DesktopSettingsStore::GSettings},
        {"GNOME:KDE", DesktopSettingsStore::Kde},
        {"", DesktopSettingsStore::GSettings},
        {"KDE-like", DesktopSettingsStore::GSettings},
        {"XFCE", DesktopSettingsStore::GSettings},
    };
    for (const auto& [desktop, store] : cases) {
        EXPECT_EQ(ChooseDesktopSettingsStore(desktop), store) << desktop;
    }
}

// A user's and a system folder of its own; KDE's tools read them through the
// XDG variables.
class KdePointerFiles : public ::testing::Test {
  protected:
    // Both folders exist but are empty at the start, so a test that writes no file sees a desktop
    // without stored settings.
    void SetUp() override {
        fs::create_directories(user);
        fs::create_directories(system);
    }

    // The user's folder comes first, then the list of system folders. Without a bus address the
    // test works on files alone; the bus tests pass the address of their private daemon.
    KdePointerBackend Backend(std::string busAddress = {}) const {
        return KdePointerBackend({user, {system}}, std::move(busAddress));
    }

    // What KDE's command-line tool reads (or writes with `value`), stderr dropped.
    std::string Kde(const char* tool, std::string_view file, std::string_view group,
                    std::string_view key, std::string_view value = {}) const {
        // The XDG variables are set for this one command, so the tool reads the test's folders and
        // not those of the account running the tests. Only the folders are quoted: file, group,
        // key and value must be plain single words, which is why a group with a space in its name
        // needs a command of its own.
        std::string command = "XDG_CONFIG_HOME=" + ShellQuoted(user) +
                              " XDG_CONFIG_DIRS=" + ShellQuoted(system) + " " + tool + " --file " +
                              std::string(file) + " --group " + std::string(group) + " --key " +
                              std::string(key);
        // An empty `value` means a read, so this helper can't write an empty entry.
        if (!value.empty()) command += " " + std::string(value);
        std::string out = test::RunTool("/usr/bin/env", command + " 2>/dev/null").out;
        // The tools end their output with a newline; without it a result compares directly with
        // "0" or "true".
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }

    // `temp` must stay declared before `user` and `system`: members are initialized in the order
    // of declaration, and both paths are built from it.
    TempFolder temp;
    fs::path user = temp / "config";
    fs::path system = temp / "xdg";
};

// With nothing stored in either folder the backend must still give values, not failures. Speed 10
// is the middle that stands for a stored 0.
TEST_F(KdePointerFiles, UntouchedDesktopReadsAsPlasmasDefaults) {
    KdePointerBackend backend = Backend();
    EXPECT_EQ(backend.Speed(), 10);
    EXPECT_EQ(backend.Acceleration(), 1);
    EXPECT_EQ(backend.DoubleClickTime(), 400);
    EXPECT_EQ(backend.WheelScrollLines(), 3);
    EXPECT_TRUE(backend.Supports(PointerSetting::WheelScrollLines));
    // Without a user folder there is nowhere to store a value, so the setting counts as
    // unsupported.
    EXPECT_FALSE(KdePointerBackend({}, {}).Supports(PointerSetting::Speed)) << "no home";
}

// Writes each speed from 1 to 20, reads it with KDE's tool and then with the backend. A rounding
// slip in either direction would show as a neighbouring speed.
TEST_F(KdePointerFiles, EverySpeedRoundTripsThroughKdesOwnReader) {
    if (!Installed("kreadconfig5")) GTEST_SKIP() << "kreadconfig5 (libkf5config-bin) is missing";
    KdePointerBackend backend = Backend();
    for (int speed = 1; speed <= 20; ++speed) {
        ASSERT_TRUE(backend.SetSpeed(speed)) << speed;
        const std::string stored =
            Kde("kreadconfig5", "kcminputrc", "Mouse", "XLbInptPointerAcceleration");
        // Compared as numbers, so the digits written may vary as long as they parse to the same
        // double.
        EXPECT_DOUBLE_EQ(std::stod(stored), SpeedToDesktopScale(speed)) << speed;
        EXPECT_EQ(backend.Speed(), speed) << stored;
    }
    // Here the text itself is compared: speed 10 must be stored as a plain "0", not as "-0" or
    // "0.0".
    ASSERT_TRUE(backend.SetSpeed(10));
    EXPECT_EQ(Kde("kreadconfig5", "kcminputrc", "Mouse", "XLbInptPointerAcceleration"), "0")
        << "the profile's 10 is Plasma's untouched 0";
    EXPECT_EQ(Kde("kreadconfig5", "kcminputrc", "Mouse", "XLbInptPointerAcceleration"), "0");
}

TEST_F(KdePointerFiles, KdesReaderSeesEachSettingAndWeReadWhatKdeWrote) {
    if (!Installed("kreadconfig5")) GTEST_SKIP() << "kreadconfig5 (libkf5config-bin) is missing";
    KdePointerBackend backend = Backend();
    // The profile is stored as one boolean: acceleration 0 is the flat profile and gives true,
    // while 2 gives false.
    ASSERT_TRUE(backend.SetAcceleration(0));
    EXPECT_EQ(Kde("kreadconfig5", "kcminputrc", "Mouse", "XLbInptAccelProfileFlat"), "true");
    ASSERT_TRUE(backend.SetAcceleration(2));
    EXPECT_EQ(Kde("kreadconfig5", "kcminputrc", "Mouse", "XLbInptAccelProfileFlat"), "false");
    ASSERT_TRUE(backend.SetDoubleClickTime(650));
    EXPECT_EQ(Kde("kreadconfig5", "kdeglobals", "KDE", "DoubleClickInterval"), "650");
    ASSERT_TRUE(backend.SetWheelScrollLines(7));
    EXPECT_EQ(Kde("kreadconfig5", "kdeglobals", "KDE", "WheelScrollLines"), "7");
    // A refused value must leave the stored one alone, so the 7 written before is still read
    // afterwards.
    EXPECT_FALSE(backend.SetWheelScrollLines(-1)) << "Plasma has no page per notch";
    EXPECT_EQ(backend.WheelScrollLines(), 7);

    // Now the other direction. The same backend object has to pick up what KDE's tool writes
    // behind its back, so it can't answer from values it remembered from its own writes. A stored
    // 0.5 reads as speed 15.
    Kde("kwriteconfig5", "kcminputrc", "Mouse", "XLbInptPointerAcceleration", "0.5");
    Kde("kwriteconfig5", "kcminputrc", "Mouse", "XLbInptAccelProfileFlat", "true");
    Kde("kwriteconfig5", "kdeglobals", "KDE", "DoubleClickInterval", "250");
    Kde("kwriteconfig5", "kdeglobals", "KDE", "WheelScrollLines", "2");
    EXPECT_EQ(backend.Speed(), 15);
    EXPECT_EQ(backend.Acceleration(), 0);
    EXPECT_EQ(backend.DoubleClickTime(), 250);
    EXPECT_EQ(backend.WheelScrollLines(), 2);
}

TEST_F(KdePointerFiles, AWriteKeepsTheRestOfTheUsersFile) {
    const std::string before =
        "# written by hand\n[Keyboard]\nNumLock=0\nRepeatRate=25\n\n[Mouse]\ncursorTheme=breeze\n"
        "X11LibInputXAccelProfileFlat=false\n\n[Libinput][1133][49291][Some Mouse]\n"
        "PointerAcceleration=0.2\n";
    temp.Write("config/kcminputrc", before);
    KdePointerBackend backend = Backend();
    ASSERT_TRUE(backend.SetSpeed(19));
    ASSERT_TRUE(backend.SetAcceleration(0));
    std::string expected = before;
    // The search finds the newline that ends the last [Mouse] entry, and one further is the start
    // of the blank line. The new entries belong there, in the order of the two calls: speed 19 as
    // 0.9, then the flat profile. The similarly named X11LibInputXAccelProfileFlat entry has to
    // stay untouched.
    expected.insert(expected.find("\n\n[Libinput]") + 1,
                    "XLbInptPointerAcceleration=0.9\nXLbInptAccelProfileFlat=true\n");
    EXPECT_EQ(temp.Read("config/kcminputrc"), expected);
    if (Installed("kreadconfig5")) {
        EXPECT_EQ(Kde("kreadconfig5", "kcminputrc", "Keyboard", "RepeatRate"), "25");
    }
}

// An administrator's locked entry in the system folder wins and is not written over.
TEST_F(KdePointerFiles, ASystemLockWinsOverTheUsersFile) {
    // One system entry is locked and the other is not. The lock makes 500 win over the user's 300,
    // while WheelScrollLines comes from the system file because the user's file doesn't set it.
    temp.Write("xdg/kdeglobals", "[KDE]\nDoubleClickInterval[$i]=500\nWheelScrollLines=4\n");
    temp.Write("config/kdeglobals", "[KDE]\nDoubleClickInterval=300\n");
    KdePointerBackend backend = Backend();
    EXPECT_EQ(backend.DoubleClickTime(), 500);
    EXPECT_EQ(backend.WheelScrollLines(), 4) << "a system value beneath an unset user one";
    // Store is called directly because its Status carries the reason, which is needed to tell a
    // lock from another failure.
    const Status refused = backend.Store("kdeglobals", "KDE", "DoubleClickInterval", "200");
    EXPECT_NE(refused.Reason().find("locked"), std::string::npos) << refused.Reason();
    EXPECT_EQ(temp.Read("config/kdeglobals"), "[KDE]\nDoubleClickInterval=300\n");
    if (Installed("kreadconfig5")) {
        EXPECT_EQ(Kde("kreadconfig5", "kdeglobals", "KDE", "DoubleClickInterval"), "500");
    }
}

TEST_F(KdePointerFiles, AnUnwritableFolderFailsTheWrite) {
    // A plain file in place of the folder makes the write fail for root too, which removing the
    // write permission would not. SetUp's folder is still empty, so a simple remove is enough.
    fs::remove(user);
    temp.Write("config", "a file where the folder should be");
    KdePointerBackend backend = Backend();
    EXPECT_FALSE(backend.SetSpeed(12));
    EXPECT_FALSE(backend.Store("kcminputrc", "Mouse", "XLbInptPointerAcceleration", "0").Ok());
}

// A private session bus with dbus-monitor on it hears what Plasma's programs hear.
TEST_F(KdePointerFiles, EachWriteIsAnnouncedOnTheSessionBus) {
    if (!Installed("dbus-daemon") || !Installed("dbus-monitor")) {
        GTEST_SKIP() << "dbus-daemon or dbus-monitor (package dbus) is missing";
    }
    const std::string address = "unix:path=" + (temp / "bus").string();
    // --nofork keeps the daemon in the foreground, so the started child process is the bus itself
    // and not a parent that exits at once.
    test::ChildProcess bus("/usr/bin/env",
                           {"dbus-daemon", "--session", "--nofork", "--address=" + address}, {},
                           temp / "bus.log");
    // The socket file is the sign that clients can connect; starting the monitor earlier could
    // fail for want of a bus.
    ASSERT_TRUE(test::PollUntil([&] { return fs::exists(temp / "bus"); }, 10000)) << bus.Output();
    test::ChildProcess monitor(
        "/usr/bin/env",
        {"dbus-monitor", "--address", address, "type='signal',interface='org.kde.kconfig.notify'",
         "type='signal',interface='org.kde.KGlobalSettings'"},
        {}, temp / "monitor.log");
    // dbus-monitor gives up its own bus name when it turns into a monitor, and the NameLost signal
    // shows that this has happened. Writing before then could send the signals while nobody is
    // listening.
    ASSERT_TRUE(test::PollUntil(
        [&] { return monitor.Output().find("member=NameLost") != std::string::npos; }, 10000))
        << monitor.Output();

    KdePointerBackend backend = Backend(address);
    ASSERT_TRUE(backend.SetSpeed(15));
    ASSERT_TRUE(backend.SetWheelScrollLines(5));
    // The signals pass through the daemon and a second process before they reach the log, so each
    // expected text is polled for instead of being looked up once.
    const auto heard = [&](std::string_view text) {
        return test::PollUntil([&] { return monitor.Output().find(text) != std::string::npos; },
                               10000);
    };
    // The object path is the changed file's name with a slash before it: the speed announces
    // /kcminputrc, the wheel lines /kdeglobals.
    EXPECT_TRUE(heard("path=/kcminputrc; interface=org.kde.kconfig.notify; member=ConfigChanged"))
        << monitor.Output();
    EXPECT_TRUE(heard("path=/kdeglobals; interface=org.kde.kconfig.notify; member=ConfigChanged"))
        << monitor.Output();
    EXPECT_TRUE(heard("string \"Mouse\"")) << monitor.Output();
    // The line breaks and indents follow the way dbus-monitor prints arguments, which ties both
    // numbers to this very signal.
    EXPECT_TRUE(heard("member=notifyChange\n   int32 3\n   int32 0")) << monitor.Output();
    EXPECT_FALSE(backend.SetWheelScrollLines(0));
}

// Plasma on Wayland: KWin keeps the speed and the acceleration profile per
// mouse. Each mouse (not the touchpad) takes the profile's values at once on
// KWin's input devices and in its own kcminputrc group, where KWin reads them
// at the next login; the X11 session's [Mouse] keys stay as they were.
TEST_F(KdePointerFiles, OnWaylandEachMouseTakesTheSettingsLiveAndInItsGroup) {
    if (!Installed("dbus-daemon")) GTEST_SKIP() << "dbus-daemon (package dbus) is missing";
    const std::string address = "unix:path=" + (temp / "bus").string();
    test::ChildProcess bus("/usr/bin/env",
                           {"dbus-daemon", "--session", "--nofork", "--address=" + address}, {},
                           temp / "bus.log");
    ASSERT_TRUE(test::PollUntil([&] { return fs::exists(temp / "bus"); }, 10000)) << bus.Output();
    test::FakeKwin kwin(address);
    ASSERT_TRUE(kwin.Ready());
    // The last argument selects the Wayland way of working. No daemon listens at this address, and
    // the backend must then report no value instead of the default 10 that the file-based way
    // gives.
    KdePointerBackend withoutKwin({user, {system}}, "unix:path=" + (temp / "none").string(), true);
    EXPECT_EQ(withoutKwin.Speed(), std::nullopt) << "no KWin: nothing to read";
    EXPECT_FALSE(withoutKwin.SetSpeed(12));
    KdePointerBackend backend({user, {system}}, address, true);
    ASSERT_TRUE(backend.SetSpeed(15));
    ASSERT_TRUE(backend.SetAcceleration(0));
    // event3 is the mouse and has to change at once; event4 is the touchpad and has to keep both
    // its speed and its profile.
    EXPECT_DOUBLE_EQ(kwin.Get("event3").acceleration, SpeedToDesktopScale(15));
    EXPECT_TRUE(kwin.Get("event3").flat);
    EXPECT_FALSE(kwin.Get("event3").adaptive);
    EXPECT_DOUBLE_EQ(kwin.Get("event4").acceleration, 0.25) << "the touchpad is no mouse";
    EXPECT_FALSE(kwin.Get("event4").flat);

    // A nested group is named by the text between the outermost brackets of its header, so "]["
    // separates the levels. This name stands for [Libinput][12136][4660][VORNEX Receiver].
    const std::string group = "Libinput][12136][4660][VORNEX Receiver";
    const Result<KdeConfigFile> file = KdeConfigFile::Load(user / "kcminputrc");
    ASSERT_TRUE(file);
    // A missing entry becomes "nan", which equals no number, so the check fails with a message
    // instead of std::stod throwing on an empty string.
    EXPECT_DOUBLE_EQ(std::stod(file->Value(group, "PointerAcceleration").value_or("nan")),
                     SpeedToDesktopScale(15));
    EXPECT_EQ(file->Value(group, "PointerAccelerationProfile"), "1");
    EXPECT_EQ(file->Value("Mouse", "XLbInptPointerAcceleration"), std::nullopt);
    if (Installed("kreadconfig5")) {
        // KDE's reader takes one --group for each level of nesting, and the last name contains a
        // space and must be quoted. The output is used as it comes, hence the newline in the
        // comparison.
        const std::string read =
            test::RunTool("/usr/bin/env",
                          "XDG_CONFIG_HOME=" + ShellQuoted(user) +
                              " kreadconfig5 --file kcminputrc --group Libinput --group 12136"
                              " --group 4660 --group 'VORNEX Receiver' --key "
                              "PointerAccelerationProfile")
                .out;
        EXPECT_EQ(read, "1\n") << "KDE's own reader";
    }

    kwin.SetAcceleration("event3", 0.5);  // changed in Plasma's settings
    EXPECT_EQ(backend.Speed(), SpeedFromDesktopScale(0.5));
    EXPECT_EQ(backend.Acceleration(), 0);
}

}  // namespace
}  // namespace vornex
