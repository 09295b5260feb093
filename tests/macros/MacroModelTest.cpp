/*
 * Checks how the model edits its macros in memory: finding, adding, deleting, renaming, selecting
 * and storing, and finally that an interrupted save leaves a whole file. Three things have to stay
 * in step: the library slots, the list of names and the working record, which is a copy being
 * edited for the selected macro. Most tests call Load first, act on the model, and then compare
 * these parts with each other or with the stock record.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "LibraryBytes.h"
#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"
#include "support/KillDuringSave.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using test::LibraryBytes;
using test::TempFolder;
using Names = std::vector<std::u16string>;

// Compares whole records byte for byte, so leftovers after the end of a name or in fields without
// an accessor count as differences too.
bool SameBytes(const ButtonAssignment& a, const ButtonAssignment& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A model loaded from a default file with the given macro names; each slot's repeat count is
// its slot number plus 10, so moved slots can be told apart.
class MacroModelTest : public ::testing::Test {
  protected:
    // May be called again within a test, since create_directory accepts a folder that is already
    // there. The ASSERT inside returns only from this helper, so after a failed load the calling
    // test still goes on.
    void Load(const std::vector<std::string>& names) {
        std::filesystem::create_directory(folder / "config");
        LibraryBytes bytes;
        bytes.Count(static_cast<unsigned>(names.size()));
        for (std::size_t i = 0; i < names.size(); ++i) {
            bytes.Name(static_cast<int>(i), names[i]);
            // Byte 32 of a slot is the repeat count, so slot 0 holds 10 and slot 2 holds 12. Byte
            // 41 is the action category, which SelectKeepsTheWorkingRecordsRepeatSettings reads
            // back as 7.
            bytes.Byte(LibraryBytes::SlotOffset(static_cast<int>(i)) + 32, 10 + i);
            bytes.Byte(LibraryBytes::SlotOffset(static_cast<int>(i)) + 41, 7);
        }
        folder.Write("config/macro.ted", bytes.Seal().str());
        ASSERT_TRUE(model.LoadMacroLibrary(true).Ok());
    }

    // Reads the names from the slots themselves, not from MacroList. The two are held separately
    // and can differ, so tests compare both.
    Names SlotNames() const {
        Names names;
        for (int i = 0; i < model.Library().Count(); ++i) {
            names.push_back(MacroName(model.Library().Slot(i)));
        }
        return names;
    }

    TempFolder folder;
    MacroModel model{folder.path()};
};

// "Fire" stands in slots 0 and 2, and the lower slot wins. Case matters, and a prefix such as
// "Fir" is no match.
TEST_F(MacroModelTest, FindMacroByNameIsExactAndTakesTheFirst) {
    Load({"Fire", "Jump", "Fire", "jump"});
    EXPECT_EQ(model.FindMacroByName(u"Fire"), 0);
    EXPECT_EQ(model.FindMacroByName(u"jump"), 3);
    EXPECT_EQ(model.FindMacroByName(u"JUMP"), -1);
    EXPECT_EQ(model.FindMacroByName(u"Fir"), -1);
    EXPECT_EQ(model.FindMacroByName(u""), -1);  // stale slots past the count do not count
}

// The selection keeps its index when a macro still stands there, and otherwise moves to the new
// last one: deleting slot 2 of three while it is selected gives 1. With nothing left, or nothing
// selected, it is -1. An index outside the list changes nothing.
TEST_F(MacroModelTest, DeleteKeepsListAndSlotsTogetherAndSelectsWhatIsLeft) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        int selected;
        int deleted;
        Names after;
        int selection;
    } const cases[] = {
        {"first, selected", {"A", "B", "C"}, 0, 0, {u"B", u"C"}, 0},
        {"last, selected", {"A", "B", "C"}, 2, 2, {u"A", u"B"}, 1},
        {"middle", {"A", "B", "C"}, 1, 1, {u"A", u"C"}, 1},
        {"only one", {"A"}, 0, 0, {}, -1},
        {"without a selection", {"A", "B"}, -1, 0, {u"B"}, -1},
        {"past the count", {"A", "B"}, 1, 2, {u"A", u"B"}, 1},
        {"negative", {"A", "B"}, 1, -1, {u"A", u"B"}, 1},
    };
    for (const Case& c : cases) {
        Load(c.names);
        model.SelectMacro(c.selected);
        // Whoever follows the list finds the library as the list says.
        std::vector<Names> heard;
        // The slot names are taken while the signal is being delivered, so a notice sent before
        // the slots have moved would be caught here.
        const QMetaObject::Connection follow = QObject::connect(
            &model, &MacroModel::listChanged, [&] { heard.push_back(SlotNames()); });
        model.DeleteMacro(c.deleted);
        // The lambda refers to heard, which ends with this pass of the loop, while the model lives
        // on into the next case.
        QObject::disconnect(follow);
        // Refused deletions may send no notice at all; an empty heard passes.
        for (const Names& shown : heard)
            EXPECT_EQ(shown, c.after) << c.what;
        EXPECT_EQ(model.MacroList(), c.after) << c.what;
        EXPECT_EQ(SlotNames(), c.after) << c.what;
        EXPECT_EQ(model.Selection(), c.selection) << c.what;
        if (c.selection >= 0) {
            EXPECT_EQ(MacroName(model.WorkingRecord()),
                      c.after[static_cast<std::size_t>(c.selection)])
                << c.what;
        } else {
            EXPECT_TRUE(SameBytes(model.WorkingRecord(), StockMacroRecord())) << c.what;
        }
    }
}

TEST_F(MacroModelTest, DeleteMovesWholeSlotsDown) {
    Load({"A", "B", "C"});
    // A copy, because slot 2 is about to be moved and a reference would not keep its old contents.
    const ButtonAssignment third = model.Library().Slot(2);
    model.DeleteMacro(0);
    EXPECT_TRUE(SameBytes(model.Library().Slot(1), third));
    // Slot 0 now shows 11, the repeat count written for "B", so the whole record moved and not
    // just its name.
    EXPECT_EQ(model.Library().Slot(0).repeatCount, 11);
}

TEST_F(MacroModelTest, AddAppendsAStockMacroAtTheEnd) {
    Load({"A", "B"});
    model.SelectMacro(0);
    int notified = 0;
    QObject::connect(&model, &MacroModel::listChanged, [&] { ++notified; });

    EXPECT_EQ(model.AddMacro(), 2);
    EXPECT_EQ(model.MacroList(), (Names{u"A", u"B", u""}));
    EXPECT_EQ(model.Library().Count(), 3);
    EXPECT_TRUE(SameBytes(model.Library().Slot(2), StockMacroRecord()));
    // "A" was selected before, so this shows that adding replaces the working record as well as
    // filling the new slot.
    EXPECT_TRUE(SameBytes(model.WorkingRecord(), StockMacroRecord()));
    EXPECT_GT(notified, 0);
}

TEST_F(MacroModelTest, AddToAnEmptyAndToAFullLibrary) {
    Load({});
    EXPECT_EQ(model.AddMacro(), 0);
    EXPECT_EQ(model.Library().Count(), 1);

    // With 99 macros the last free slot is index 99. Adding there succeeds once and makes the
    // library full, so the next call must answer -1 and leave both sizes at 100.
    Load(std::vector<std::string>(99, "M"));
    EXPECT_EQ(model.AddMacro(), 99);
    EXPECT_FALSE(model.CanAddMacro());
    EXPECT_EQ(model.AddMacro(), -1);
    EXPECT_EQ(model.Library().Count(), 100);
    EXPECT_EQ(model.MacroList().size(), 100u);
}

TEST_F(MacroModelTest, AddIsRefusedWhenTheLibraryIsFullButTheListIsNot) {
    Load({"A"});
    LibraryBytes full;
    full.Count(100);
    folder.Write("config/macro.ted", full.Seal().str());
    // The argument false replaces the library but does not rebuild the list. AddMacro must
    // therefore go by the library's count of 100; going by the list's single entry would let it
    // write past the last slot.
    ASSERT_TRUE(model.LoadMacroLibrary(false).Ok());  // list left at one entry
    EXPECT_EQ(model.AddMacro(), -1);
    EXPECT_EQ(model.Library().Count(), 100);
}

TEST_F(MacroModelTest, RenameStoresFifteenCharactersOfTheWorkingRecord) {
    Load({"A", "B"});
    model.SelectMacro(1);
    // Changed only in the working record, so finding 345 in the slot afterwards shows that
    // renaming stores more than the name.
    model.WorkingRecord().fixedDelay.Set(345);
    EXPECT_TRUE(model.RenameMacro(1, u"A much longer name"));
    EXPECT_EQ(model.MacroList()[1], u"A much longer n");
    EXPECT_EQ(MacroName(model.Library().Slot(1)), u"A much longer n");
    EXPECT_EQ(model.Library().Slot(1).fixedDelay.Get(), 345);  // the whole record is stored

    const ButtonAssignment before = model.Library().Slot(1);
    // An empty name is refused, and so are the index just past the last macro and a negative one.
    // None of them may alter the slot or the list.
    EXPECT_FALSE(model.RenameMacro(1, u""));
    EXPECT_FALSE(model.RenameMacro(2, u"X"));
    EXPECT_FALSE(model.RenameMacro(-1, u"X"));
    EXPECT_TRUE(SameBytes(model.Library().Slot(1), before));
    EXPECT_EQ(model.MacroList(), (Names{u"A", u"A much longer n"}));
}

TEST_F(MacroModelTest, SelectKeepsTheWorkingRecordsRepeatSettings) {
    Load({"A", "B"});
    ButtonAssignment& working = model.WorkingRecord();
    // Set before selecting, to values that differ from those in slot 1, so that it shows which
    // side wins.
    working.repeatCount = 3;
    SetRepeatMode(working, RepeatMode::UntilReleased);
    int selections = 0;
    int refreshes = 0;
    QObject::connect(&model, &MacroModel::selectionChanged, [&] { ++selections; });
    QObject::connect(&model, &MacroModel::workingRecordChanged, [&] { ++refreshes; });

    model.SelectMacro(1);
    EXPECT_EQ(model.Selection(), 1);
    EXPECT_EQ(MacroName(model.WorkingRecord()), u"B");
    EXPECT_EQ(model.WorkingRecord().repeatCount, 3);  // the slot holds 11
    EXPECT_EQ(RepeatModeOf(model.WorkingRecord()), RepeatMode::UntilReleased);
    EXPECT_EQ(model.WorkingRecord().action.category, 7);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(refreshes, 1);

    // An index without a macro clears the selection and gives the plain stock record, so here the
    // repeat settings chosen earlier are not carried over.
    for (int invalid : {-1, 2, 100}) {
        model.SelectMacro(invalid);
        EXPECT_EQ(model.Selection(), -1) << invalid;
        EXPECT_TRUE(SameBytes(model.WorkingRecord(), StockMacroRecord())) << invalid;
    }
}

TEST_F(MacroModelTest, StoreAndCommitNeedAMacro) {
    Load({"A"});
    EXPECT_FALSE(model.StoreWorkingRecord(1));
    EXPECT_FALSE(model.StoreWorkingRecord(-1));
    const SequenceEntry row = *SequenceEntryOf(kKeyA, true);
    EXPECT_FALSE(model.CommitSequence(std::vector<SequenceEntry>{row}));  // nothing selected

    model.SelectMacro(0);
    // An event list has room for 40 entries. 41 are refused as a whole, not cut to 40, so the slot
    // still has no events; exactly 40 fit, the last at index 39.
    EXPECT_FALSE(model.CommitSequence(std::vector<SequenceEntry>(41, row)));
    EXPECT_EQ(model.Library().Slot(0).action.events.count, 0);
    EXPECT_TRUE(model.CommitSequence(std::vector<SequenceEntry>(40, row)));
    EXPECT_EQ(model.Library().Slot(0).action.events.count, 40);
    EXPECT_EQ(model.Library().Slot(0).action.events.codes[39], kKeyA);
}

TEST_F(MacroModelTest, ResetWorkingRecordGivesTheStockMacro) {
    Load({"A"});
    model.SelectMacro(0);
    // Makes sure the selected macro differs from the stock one; without that the reset could do
    // nothing and still pass.
    ASSERT_FALSE(SameBytes(model.WorkingRecord(), StockMacroRecord()));
    model.ResetWorkingRecord();
    EXPECT_TRUE(SameBytes(model.WorkingRecord(), StockMacroRecord()));
    EXPECT_EQ(model.Selection(), 0);  // the list is not touched
}

TEST_F(MacroModelTest, SaveKilledAtAnyPointLeavesTheOldOrTheNewLibrary) {
    Load({"one", "two", "three"});
    const std::string oldBytes = folder.Read("config/macro.ted");
    // A second model on the same folder, so that model keeps the three old macros in memory while
    // this one holds the two left after deleting.
    MacroModel after(folder.path());
    ASSERT_TRUE(after.LoadMacroLibrary(true).Ok());
    after.DeleteMacro(1);
    ASSERT_TRUE(after.SaveMacroLibrary());
    const std::string newBytes = folder.Read("config/macro.ted");
    ASSERT_NE(oldBytes, newBytes);
    // Odd counts save the old library and even ones the new, so the file keeps changing between
    // two known contents. Whatever an interrupted save leaves must equal one of them in full; a
    // mix or a short file fails.
    test::KillDuringSaves(
        150, [&](int count) { (void)(count % 2 ? model : after).SaveMacroLibrary(); },
        [&] {
            const std::string bytes = folder.Read("config/macro.ted");
            ASSERT_TRUE(bytes == oldBytes || bytes == newBytes)
                << "macro.ted holds " << bytes.size() << " other bytes";
        });
}

}  // namespace
}  // namespace vornex
