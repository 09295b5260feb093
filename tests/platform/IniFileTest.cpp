/*
 * Exercises the reading, editing and saving of INI text, first in memory and then on disk. The
 * in-memory tests parse a literal, look values up or set them, and compare the result or the whole
 * text byte for byte. The disk tests work in a temporary folder of their own and go through the
 * load, write and single-string helpers. They also make saves fail or die midway, and then check
 * what is left in the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/ini/IniFile.h"
#include "platform/result/Result.h"
#include "support/KillDuringSave.h"
#include "support/TempFolder.h"
#if !defined(_WIN32)
#include "support/WriteLimit.h"
#endif

namespace vornex {
namespace {

using test::TempFolder;

// Trimming takes the blanks and the CR around a value but not the blank inside "two words". A
// missing key and a missing section give a result that tests false, not an empty string.
TEST(IniFile, LooksUpWithoutCaseAndTrimsValues) {
    const IniFile ini = IniFile::Parse("[Setting]\n  VID =  1a2b  \r\nName=two words \n");
    EXPECT_EQ(ini.Value("setting", "vid"), "1a2b");
    EXPECT_EQ(ini.Value("SETTING", "NAME"), "two words");
    EXPECT_FALSE(ini.Value("Setting", "Missing"));
    EXPECT_FALSE(ini.Value("Other", "VID"));
}

TEST(IniFile, ValuesLoseOnePairOfSurroundingQuotes) {
    // The outer blanks go first, then one matching pair of quotes; blanks inside that pair stay,
    // so ' 2F68 ' keeps its two. Three quotes on each side become two. A lone quote, a mixed pair
    // and a closing quote without an opening one are left as they are.
    const struct {
        const char* line;
        const char* value;
    } cases[] = {
        {"VID=\"2F68\"", "2F68"},
        {"VID = ' 2F68 ' ", " 2F68 "},
        {"VID=\"\"\"x\"\"\"", "\"\"x\"\""},
        {"VID=\"\"", ""},
        {"VID=\"", "\""},
        {"VID=\"2F68'", "\"2F68'"},
        {"VID=a\"b\"", "a\"b\""},
        {"VID=2F68", "2F68"},
    };
    for (const auto& c : cases) {
        const IniFile ini = IniFile::Parse(std::string("[Setting]\n") + c.line + "\n");
        EXPECT_EQ(ini.Value("Setting", "VID"), c.value) << c.line;
        // Stops the test before the index below could go out of range. Value and Entries must
        // apply the same unquoting.
        ASSERT_EQ(ini.Entries("Setting").size(), 1u);
        EXPECT_EQ(ini.Entries("Setting")[0].value, c.value) << c.line;
    }
}

// The first case shows that a CR with no LF after it belongs to the line's text: editing "A=1\r"
// gives "A=9". When a line is added, its ending follows the first line of the file, not its
// neighbour: in the last case B=2 ends in CR LF, yet A=9 gets the LF of the header line.
TEST(IniFile, AnEditKeepsEveryOtherLineEndingAsItWas) {
    // Stray CRs, mixed endings and a last line without LF: only the edited line changes.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"[Setting]\nB=2\r\r\nA=1\r", "[Setting]\nB=2\r\r\nA=9"},
        {"[Setting]\nB=2\nA=1\r\n", "[Setting]\nB=2\nA=9\r\n"},
        {"[Setting]\r\nA=1\nB=2\r\r", "[Setting]\r\nA=9\nB=2\r\r"},
        {"[Setting]\r\nB=2\r", "[Setting]\r\nB=2\r\r\nA=9"},
        {"[Setting]\nB=2\r\n", "[Setting]\nB=2\r\nA=9\n"},
    };
    for (const auto& c : cases) {
        IniFile ini = IniFile::Parse(c.before);
        ini.SetValue("Setting", "A", "9");
        EXPECT_EQ(ini.Text(), c.after) << c.before;
        // Parsing and writing back without an edit must give the same bytes, or a plain save would
        // alter files.
        EXPECT_EQ(IniFile::Parse(c.after).Text(), c.after) << "a rewrite changes nothing";
    }
}

TEST(IniFile, AFileFarLargerThanAnyRealOneReadsAsEmpty) {
    TempFolder folder;
    std::string text = "[Setting]\nVID=1234\n";
    // Pads the text to exactly the limit with one long comment line, so VID stays readable. The
    // limit itself is still accepted; one byte more makes the whole file read as empty.
    text.resize(kMaxIniFileBytes, ';');
    folder.Write("limit.ini", text);
    EXPECT_EQ(IniFile::Load(folder / "limit.ini").Value("Setting", "VID"), "1234");
    folder.Write("over.ini", text + ";");
    EXPECT_FALSE(IniFile::Load(folder / "over.ini").HasSection("Setting"));
}

TEST(IniFile, ListsKeysInFileOrderAndFirstRepeatWins) {
    const IniFile ini = IniFile::Parse(
        "[BUTTONPOS]\nZeta=1\n; a comment=no key\nalpha=2\nZETA=3\nnot a key line\nMid=4\n"
        "[Other]\nalpha=9\n[buttonpos]\nLate=5\n");
    const auto entries = ini.Entries("ButtonPos");
    // ZETA repeats Zeta in another case and is dropped, the comment is no key although it holds an
    // equals sign, and the line without one is skipped. That leaves Zeta, alpha and Mid.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "Zeta");
    EXPECT_EQ(entries[0].value, "1");
    EXPECT_EQ(entries[1].key, "alpha");
    EXPECT_EQ(entries[2].key, "Mid");
    EXPECT_EQ(ini.Value("buttonpos", "zeta"), "1");
    EXPECT_FALSE(ini.Value("buttonpos", "Late")) << "the first of repeated sections wins";
}

TEST(IniFile, AnEditChangesItsOwnLineOrAddsOneAndKeepsTheRest) {
    struct Edit {
        const char* section;
        const char* key;
        const char* value;
    };
    // An added key goes above the blank lines that end its section, and takes over a missing final
    // line ending: B=2 ends without LF because A=1 did. A new section is set off by a blank line.
    const struct {
        const char* name;
        const char* before;
        std::vector<Edit> edits;
        const char* after;
    } cases[] = {
        {"replaced in place, comments and odd lines kept",
         "; shipped template\r\n[Setting]\r\nVID=1234\r\n# keep me\r\nweird line\r\n\r\n"
         "[Next]\r\nA=1\r\n",
         {{"setting", "vid", "ABCD"}},
         "; shipped template\r\n[Setting]\r\nVID=ABCD\r\n# keep me\r\nweird line\r\n\r\n"
         "[Next]\r\nA=1\r\n"},
        {"appended to the section before its blank separator",
         "[Setting]\nVID=1\n\n[Next]\nA=1",
         {{"Setting", "PID", "2"}, {"Next", "B", "2"}},
         "[Setting]\nVID=1\nPID=2\n\n[Next]\nA=1\nB=2"},
        {"a missing section created at the end",
         "[A]\nx=1\n",
         {{"Setting", "DPI", "-1"}},
         "[A]\nx=1\n\n[Setting]\nDPI=-1\n"},
    };
    for (const auto& c : cases) {
        IniFile ini = IniFile::Parse(c.before);
        // The edits run in order on one object, so a later one sees the text the earlier one left.
        for (const Edit& edit : c.edits)
            ini.SetValue(edit.section, edit.key, edit.value);
        EXPECT_EQ(ini.Text(), c.after) << c.name;
    }
    // An object that never parsed anything must accept an edit too, and create the section for it.
    IniFile empty;
    empty.SetValue("Setting", "DPI", "3");
    EXPECT_EQ(empty.Value("Setting", "DPI"), "3");
}

TEST(IniFile, WriteCreatesTheFileAndLeavesNoTemporaryBehind) {
    TempFolder folder;
    ASSERT_TRUE(WriteIniString(folder / "a.ini", "Setting", "Language", "2").Ok());
    // The second write has to replace a file that already exists, which is a different path from
    // creating it.
    ASSERT_TRUE(WriteIniString(folder / "a.ini", "Setting", "Language", "3").Ok());
    EXPECT_EQ(ReadIniString(folder / "a.ini", "setting", "language", "x"), "3");
    EXPECT_EQ(ReadIniString(folder / "missing.ini", "Setting", "Language", "x"), "x");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    // A temporary left by either write would raise the count above one.
    EXPECT_EQ(files, 1);
}

TEST(IniFile, RefusedWriteNamesTheFileAndTheReason) {
    TempFolder folder;
    folder.Write("plain-file", "x");
    const struct {
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {folder / "missing-folder" / "config.ini", "No such file or directory"},
#if defined(_WIN32)  // Windows finds no path through a file
        {folder / "plain-file" / "config.ini", "No such file or directory"},
#else
        {folder / "plain-file" / "config.ini", "Not a directory"},
#endif
    };
    for (const auto& c : cases) {
        const Status written = WriteIniString(c.path, "Setting", "VID", "1");
        ASSERT_FALSE(written.Ok()) << "the write should have been refused: " << c.path;
        EXPECT_EQ(written.Reason(), "Unable to write to " + c.path.string() + ": " + c.reason);
    }
}

// A write refused by a full disk; Windows has no file-size limit to stand in for one.
#if !defined(_WIN32)
TEST(IniFile, RefusedWriteKeepsTheOldFile) {
    TempFolder folder;
    folder.Write("config.ini", "[Setting]\nVID=1\n");
    {
        // The limit holds for this block only, so the checks after it run without it.
        const test::WriteLimit diskFull(4);  // holds root too, unlike permissions
        EXPECT_FALSE(WriteIniString(folder / "config.ini", "Setting", "VID", "2").Ok());
        const Status refused = IniFile::Parse("[Setting]\nVID=2\n").Write(folder / "config.ini");
        EXPECT_EQ(refused.Reason(),
                  "Unable to write to " + (folder / "config.ini").string() + ": File too large");
    }
    // The old text survives only if a save does not truncate the target before the new content is
    // complete.
    EXPECT_EQ(folder.Read("config.ini"), "[Setting]\nVID=1\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary left behind";
}
#endif

TEST(IniFile, SaveKilledAtAnyPointLeavesTheOldOrTheNewFile) {
    TempFolder folder;
    // Large enough that a kill can land inside the write itself.
    const std::string comments(256 * 1024, ';');
    const IniFile before = IniFile::Parse("[Setting]\nVID=1111\n" + comments + "\n");
    const IniFile after = IniFile::Parse("[Setting]\nVID=2222\nPID=0A05\n" + comments + "\n");
    const auto path = folder / "config.ini";
    // The file must exist before the first kill, or the check could find neither version.
    ASSERT_TRUE(before.Write(path).Ok());
    test::KillDuringSaves(
        150, [&](int count) { (void)(count % 2 ? before : after).Write(path); },
        [&] {
            const std::string text = folder.Read("config.ini");
            // Compares inside ASSERT_TRUE so that a failure reports a size rather than printing a
            // quarter of a megabyte.
            ASSERT_TRUE(text == before.Text() || text == after.Text())
                << "config.ini holds " << text.size() << " other bytes";
        });
}

}  // namespace
}  // namespace vornex
