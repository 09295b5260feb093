/*
 * Checks how a model reads, refuses, saves, imports and exports a macro library file, and how the
 * byte checker names what is wrong with one. Each fixture test works in its own temporary folder:
 * it writes an image built by LibraryBytes, calls the model, then compares the list, the library,
 * the selection and the bytes left on disk. A load that is refused must leave the file as it was,
 * and a later save must move that file aside before writing. The images need Seal as their last
 * step, since changes made after it leave a stale checksum.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "LibraryBytes.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"
#include "macros/SequenceEntry.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using test::LibraryBytes;
using test::TempFolder;

constexpr const char* kDefaultFile = "config/macro.ted";

// Why the library was not taken; nothing when it was.
std::optional<LibraryError> KindOf(const LibraryCheck& check) {
    // Error() is asked for only on a refused check. An accepted one gives nullopt, which equals no
    // LibraryError, so a test that expects an error fails if the file was taken.
    if (check) return std::nullopt;
    return check.Error().kind;
}

class MacroLibraryFileTest : public ::testing::Test {
  protected:
    // Members are built before this body runs, so the model is created while the config folder
    // does not exist yet. The folder is needed before WriteDefault can put a file in it.
    MacroLibraryFileTest() { std::filesystem::create_directory(folder / "config"); }

    void WriteDefault(const std::string& bytes) const { folder.Write(kDefaultFile, bytes); }

    // What an empty library file holds: zeros and the checksum seed.
    static std::string EmptyLibraryFile() { return LibraryBytes().Seal().str(); }

    // Must be declared before the model, whose initializer calls folder.path(). Destruction runs
    // the other way round, so the model goes first.
    TempFolder folder;
    MacroModel model{folder.path()};
};

// The files set aside beside the default file, with what each holds.
std::vector<std::string> SetAsideFiles(const std::filesystem::path& config, const char* label) {
    // The directory iterator gives no fixed order, so callers check that there is exactly one
    // entry before they use the first.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(config)) {
        const std::string name = entry.path().filename().string();
        // With the label "damaged" this takes "macro.damaged-<anything>.ted". The default
        // "macro.ted" does not match, because the label and dash must follow the first dot.
        if (name.starts_with(std::string("macro.") + label + "-") && name.ends_with(".ted"))
            found.push_back(name);
    }
    return found;
}

// A damaged default file gives an empty library but stays as it is, said once;
// the next save sets it aside, so the user still has what it held.
TEST_F(MacroLibraryFileTest, DamagedDefaultFileIsKeptAndSetAsideBySaving) {
    // The broken images each differ from a good one in a single respect, so the expected error
    // cannot come from another check. The count cases are sealed, which leaves the count as the
    // only fault, and the last case is never sealed, so its checksum word stays 0 while its
    // contents add up to 0x4E58 + 1 + 389 = 0x4FDE.
    const std::string valid = LibraryBytes().Count(1).Name(0, "Keep").Seal().str();
    struct Case {
        const char* what;
        std::string bytes;
        LibraryError error;
    } const cases[] = {
        {"9203 bytes", valid.substr(0, 9203), LibraryError::WrongSize},
        {"9205 bytes with a matching checksum", valid + '\0', LibraryError::WrongSize},
        {"empty", "", LibraryError::WrongSize},
        {"count 101", LibraryBytes().Count(101).Seal().str(), LibraryError::CountTooLarge},
        {"count 65535", LibraryBytes().Count(0xFFFF).Seal().str(), LibraryError::CountTooLarge},
        {"checksum seeded with 0", LibraryBytes().Count(1).Name(0, "Keep").str(),
         LibraryError::ChecksumMismatch},
    };
    std::vector<std::string> told;
    QObject::connect(&model, &MacroModel::libraryNotTaken,
                     [&](const QString& text) { told.push_back(text.toStdString()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the set-aside file of the previous case too; otherwise the count of one further
        // down would fail from the second case on.
        std::filesystem::remove_all(folder / "config");
        std::filesystem::create_directory(folder / "config");
        WriteDefault(valid);
        // A good library is loaded first, so the empty list checked later shows that the refused
        // load cleared it, not that it was empty all along.
        ASSERT_TRUE(model.LoadMacroLibrary(true).Ok());
        ASSERT_EQ(model.MacroList().size(), 1u);
        WriteDefault(c.bytes);
        // Drops whatever was reported up to here, so the two refused loads below must together
        // give exactly one message.
        told.clear();
        EXPECT_EQ(KindOf(model.LoadMacroLibrary(true)), c.error);
        EXPECT_EQ(KindOf(model.LoadMacroLibrary(false)), c.error);
        EXPECT_EQ(model.Library().Count(), 0);
        EXPECT_TRUE(model.MacroList().empty());
        EXPECT_TRUE(folder.Read(kDefaultFile) == c.bytes) << "not written over by a load";
        ASSERT_EQ(told.size(), 1u) << "said once";
        EXPECT_NE(told[0].find((folder / kDefaultFile).string()), std::string::npos) << told[0];

        ASSERT_TRUE(model.SaveMacroLibrary().Ok());
        const std::string written = folder.Read(kDefaultFile);
        EXPECT_EQ(written, EmptyLibraryFile());
        EXPECT_EQ(LibraryBytes::Get16(written, 9202), 0x4E58u);  // the seed alone
        // The save writes an empty library, so the damaged bytes survive only under the new name
        // and must be there unchanged.
        const std::vector<std::string> aside = SetAsideFiles(folder / "config", "damaged");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(folder.Read("config/" + aside[0]) == c.bytes);
    }
}

// A file that cannot be read now says nothing of what it holds: the macros in
// memory stay, and the file is set aside, not lost, when they are saved.
TEST_F(MacroLibraryFileTest, UnreadableDefaultFileLeavesTheMacrosAlone) {
    const std::string valid = LibraryBytes().Count(1).Name(0, "Keep").Seal().str();
    WriteDefault(valid);
    ASSERT_TRUE(model.LoadMacroLibrary(true).Ok());
    // A FIFO takes the place of the file: the path exists but is not a regular file, which tells
    // this case apart from both a missing and a damaged one.
    std::filesystem::remove(folder / kDefaultFile);
    ASSERT_EQ(::mkfifo((folder / kDefaultFile).c_str(), 0600), 0);
    const LibraryCheck check = model.LoadMacroLibrary(true);
    EXPECT_EQ(KindOf(check), LibraryError::Unreadable);
    EXPECT_EQ(check.Reason(), "cannot be read: is a FIFO, not a file");
    ASSERT_EQ(model.MacroList().size(), 1u);
    EXPECT_EQ(model.MacroList()[0], u"Keep");
    ASSERT_TRUE(model.SaveMacroLibrary().Ok());
    EXPECT_EQ(SetAsideFiles(folder / "config", "unread").size(), 1u);
    // The path holds a regular file again, written from the macros kept in memory, so this load
    // reads "Keep" back from disk.
    EXPECT_TRUE(model.LoadMacroLibrary(true).Ok());
    EXPECT_EQ(model.MacroList()[0], u"Keep");
}

TEST_F(MacroLibraryFileTest, MissingDefaultFileAndFolderAreCreated) {
    std::filesystem::remove_all(folder / "config");
    // The load still answers Missing although it creates the folder and an empty library, so a
    // caller can tell a first start from a normal load.
    EXPECT_EQ(KindOf(model.LoadMacroLibrary(true)), LibraryError::Missing);
    EXPECT_EQ(folder.Read(kDefaultFile), EmptyLibraryFile());
}

TEST_F(MacroLibraryFileTest, HundredMacrosLoadInSlotOrder) {
    LibraryBytes bytes;
    bytes.Count(100);
    for (int i = 0; i < 100; ++i)
        bytes.Name(i, "M" + std::to_string(i));
    WriteDefault(bytes.Seal().str());

    EXPECT_TRUE(model.LoadMacroLibrary(true).Ok());
    ASSERT_EQ(model.MacroList().size(), 100u);
    EXPECT_EQ(model.MacroList().front(), u"M0");
    EXPECT_EQ(model.MacroList().back(), u"M99");
    EXPECT_EQ(model.Selection(), -1);
    // 100 is the highest count a library may have, so the model refuses one more and AddMacro
    // answers -1 without touching the library.
    EXPECT_FALSE(model.CanAddMacro());
    EXPECT_EQ(model.AddMacro(), -1);
    EXPECT_EQ(model.Library().Count(), 100);
}

TEST(LibraryCheck, EveryChangedByteFailsTheChecksum) {
    const std::string valid = LibraryBytes().Count(2).Name(0, "A").Name(1, "B").Seal().str();
    ASSERT_TRUE(CheckLibraryBytes(std::as_bytes(std::span(valid.data(), valid.size()))).Ok());
    // Offset 0 turns the count 2 into 3, which is still allowed, so only the checksum can object.
    // Offset 2 is the first name byte, and slot 50 lies past the count, at 2 + 92 * 50 + 60 =
    // 4662, which shows that unused slots are summed too. 9201 is the last summed byte; 9202 and
    // 9203 are the checksum word itself.
    for (std::size_t offset : {std::size_t{0}, std::size_t{2}, LibraryBytes::SlotOffset(50) + 60,
                               std::size_t{9201}, std::size_t{9202}, std::size_t{9203}}) {
        std::string changed = valid;
        // Flipping the lowest bit moves a byte by exactly one, so the 16-bit sum is sure to
        // change.
        changed[offset] = static_cast<char>(changed[offset] ^ 0x01);
        const LibraryCheck check =
            CheckLibraryBytes(std::as_bytes(std::span(changed.data(), changed.size())));
        EXPECT_EQ(KindOf(check), LibraryError::ChecksumMismatch) << offset;
    }
}

TEST(LibraryCheck, DescribesWhatIsWrong) {
    auto describe = [](const std::string& bytes) {
        return CheckLibraryBytes(std::as_bytes(std::span(bytes.data(), bytes.size()))).Reason();
    };
    EXPECT_EQ(describe(std::string(9203, '\0')), "9203 bytes, a macro library holds 9204");
    EXPECT_EQ(describe(LibraryBytes().Count(101).Seal().str()), "macro count 101 is above 100");
    // The contents are all zero, so the computed sum is the bare seed, while the stored word is
    // cleared to 0. The message must give the stored value first and the computed one second.
    std::string bad = LibraryBytes().Seal().str();
    bad[9202] = 0;
    bad[9203] = 0;
    EXPECT_EQ(describe(bad), "checksum 0x0000 does not match the contents (0x4E58)");
}

TEST_F(MacroLibraryFileTest, NamesAreCutAtFifteenUnitsOnLoad) {
    // Slot 0 fills all 16 units; slot 1 holds exactly 15 characters.
    WriteDefault(LibraryBytes()
                     .Count(2)
                     .Name(0, "ABCDEFGHIJKLMNOP")
                     .Name(1, "abcdefghijklmno")
                     .Seal()
                     .str());
    ASSERT_TRUE(model.LoadMacroLibrary(true).Ok());
    EXPECT_EQ(model.MacroList()[0], u"ABCDEFGHIJKLMNO");
    EXPECT_EQ(model.MacroList()[1], u"abcdefghijklmno");
    // Bytes 30 and 31 are the sixteenth unit, which held "P" in the file. Loading clears it in
    // memory, so the name always ends inside its field.
    EXPECT_EQ(model.Library().Slot(0).name[30], 0);
    EXPECT_EQ(model.Library().Slot(0).name[31], 0);
    EXPECT_EQ(model.FindMacroByName(u"ABCDEFGHIJKLMNO"), 0);

    ASSERT_TRUE(model.SaveMacroLibrary());
    const std::string saved = folder.Read(kDefaultFile);
    EXPECT_EQ(saved[LibraryBytes::SlotOffset(0) + 30], '\0');
    // The cut changed a byte that the old checksum covered, so this passes only if saving computes
    // the sum anew.
    EXPECT_TRUE(CheckLibraryBytes(std::as_bytes(std::span(saved.data(), saved.size()))).Ok());
}

TEST_F(MacroLibraryFileTest, SaveWritesTheImageWithItsChecksum) {
    WriteDefault(LibraryBytes().Count(1).Name(0, "One").Seal().str());
    ASSERT_TRUE(model.LoadMacroLibrary(true).Ok());
    ASSERT_GE(model.AddMacro(), 0);
    // AddMacro left the stock record as the working record, and renaming stores that record with
    // the new name in slot 1.
    ASSERT_TRUE(model.RenameMacro(1, u"Two"));
    ASSERT_TRUE(model.SaveMacroLibrary());

    const std::string saved = folder.Read(kDefaultFile);
    ASSERT_EQ(saved.size(), 9204u);
    EXPECT_EQ(LibraryBytes::Get16(saved, 0), 2u);
    EXPECT_EQ(LibraryBytes::Get16(saved, LibraryBytes::SlotOffset(1)), u'T');
    // 0x4E58 plus the count 2, "One" 290 and slot 1, the new macro named "Two": 314, the
    // repeat count 1, delay flags 5, fixed delay 20, repeat by count 1, category 7, action
    // code 7 and check byte 0xA5: 0x4E58 + 812 = 0x5184.
    EXPECT_EQ(LibraryBytes::Get16(saved, 9202), 0x5184u);
    MacroModel reloaded(folder.path());
    EXPECT_TRUE(reloaded.LoadMacroLibrary(true).Ok());
    EXPECT_EQ(reloaded.MacroList(), (std::vector<std::u16string>{u"One", u"Two"}));
}

TEST_F(MacroLibraryFileTest, ImportReplacesMemoryOnlyAndAFailedImportChangesNothing) {
    const std::string original = LibraryBytes().Count(1).Name(0, "Mine").Seal().str();
    WriteDefault(original);
    ASSERT_TRUE(model.LoadMacroLibrary(true).Ok());
    model.SelectMacro(0);

    // Three imports that must fail in different ways: a wrong checksum, no such file, and an empty
    // path, which counts as Unreadable and not as Missing. After them the list, the selection and
    // the default file must all be as before.
    folder.Write("bad.ted", LibraryBytes().Count(1).Name(0, "Bad").str());  // not sealed
    EXPECT_EQ(KindOf(model.ImportMacroLibrary(folder / "bad.ted")), LibraryError::ChecksumMismatch);
    EXPECT_EQ(KindOf(model.ImportMacroLibrary(folder / "missing.ted")), LibraryError::Missing);
    EXPECT_EQ(KindOf(model.ImportMacroLibrary({})), LibraryError::Unreadable);
    EXPECT_EQ(model.MacroList(), std::vector<std::u16string>{u"Mine"});
    EXPECT_EQ(model.Selection(), 0);
    EXPECT_EQ(folder.Read(kDefaultFile), original);

    folder.Write("other.ted", LibraryBytes().Count(2).Name(0, "X").Name(1, "Mine").Seal().str());
    EXPECT_TRUE(model.ImportMacroLibrary(folder / "other.ted").Ok());
    EXPECT_EQ(model.MacroList(), (std::vector<std::u16string>{u"X", u"Mine"}));
    EXPECT_EQ(model.Selection(), 1);  // the working record's name is found again
    EXPECT_EQ(folder.Read(kDefaultFile), original);

    // No macro here is called "Mine", so the selection cannot be found again and the working
    // record falls back to the stock one with its empty name.
    folder.Write("stranger.ted", LibraryBytes().Count(1).Name(0, "Y").Seal().str());
    EXPECT_TRUE(model.ImportMacroLibrary(folder / "stranger.ted").Ok());
    EXPECT_EQ(model.Selection(), -1);
    EXPECT_EQ(model.WorkingRecord().action.category, StockMacroRecord().action.category);
    EXPECT_EQ(MacroName(model.WorkingRecord()), u"");
}

TEST_F(MacroLibraryFileTest, ExportWritesTheWholeLibraryAndAFailedWriteIsReported) {
    WriteDefault(LibraryBytes().Count(1).Name(0, "Out").Seal().str());
    ASSERT_TRUE(model.LoadMacroLibrary(true).Ok());
    ASSERT_TRUE(model.ExportMacroLibrary(folder / "out.ted"));
    EXPECT_EQ(folder.Read("out.ted"), folder.Read(kDefaultFile));
    // The parent folder does not exist and export does not create it, unlike loading the default
    // file.
    EXPECT_FALSE(model.ExportMacroLibrary(folder / "no-such-folder" / "out.ted"));
    EXPECT_EQ(model.MacroList(), std::vector<std::u16string>{u"Out"});
}

TEST_F(MacroLibraryFileTest, HostileSlotsNeverReachPastATable) {
    LibraryBytes bytes;
    bytes.Count(3);
    // Slot 0: every byte 0xFF (event count 255). Slot 1: 40 events of codes past the key table
    // and of key numbers without a name. Slot 2: a category and action code beyond the tables.
    for (std::size_t i = 0; i < LibraryBytes::kSlotSize; ++i) {
        bytes.Byte(LibraryBytes::SlotOffset(0) + i, 0xFF);
    }
    // Clears the sixteenth name unit, so the name of this slot has an end even though its other 15
    // units are 0xFFFF.
    bytes.Byte(LibraryBytes::SlotOffset(0) + 30, 0).Byte(LibraryBytes::SlotOffset(0) + 31, 0);
    bytes.Byte(LibraryBytes::SlotOffset(1) + 45, 40);
    for (int i = 0; i < 40; ++i) {
        // Even events get code 40; odd ones run from 144 at i = 1 to 220 at i = 39. The 40 codes
        // fill bytes 52 to 91, the end of the 92-byte slot.
        bytes.Byte(LibraryBytes::SlotOffset(1) + 52 + i, i % 2 ? 142 + i * 2 : 40);
    }
    bytes.Byte(LibraryBytes::SlotOffset(2) + 41, 0xFF).Byte(LibraryBytes::SlotOffset(2) + 42, 0xFF);
    WriteDefault(bytes.Seal().str());

    ASSERT_TRUE(model.LoadMacroLibrary(true).Ok());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(SequenceOfEventList(model.Library().Slot(i).action.events).empty()) << i;
    }
    model.SelectMacro(0);
    // An empty sequence is a valid commit: it replaces the impossible event count 255 with 0.
    EXPECT_TRUE(model.CommitSequence({}));
    EXPECT_EQ(model.Library().Slot(0).action.events.count, 0);
    model.DeleteMacro(1);
    EXPECT_EQ(model.Library().Count(), 2);
}

}  // namespace
}  // namespace vornex
