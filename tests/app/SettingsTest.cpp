/*
 * Checks how settings travel between ini files and typed values, from parsing a single integer up
 * to the whole configuration. Most tests write a file by hand, read it through the settings code,
 * and then look at both the value returned and the text left on disk, because a read may also
 * write missing defaults back. The files in a temporary folder are the state that successive calls
 * share, so the order of writes and reads within a test matters. Two kinds of bad input are kept
 * apart: a word in a numeric key fails the read, while an out-of-range profile or an unreadable
 * file falls back to defaults.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "config/IniSettings.h"
#include "config/Settings.h"
#include "platform/ini/IniFile.h"
#include "support/TempFolder.h"
#include "support/WriteLimit.h"

namespace vornex {
namespace {

using test::TempFolder;

// Returns a fixed word on success, so an unexpected success shows up as a plain text mismatch and
// Reason is asked only of a failed result.
std::string ConvertErrorText(std::string_view text, bool hex) {
    const Result<int> converted = ParseIntSetting(text, hex);
    return converted ? "converted" : converted.Reason();
}

TEST(IntSetting, ParsesDecimalAndHex) {
    // Hex texts carry no prefix, may use either case and may have leading zeros; the flag alone
    // decides the base.
    struct Case {
        const char* text;
        bool hex;
        int value;
    } const cases[] = {
        {"0", false, 0},        {"-1", false, -1},    {"212", false, 212}, {"1a2b", true, 0x1A2B},
        {"1A2B", true, 0x1A2B}, {"00ff", true, 0xFF}, {"5", true, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseIntSetting(c.text, c.hex).Value(), c.value) << c.text;
}

TEST(IntSetting, ConversionErrorNamesTheTextWithItsPrefix) {
    // The message puts 0x before the text in hex mode. A text that brings its own prefix is
    // therefore refused and shows it twice.
    EXPECT_EQ(ConvertErrorText("0x1234", true), "'0x0x1234' is not a valid integer value");
    EXPECT_EQ(ConvertErrorText("zz", true), "'0xzz' is not a valid integer value");
    EXPECT_EQ(ConvertErrorText("two", false), "'two' is not a valid integer value");
    // The whole text has to be a number; leading digits are not enough.
    EXPECT_EQ(ConvertErrorText("3x", false), "'3x' is not a valid integer value");
    // Does not fit an int, and is reported like a word instead of being cut to size.
    EXPECT_EQ(ConvertErrorText("99999999999", false), "'99999999999' is not a valid integer value");
}

TEST(IntSetting, MissingOrEmptyKeyIsWrittenBackWithItsDefault) {
    TempFolder folder;
    folder.Write("a.ini", "[Setting]\nPID=\n");
    EXPECT_EQ(
        ReadIntSettingOrWriteDefault(folder / "a.ini", "Setting", "PID", 0x0A05, true).Value(),
        0x0A05);
    EXPECT_EQ(ReadIntSettingOrWriteDefault(folder / "a.ini", "Setting", "Count", -7, false).Value(),
              -7);
    // An empty value counts as missing and is filled in place; an absent key goes to the end of
    // the section. Hex defaults are written without a prefix, padded to four digits, so 0x0A05
    // becomes 0A05.
    EXPECT_EQ(folder.Read("a.ini"), "[Setting]\nPID=0A05\nCount=-7\n");
}

TEST(TextSetting, EmptyDefaultIsNotWrittenBack) {
    TempFolder folder;
    EXPECT_EQ(ReadTextSettingOrWriteDefault(folder / "a.ini", "Setting", "WWW", "").Value(), "");
    // With nothing worth storing, the file is not even created.
    EXPECT_FALSE(folder.Exists("a.ini"));
    EXPECT_EQ(
        ReadTextSettingOrWriteDefault(folder / "a.ini", "Setting", "Online", "http://x").Value(),
        "http://x");
    // The second default loses to the value stored by the call before, which proves that it was
    // written.
    EXPECT_EQ(ReadTextSettingOrWriteDefault(folder / "a.ini", "Setting", "Online", "other").Value(),
              "http://x");
}

// The rows agree with voltage * percent * 255 / 18000, taking the greatest whole number strictly
// below the quotient. So 300 * 50 gives 212.5 and then 212, 420 * 50 gives 297.5 and then 297,
// limited to 255, and 24 * 50 gives exactly 17 and then 16. In the rows with a negative percent,
// the positive high voltage gives a negative product and so 0, which is then raised to the low
// threshold of 255.
TEST(BatteryThresholds, FollowTheStrictlyBelowRule) {
    struct Case {
        int minVol, maxVol, percent, low, high;
    } const cases[] = {
        {300, 420, 50, 212, 255},  // defaults: 297 limited to 255
        {24, 420, 50, 16, 255},    // exact quotient 17 gives 16
        {300, 200, 50, 212, 212},  // high below low is raised to it
        {0, -5, 50, 0, 0},         // not positive gives 0
        {300, 420, 0, 0, 0},
        // Hand-edited calibrations whose product does not fit 64 bits: limited, not wrapped.
        {200000000, 200000000, 200000000, 255, 255},
        {-200000000, 300, -200000000, 255, 255},
        {INT_MIN, INT_MAX, INT_MIN, 255, 255},
    };
    for (const Case& c : cases) {
        const BatteryThresholds t = ComputeBatteryThresholds(c.minVol, c.maxVol, c.percent);
        EXPECT_EQ(t.low, c.low) << c.minVol;
        EXPECT_EQ(t.high, c.high) << c.maxVol;
    }
    // Without a calculation the struct holds usable values of its own, which differ from the 212
    // that the default calibration gives.
    EXPECT_EQ(BatteryThresholds{}.low, 100);
    EXPECT_EQ(BatteryThresholds{}.high, 255);
}

// The folder must be declared before the files, since members are initialised in that order and
// the second takes its path from the first. GoogleTest builds a new fixture for each test, so no
// file carries over.
class SettingsFilesTest : public ::testing::Test {
  protected:
    TempFolder folder;
    SettingsFiles files{folder.path()};
};

TEST_F(SettingsFilesTest, FirstRunCopiesTheTemplateThenAppendsMissingKeys) {
    folder.Write("config-set.ini", "[Setting]\nVID=abc\nPID=12\nWWW=http://w\n");
    const ConfigSettings config = files.ReadConfigOrWriteDefaults().Value();
    // Both ids are read as hex, so the text 12 means 0x12 and not twelve.
    EXPECT_EQ(config.vid, 0x0ABC);
    EXPECT_EQ(config.pid, 0x0012);
    EXPECT_EQ(config.www, "http://w");
    EXPECT_EQ(config.online, "");
    // The template names no battery keys, so these come from the defaults and match the first row
    // of the threshold table.
    EXPECT_EQ(config.thresholds.low, 212);
    EXPECT_EQ(config.thresholds.high, 255);
    const IniFile written = IniFile::Load(files.ConfigPath());
    EXPECT_EQ(written.Value("Setting", "VID"), "abc") << "a valid value is not rewritten";
    EXPECT_EQ(written.Value("Setting", "BatteryValidMax"), "249");
    EXPECT_EQ(written.Value("Setting", "CurrentProfile"), "0");
    // An empty text default is returned but not stored, unlike the numeric ones above.
    EXPECT_FALSE(written.Value("Setting", "Online"));
}

TEST_F(SettingsFilesTest, HandEditedQuotedValuesReadAsTheirContent) {
    folder.Write("config.ini",
                 "[Setting]\r\nVID=\"2f68\"\r\nPID='0A05'\r\nCurrentProfile=\"3\"\r\n");
    const ConfigSettings config = files.ReadConfigOrWriteDefaults().Value();
    EXPECT_EQ(config.vid, 0x2F68);
    EXPECT_EQ(config.pid, 0x0A05);
    EXPECT_EQ(config.currentProfile, 3);
    EXPECT_EQ(IniFile::Load(files.ConfigPath()).Value("Setting", "VID"), "2f68")
        << "the quoted line is kept as the user wrote it";
    // Looks at the raw bytes because Value strips the quotes. The read adds the missing keys to
    // this file, and that must change neither the quoting nor the CRLF of existing lines.
    EXPECT_NE(folder.Read("config.ini").find("VID=\"2f68\"\r\n"), std::string::npos);
}

TEST_F(SettingsFilesTest, ReceiverIdsThatDoNotFitSixteenBitsAreAConfigurationError) {
    // FFFF is the largest id that fits; 10000 in hex is 65536, the first that does not. One
    // message covers both ids when both are too large.
    const struct {
        const char* vid;
        const char* pid;
        const char* error;
    } cases[] = {
        {"FFFF", "0", ""},
        {"12F68", "0A05",
         "config.ini: VID 12F68 does not fit 16 bits; no device is taken for the receiver"},
        {"2F68", "FFFFFFFF",
         "config.ini: PID FFFFFFFF does not fit 16 bits; no device is taken for the receiver"},
        {"10000", "10000",
         "config.ini: VID 10000 and PID 10000 do not fit 16 bits; no device is taken for the "
         "receiver"},
    };
    for (const auto& c : cases) {
        folder.Write("config.ini",
                     std::string("[Setting]\nVID=") + c.vid + "\nPID=" + c.pid + "\n");
        // The read itself succeeds and the message travels in a field, so the other settings stay
        // available despite a bad id.
        EXPECT_EQ(files.ReadConfigOrWriteDefaults()->receiverIdError, c.error)
            << c.vid << " " << c.pid;
    }
}

TEST_F(SettingsFilesTest, ChangedTemplateIsNotCopiedAgain) {
    folder.Write("config-set.ini", "[Setting]\nVID=1111\n");
    ASSERT_EQ(files.ReadConfigOrWriteDefaults()->vid, 0x1111);
    // By now config.ini exists, and the template counts only while it does not.
    folder.Write("config-set.ini", "[Setting]\nVID=2222\n");
    EXPECT_EQ(files.ReadConfigOrWriteDefaults()->vid, 0x1111);
}

TEST_F(SettingsFilesTest, WithoutTemplateDefaultsAreWritten) {
    const ConfigSettings config = files.ReadConfigOrWriteDefaults().Value();
    EXPECT_EQ(config.batteryMaxVol, 420);
    EXPECT_EQ(config.batteryValidMax, 249);
    const IniFile written = IniFile::Load(files.ConfigPath());
    // The count is exact, so a further numeric key with a written default has to be added here.
    EXPECT_EQ(written.Entries("Setting").size(), 8u) << "numeric keys only, no WWW or Online";
    EXPECT_EQ(written.Value("Setting", "VID")->size(), 4u);
}

TEST_F(SettingsFilesTest, WordInNumericKeyIsAConversionError) {
    folder.Write("config.ini", "[Setting]\nCurrentProfile=two\n");
    // A word fails the whole read, unlike a number out of range, which becomes profile 0.
    EXPECT_EQ(files.ReadConfigOrWriteDefaults().Reason(), "'two' is not a valid integer value");
}

TEST_F(SettingsFilesTest, RefusedDefaultFailsTheReadWithTheSystemsReason) {
    const test::WriteLimit full(0);  // a full disk: no file can grow
    const Result<ConfigSettings> read = files.ReadConfigOrWriteDefaults();
    ASSERT_FALSE(read.Ok());
    // The limit is on file size, so the system's reason is "File too large" and not the one for a
    // full disk.
    EXPECT_EQ(read.Reason(),
              "Unable to write to " + files.ConfigPath().string() + ": File too large");
}

// A config.ini that cannot be read is treated as every out-of-range value is:
// the defaults serve, and the file keeps every key it has (a write-back would
// have replaced it by the few keys written).
TEST_F(SettingsFilesTest, UnreadableConfigGivesTheDefaultsAndStaysAsItIs) {
    // The keys stand before the filler and are valid, so reading just the start of the file would
    // give profile 3 and fail the test.
    const std::string large =
        "[Setting]\nCurrentProfile=3\nWWW=mine\n;" + std::string(kMaxIniFileBytes, 'x') + "\n";
    // The FIFO matters because a plain open for reading would wait for a writer and hang the
    // program.
    const struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"over 1 MiB", [&] { folder.Write("config.ini", large); }, "larger than 1048576 bytes"},
        {"a folder", [&] { std::filesystem::create_directory(files.ConfigPath()); },
         "is a folder, not a file"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(files.ConfigPath().c_str(), 0600), 0); },
         "is a FIFO, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, be it a file or a folder, before the next one is
        // made under the same name.
        std::filesystem::remove_all(files.ConfigPath());
        c.make();
        const Result<ConfigSettings> read = files.ReadConfigOrWriteDefaults();
        ASSERT_TRUE(read.Ok()) << read.Reason();
        EXPECT_EQ(read->currentProfile, 0);
        // The reason is carried in the result instead of failing it, so the caller can go on with
        // the defaults and still tell the user.
        EXPECT_NE(read->unusedFile.find(c.reason), std::string::npos) << read->unusedFile;
        EXPECT_NE(read->unusedFile.find("kept as it is"), std::string::npos);
        const Status written = files.WriteCurrentProfile(2);
        EXPECT_FALSE(written.Ok()) << "a write would lose the file's other keys";
        EXPECT_NE(written.Reason().find(c.reason), std::string::npos) << written.Reason();
        // The folder and the FIFO have no content to compare; for the large file an unchanged size
        // shows that neither call rewrote it.
        if (std::filesystem::is_regular_file(files.ConfigPath())) {
            EXPECT_EQ(std::filesystem::file_size(files.ConfigPath()), large.size());
        }
    }
}

TEST_F(SettingsFilesTest, CurrentProfileOutsideTheStoreIsProfileZero) {
    // Too large for a number is out of range as well, not a word.
    for (const char* text : {"5", "-1", "99", "18446744073709551616", "-99999999999999999999"}) {
        folder.Write("config.ini", std::string("[Setting]\nCurrentProfile=") + text + "\n");
        EXPECT_EQ(files.ReadConfigOrWriteDefaults()->currentProfile, 0) << text;
    }
    ASSERT_TRUE(files.WriteCurrentProfile(3).Ok());
    EXPECT_EQ(files.ReadConfigOrWriteDefaults()->currentProfile, 3);
    // An index out of range is reported as success and leaves the stored one alone, so the status
    // does not tell a caller whether anything was written.
    ASSERT_TRUE(files.WriteCurrentProfile(7).Ok());
    EXPECT_EQ(files.ReadConfigOrWriteDefaults()->currentProfile, 3)
        << "an index outside 0..4 changes nothing";
}

TEST_F(SettingsFilesTest, GameProfilesAreOffUntilTurnedOnAndABadValueIsOff) {
    struct Case {
        const char* line;
        bool on;
    };
    // Unlike the word in CurrentProfile, "yes" does not fail the read here; it just means off. The
    // profile is checked along with it to show that the rest of the file is still used.
    for (const Case& c : {Case{"", false}, Case{"GameProfiles=1\n", true},
                          Case{"GameProfiles=0\n", false}, Case{"GameProfiles=yes\n", false}}) {
        folder.Write("config.ini", std::string("[Setting]\nCurrentProfile=2\n") + c.line);
        const Result<ConfigSettings> config = files.ReadConfigOrWriteDefaults();
        ASSERT_TRUE(config) << c.line;
        EXPECT_EQ(config->gameProfiles, c.on) << c.line;
        EXPECT_EQ(config->currentProfile, 2) << c.line;
    }
    folder.Write("config.ini", "[Setting]\nCurrentProfile=2\n");
    ASSERT_TRUE(files.WriteGameProfiles(true).Ok());
    EXPECT_TRUE(files.ReadConfigOrWriteDefaults()->gameProfiles);
    ASSERT_TRUE(files.WriteGameProfiles(false).Ok());
    EXPECT_FALSE(files.ReadConfigOrWriteDefaults()->gameProfiles);
    // Switching the flag twice rewrote the file, and the other key has to survive that.
    EXPECT_EQ(files.ReadConfigOrWriteDefaults()->currentProfile, 2);
}

TEST_F(SettingsFilesTest, LanguageAbsentIsMinusOneAndNotCreated) {
    // Here -1 stands for no stored language. Despite the method's name, the default is not
    // written, unlike the DPI below.
    EXPECT_EQ(files.ReadLanguageOrWriteDefault().Value(), -1);
    EXPECT_FALSE(folder.Exists("language.ini"));
    folder.Write("language.ini", "[Setting]\nLanguage=2\n");
    EXPECT_EQ(files.ReadLanguageOrWriteDefault().Value(), 2);
}

TEST_F(SettingsFilesTest, CurrentDpiIsCreatedAndOutOfRangeIgnored) {
    EXPECT_EQ(files.ReadCurrentDpiOrWriteDefault().Value(), -1);
    EXPECT_EQ(folder.Read("currentDpi.ini"), "[Setting]\nDPI=-1\n");
    ASSERT_TRUE(files.WriteCurrentDpi(7).Ok());
    // The write of 7 reported success, yet the next read still gives -1; an index in range, such
    // as 4, is stored and read back.
    EXPECT_EQ(files.ReadCurrentDpiOrWriteDefault().Value(), -1);
    ASSERT_TRUE(files.WriteCurrentDpi(4).Ok());
    EXPECT_EQ(files.ReadCurrentDpiOrWriteDefault().Value(), 4);
}

}  // namespace
}  // namespace vornex
