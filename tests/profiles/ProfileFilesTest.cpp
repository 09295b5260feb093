/*
 * Exercises how profile records travel between memory and disk, in a temporary program folder made
 * for each test. Loading fills the store from config/Default1.pro to Default5.pro, saving writes
 * them back, and export and import move the selected record through a file of the caller's choice.
 * A file has to pass checks of its size, checksum and values before its record is taken. The tests
 * then fix what happens otherwise: a missing file is written anew, a damaged one is kept until the
 * next save, an unreadable one leaves the record in memory alone, and a killed save leaves each
 * file whole.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "profiles/KeyCodes.h"
#include "profiles/ProfileFiles.h"
#include "profiles/StandardColors.h"
#include "profiles/Utf16Field.h"
#include "support/KillDuringSave.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Copies the record's memory as it is, which works as the expected file content because a store
// file is that same image of 1811 bytes, checksum included.
std::string BytesOf(const ProfileRecord& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// A program folder with a store and its files.
class ProfileFilesFixture : public ::testing::Test {
  protected:
    TempFolder folder;
    // Has to be declared after folder: members are built in the order of declaration, and this one
    // needs the folder's path.
    ProfileFiles files{folder.path()};
    ProfileStore store;

    std::string ReadStoreFile(int index) const { return folder.Read(StoreName(index)); }
    void WriteStoreFile(int index, const std::string& bytes) const {
        // The program folder starts without a config folder, and one test removes it between
        // cases, so it is made here before the file is written. An existing folder is no error.
        fs::create_directories(files.ConfigFolder());
        folder.Write(StoreName(index), bytes);
    }
    // Indices count from 0 and file names from 1: index 3 is config/Default4.pro, relative to the
    // temporary folder.
    static std::string StoreName(int index) {
        return "config/Default" + std::to_string(index + 1) + ".pro";
    }
    // Gives a valid record that differs from the defaults in name, path and report rate, so a test
    // can tell a loaded record from a reset one.
    ProfileRecord EditedRecord(std::u16string_view name) const {
        ProfileRecord record = DefaultProfileRecord(0);
        SetProfileName(record, name);
        SetGamePath(record, u"C:\\Games\\game.exe");
        record.reportRate = 8;
        // Has to come after the last change, or the stored checksum would not match the contents
        // and the record would be refused.
        StoreRecordChecksum(record);
        return record;
    }
};

TEST_F(ProfileFilesFixture, StoreFileNames) {
    EXPECT_EQ(files.StoreFileName(0), folder.path() / "config" / "Default1.pro");
    EXPECT_EQ(files.StoreFileName(4), folder.path() / "config" / "Default5.pro");
    // An index outside 0 to 4 gives the config folder itself and no made-up file name such as
    // Default6.pro.
    EXPECT_EQ(files.StoreFileName(5), folder.path() / "config");
    EXPECT_EQ(files.StoreFileName(-1), folder.path() / "config");
}

TEST_F(ProfileFilesFixture, FreshInstallationGetsFiveDefaultFiles) {
    store.SetActiveIndex(2);
    // The first -1 asks for all five records, the second says that no current DPI level is known.
    // None of the files exists yet, so each is written with its defaults.
    EXPECT_EQ(files.LoadRecords(store, -1, -1).written, 5);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(ReadStoreFile(p), BytesOf(DefaultProfileRecord(p))) << p;
        EXPECT_EQ(Utf16ToUtf8(ProfileName(store.Record(p))), "Default" + std::to_string(p + 1));
    }
    // The selection starts at 0, so the 2 comes from the active index set above.
    EXPECT_EQ(store.SelectedIndex(), 2);
    EXPECT_FALSE(store.Busy());
    EXPECT_EQ(files.LoadRecords(store, -1, -1).written, 0) << "the repaired files are valid";
}

// A damaged store file gives its record the defaults, is said once and stays
// as it is until the profiles are saved, which sets it aside beside the new one.
TEST_F(ProfileFilesFixture, DamagedFilesAreKeptUntilSavedAndThenSetAside) {
    ProfileRecord edited = EditedRecord(u"Mine");
    std::string changedName = BytesOf(edited);
    // Byte 2 is the low byte of the second character, so "Mine" becomes "Mhne" while the stored
    // checksum stays that of "Mine".
    changedName[2] ^= 0x01;
    std::string badSeed = BytesOf(edited);
    // Byte 1809 is the low half of the stored checksum. Here the contents are intact and the sum
    // itself is wrong, the reverse of the case above.
    badSeed[1809] = static_cast<char>(badSeed[1809] + 1);
    ProfileRecord badRate = edited;
    badRate.reportRate = 0xFF;
    // The checksum is made right again for the bad rate, so that the value check is what refuses
    // the file.
    StoreRecordChecksum(badRate);
    const struct Case {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {BytesOf(edited).substr(0, 1810), "is not 1811 bytes long (1810 bytes)"},
        {BytesOf(edited) + '\0', "is not 1811 bytes long (1812 bytes)"},
        {changedName, "has a wrong checksum"},
        {badSeed, "has a wrong checksum"},
        {"", "is not 1811 bytes long (0 bytes)"},
        {BytesOf(badRate), "holds a value out of range (report rate code 255)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Every case starts without a config folder; otherwise files set aside by earlier cases
        // would be counted below.
        fs::remove_all(files.ConfigFolder());
        WriteStoreFile(1, c.bytes);
        // A new object has not reported any damage yet, so firstSeen can be expected to hold the
        // message in each case.
        ProfileFiles fresh(folder.path());
        // Puts something other than the defaults into the record, so that finding defaults after
        // the load proves that the load put them there.
        store.Record(1) = edited;
        const RecordsLoad load = fresh.LoadRecords(store, 1, -1);
        // This is where damaged and missing files part: a missing one is written during the load,
        // a damaged one is left and counts as not taken.
        EXPECT_EQ(load.written, 0);
        ASSERT_EQ(load.notTaken.size(), 1u);
        EXPECT_NE(load.notTaken[0].find(files.StoreFileName(1).string() + " " + c.reason),
                  std::string::npos)
            << load.notTaken[0];
        // Both lists agree on the first load. On a second load of the same file firstSeen is
        // empty, which lets a caller show the message once.
        EXPECT_EQ(load.firstSeen, load.notTaken);
        EXPECT_EQ(BytesOf(store.Record(1)), BytesOf(DefaultProfileRecord(1)));
        EXPECT_TRUE(ReadStoreFile(1) == c.bytes) << "a load does not write over it";
        EXPECT_TRUE(fresh.LoadRecords(store, 1, -1).firstSeen.empty()) << "said once";

        ASSERT_TRUE(fresh.SaveRecords(store, -1).Ok());
        // The save writes the defaults the record got from the load, while the damaged bytes live
        // on under the name searched for below.
        EXPECT_EQ(ReadStoreFile(1), BytesOf(DefaultProfileRecord(1)));
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(files.ConfigFolder())) {
            // Index 1 is Default2.pro, so its damaged copy is Default2.damaged- with some further
            // text and the same extension. The test leaves that text open.
            if (entry.path().filename().string().starts_with("Default2.damaged-"))
                aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].extension(), ".pro");
        EXPECT_TRUE(folder.Read(fs::relative(aside[0], folder.path()).string()) == c.bytes);
        EXPECT_TRUE(fresh.LoadRecords(store, -1, -1).notTaken.empty());
    }
}

// A file that cannot be read now (here a FIFO, which is not even opened for
// reading) leaves its record as it was and is not replaced by a load.
TEST_F(ProfileFilesFixture, UnreadableFileLeavesTheRecordAsItWas) {
    const ProfileRecord edited = EditedRecord(u"Mine");
    // All five files are made valid first, so that the FIFO put in place of the third is the
    // single entry expected in notTaken.
    ASSERT_TRUE(files.SaveRecords(store, -1).Ok());
    fs::remove(files.StoreFileName(2));
    // Opening a FIFO for reading blocks until a writer appears, so a load that tried it would hang
    // the test instead of failing it.
    ASSERT_EQ(::mkfifo(files.StoreFileName(2).c_str(), 0600), 0);
    store.Record(2) = edited;
    const RecordsLoad load = files.LoadRecords(store, -1, -1);
    ASSERT_EQ(load.notTaken.size(), 1u);
    EXPECT_NE(load.notTaken[0].find("cannot be read: is a FIFO, not a file: profile 3 is left"),
              std::string::npos)
        << load.notTaken[0];
    EXPECT_EQ(BytesOf(store.Record(2)), BytesOf(edited));
    EXPECT_EQ(fs::status(files.StoreFileName(2)).type(), fs::file_type::fifo);
    ASSERT_TRUE(files.SaveRecords(store, -1).Ok());
    // The save has put a regular file where the FIFO was. The bytes are equal because edited
    // already carries its right checksum, which saving leaves the same.
    EXPECT_EQ(ReadStoreFile(2), BytesOf(edited));
}

TEST_F(ProfileFilesFixture, ValidFileLoadsByteForByte) {
    ProfileRecord edited = EditedRecord(u"Mine");
    WriteStoreFile(3, BytesOf(edited));
    EXPECT_EQ(files.LoadRecords(store, 3, -1).written, 0);
    EXPECT_EQ(BytesOf(store.Record(3)), BytesOf(edited));
    EXPECT_FALSE(folder.Exists(StoreName(0))) << "only the asked record is touched";
}

TEST_F(ProfileFilesFixture, CurrentDpiLevelGoesIntoTheActiveRecordOnlyWhenInRange) {
    store.SetActiveIndex(1);
    // With the files in place no load has to write one, so written stays 0 and the DPI level
    // changes in memory alone.
    ASSERT_TRUE(files.SaveRecords(store, -1).Ok());
    // Levels run from 0 to 5. For -1 and 6 the active record keeps the 1 that its file holds.
    struct Case {
        int current;
        int expected;
    } const cases[] = {{-1, 1}, {6, 1}, {0, 0}, {5, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(files.LoadRecords(store, -1, c.current).written, 0);
        EXPECT_EQ(store.Record(1).dpiLevel, c.expected) << c.current;
        EXPECT_EQ(store.Record(0).dpiLevel, 1) << c.current;
        // The store remembers the level as it was passed, even the 6 that was too high for the
        // record.
        EXPECT_EQ(store.CurrentDpiLevel(), c.current);
    }
}

TEST_F(ProfileFilesFixture, SaveCreatesTheFolderAndChecksEveryRecord) {
    SetProfileName(store.Record(4), u"Changed");  // checksum now stale in memory
    EXPECT_TRUE(files.SaveRecords(store, -1).Ok());
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(ReadStoreFile(p).size(), 1811u);
    ProfileRecord read{};
    // Reading succeeds although the checksum in memory was stale, so saving must have worked it
    // out afresh for the file.
    EXPECT_TRUE(ReadRecordFile(files.StoreFileName(4), read).Ok());
    EXPECT_EQ(ProfileName(read), u"Changed");
    // An index past the last profile counts as nothing to save and not as a failure.
    EXPECT_TRUE(files.SaveRecords(store, 5).Ok());
    EXPECT_FALSE(store.Busy());
}

TEST_F(ProfileFilesFixture, FailedWriteDoesNotStopTheOthers) {
    // A folder under the name Default2.pro cannot be replaced by a file, which makes exactly one
    // of the five writes fail. The status reports it, yet the other four files are complete.
    fs::create_directories(files.StoreFileName(1));  // a folder where the file should go
    EXPECT_FALSE(files.SaveRecords(store, -1).Ok());
    for (int p : {0, 2, 3, 4})
        EXPECT_EQ(ReadStoreFile(p).size(), 1811u) << p;
}

TEST_F(ProfileFilesFixture, ExportThenImportGivesIdenticalRecords) {
    store.Record(0) = EditedRecord(u"Exported");
    const fs::path exported = folder / "mine.pro";
    EXPECT_TRUE(ExportSelected(store, exported).Ok());
    EXPECT_FALSE(folder.Exists(StoreName(0))) << "export leaves the store files alone";

    // Export took the selected record 0. Selecting 3 and then 4 sends the same file into two other
    // slots, which shows that a record holds nothing tied to its own position.
    store.Select(3);
    EXPECT_TRUE(ImportIntoSelected(store, exported).Ok());
    store.Select(4);
    EXPECT_TRUE(ImportIntoSelected(store, exported).Ok());
    EXPECT_EQ(BytesOf(store.Record(3)), BytesOf(store.Record(0)));
    EXPECT_EQ(ProfileName(store.Record(4)), u"Exported");
    EXPECT_EQ(GamePath(store.Record(4)), u"C:\\Games\\game.exe");
}

TEST_F(ProfileFilesFixture, InvalidImportLeavesTheRecordAlone) {
    store.Select(2);
    const std::string before = BytesOf(store.Selected());
    std::string corrupt = BytesOf(EditedRecord(u"X"));
    // Byte 100 lies in the path field (bytes 42 to 1083), beyond the 17 characters of the path.
    // The checksum therefore covers unused bytes too.
    corrupt[100] ^= 0x40;
    folder.Write("corrupt.pro", corrupt);
    // This file is both short and corrupt, and the size is what gets reported.
    folder.Write("short.pro", corrupt.substr(0, 1000));
    struct Case {
        fs::path path;
        RecordFileError error;
        const char* reason;
    } const cases[] = {
        {folder / "corrupt.pro", RecordFileError::BadChecksum, "has a wrong checksum (stored 0x"},
        {folder / "short.pro", RecordFileError::WrongSize, "is not 1811 bytes long (1000 bytes)"},
        {folder / "missing.pro", RecordFileError::Missing, "does not exist"},
        {folder.path(), RecordFileError::Unreadable, "cannot be read: is a folder, not a file"},
    };
    for (const Case& c : cases) {
        const RecordFileStatus imported = ImportIntoSelected(store, c.path);
        ASSERT_FALSE(imported.Ok()) << c.path;
        EXPECT_EQ(imported.Error().kind, c.error) << c.path;
        // Compares the beginning only, since the checksum message goes on with the values found.
        EXPECT_TRUE(imported.Reason().starts_with(c.reason)) << imported.Reason();
        // A refused import must not leave a half-copied record behind, whatever the reason for
        // refusing it.
        EXPECT_EQ(BytesOf(store.Selected()), before) << c.path;
    }
}

// Values the mouse has no meaning for are refused at import, named with their
// field, even under a right checksum: they would otherwise be sent as they are.
TEST_F(ProfileFilesFixture, OutOfRangeValuesAreRefusedByName) {
    // The messages count levels and buttons from 1 while the arrays count from 0: levels[2] is
    // named level 3 and buttons[3] button 4.
    const struct Case {
        std::function<void(ProfileRecord&)> change;
        const char* named;
    } cases[] = {
        {[](ProfileRecord& r) { r.reportRate = 0; }, "report rate code 0"},
        {[](ProfileRecord& r) { r.reportRate = 3; }, "report rate code 3"},
        {[](ProfileRecord& r) { r.reportRate = 255; }, "report rate code 255"},
        {[](ProfileRecord& r) { r.dpiLevel = 255; }, "DPI level 255"},
        {[](ProfileRecord& r) { r.dpiLevel = 6; }, "DPI level 6"},
        {[](ProfileRecord& r) { r.breathingSpeed = 3; }, "breathing speed 3"},
        {[](ProfileRecord& r) { r.lightLevel = 4; }, "light level 4"},
        {[](ProfileRecord& r) { r.levels[2].dpiStep = 9; }, "DPI step of level 3: 9"},
        {[](ProfileRecord& r) { r.levels[0].colorSelector.Set(33); },
         "colour selector of level 1: 33"},
        {[](ProfileRecord& r) { r.levels[5].colorSelector.Set(-40); },
         "colour selector of level 6: -40"},
        {[](ProfileRecord& r) { r.buttons[3].action.events.count = 41; },
         "event count of button 4: 41"},
    };
    store.Select(0);
    const std::string before = BytesOf(store.Selected());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // Built anew for each case, so that one bad value is present at a time and the message can
        // name no other field.
        ProfileRecord record = EditedRecord(u"Odd");
        c.change(record);
        // Without a fresh checksum the file would be refused as BadChecksum and the value would
        // not be what is tested.
        StoreRecordChecksum(record);
        folder.Write("odd.pro", BytesOf(record));
        const RecordFileStatus imported = ImportIntoSelected(store, folder / "odd.pro");
        ASSERT_FALSE(imported.Ok());
        EXPECT_EQ(imported.Error().kind, RecordFileError::BadValue);
        EXPECT_EQ(imported.Reason(), std::string("holds a value out of range (") + c.named + ")");
        EXPECT_EQ(BytesOf(store.Selected()), before);
    }
    // The edges of every range are taken.
    ProfileRecord edges = EditedRecord(u"Edges");
    // Report rates are a set of codes and not a range: 1 passes here and 8 in EditedRecord, while
    // 3 is refused above.
    edges.reportRate = 1;
    edges.dpiLevel = 5;
    edges.breathingSpeed = 2;
    edges.lightLevel = 3;
    edges.levels[0].dpiStep = 5;
    edges.levels[1].colorSelector.Set(32);
    // Selectors are allowed on both sides of 0, as a negative one marks a custom colour and still
    // remembers a grid cell up to 32.
    edges.levels[2].colorSelector.Set(-32);
    edges.buttons[0].action.events.count = 40;
    StoreRecordChecksum(edges);
    folder.Write("edges.pro", BytesOf(edges));
    EXPECT_TRUE(ImportIntoSelected(store, folder / "edges.pro").Ok());
}

TEST_F(ProfileFilesFixture, HostileRecordReadsSafely) {
    // Contents beyond every table, as only memory could hold them now: still safe to read.
    ProfileRecord hostile;
    // The cast to void* tells the compiler that overwriting a class object byte by byte is
    // intended.
    std::memset(static_cast<void*>(&hostile), 0xFF, sizeof hostile);
    StoreRecordChecksum(hostile);
    WriteStoreFile(0, BytesOf(hostile));
    EXPECT_EQ(files.LoadRecords(store, 0, -1).notTaken.size(), 1u) << "refused by its values";
    const ProfileRecord& record = hostile;
    // The terminators are overwritten as well, so the lengths must come from the field limits of
    // 20 and 520 characters and not from a search for a zero.
    EXPECT_EQ(ProfileName(record).size(), 20u);
    EXPECT_EQ(GamePath(record).size(), 520u);
    EXPECT_EQ(LevelColor(record, 0), 0xFFFFFFFFu) << "negative selector: the custom colour";
    for (const ButtonAssignment& button : record.buttons) {
        // A count beyond the limit of 40 is read as 0 events and not cut down to 40, so no
        // meaningless events are used.
        EXPECT_EQ(EventCount(button.action.events), 0);
        EXPECT_EQ(DeviceKeyCode(button.action.singleKey), 0);
    }
}

TEST_F(ProfileFilesFixture, SaveKilledAtAnyPointLeavesEachFileOldOrNew) {
    ProfileStore before;
    ProfileStore after;
    for (int i = 0; i < 5; ++i)
        after.Record(i) = EditedRecord(u"after " + std::u16string(1, u'1' + i));
    // Puts a complete old version of each file in place, so that even a save killed at once leaves
    // something valid to find.
    ASSERT_TRUE(files.SaveRecords(before, -1).Ok());
    std::string oldBytes[5];
    std::string newBytes[5];
    for (int i = 0; i < 5; ++i) {
        oldBytes[i] = ReadStoreFile(i);
        StoreRecordChecksum(after.Record(i));
        newBytes[i] = BytesOf(after.Record(i));
        // If both versions were equal, the check below could not tell an old file from a new one.
        ASSERT_NE(oldBytes[i], newBytes[i]);
    }
    test::KillDuringSaves(
        150, [&](int count) { (void)files.SaveRecords(count % 2 ? before : after, -1); },
        [&] {
            // Each file is judged by itself: a mix of old and new files is accepted, a file
            // holding part of one is not.
            for (int i = 0; i < 5; ++i) {
                const std::string bytes = ReadStoreFile(i);
                ASSERT_TRUE(bytes == oldBytes[i] || bytes == newBytes[i])
                    << "Default" << i + 1 << ".pro holds " << bytes.size() << " other bytes";
            }
        });
}

}  // namespace
}  // namespace vornex
