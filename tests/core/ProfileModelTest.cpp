/*
 * Checks which signals ProfileModel sends, in which order, and what its records hold afterwards.
 * Signals are logged as text lines, so a whole sequence compares with one vector and an extra
 * signal fails as surely as a missing one. A table runs short operations, each on a fresh model,
 * and the fixture tests follow longer sequences on one model. Throughout, edits reach a working
 * copy, and the stored records change by a commit or by a DPI level the mouse reports. Indices
 * count from 0, while the default names count from 1.
 */
#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "core/ProfileModel.h"
#include "profiles/StandardColors.h"
#include "profiles/Utf16Field.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using Change = ProfileModel::Change;

// Reads the enumerator's name from Qt's meta-object data, so the expected lines can use names such
// as DpiLevel. The value must be a declared enumerator: valueToKey gives null for others, and a
// std::string cannot be made from null.
std::string NameOf(Change what) {
    return QMetaEnum::fromType<Change>().valueToKey(static_cast<int>(what));
}

// The model's signals as lines, in the order they came.
class SignalLog {
  public:
    // The lambdas run directly inside the emitting call, which makes the order of the lines the
    // order of the signals. They hold `this` and have no context object to disconnect them, so the
    // log must stay in place for as long as the model can signal.
    explicit SignalLog(ProfileModel& model) {
        QObject::connect(&model, &ProfileModel::selectedChanged,
                         [this](int i) { Add("selected " + std::to_string(i)); });
        QObject::connect(&model, &ProfileModel::activeChanged,
                         [this](int i) { Add("active " + std::to_string(i)); });
        QObject::connect(&model, &ProfileModel::profileChanged, [this](int i, Change what) {
            Add("profile " + std::to_string(i) + " " + NameOf(what));
        });
        QObject::connect(&model, &ProfileModel::selectedProfileChanged,
                         [this](Change what) { Add("shown " + NameOf(what)); });
        QObject::connect(&model, &ProfileModel::dpiLevelChanged, [this](int i, int level) {
            Add("dpi " + std::to_string(i) + " " + std::to_string(level));
        });
        QObject::connect(&model, &ProfileModel::currentDpiLevelChanged,
                         [this](int level) { Add("current " + std::to_string(level)); });
    }
    // A copy would get no signals of its own, as the connections point at the first log.
    SignalLog(const SignalLog&) = delete;
    SignalLog& operator=(const SignalLog&) = delete;

    // Open to the tests, which clear it after their preparations so that only the step under test
    // is compared.
    std::vector<std::string> lines;

  private:
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

// A model with its signals logged, and what the settings files and the pages
// once heard through the store's hooks.
class ModelFixture : public ::testing::Test {
  protected:
    // The members, and with them the log's own connections, are complete before this body runs.
    // The lists filled here pick out single signals for tests that don't compare the whole log.
    ModelFixture() {
        QObject::connect(&model, &ProfileModel::activeChanged,
                         [this](int i) { activeWrites.push_back(i); });
        QObject::connect(&model, &ProfileModel::currentDpiLevelChanged,
                         [this](int level) { dpiWrites.push_back(level); });
        QObject::connect(&model, &ProfileModel::selectedProfileChanged, [this](Change what) {
            // Selecting another profile sends Whole and is not counted.
            if (what == Change::DpiLevel) ++refreshes;
        });
    }

    // Must stay ahead of `store` and `log`: members are initialised in the order of declaration,
    // and both of these are made from the model.
    ProfileModel model;
    // A read-only view of the stored records, not of the working copy that Selected() gives.
    const ProfileStore& store = model.Stored();
    SignalLog log{model};
    std::vector<int> activeWrites;
    std::vector<int> dpiWrites;
    // What the pages follow of a reported level: the selected profile's level changed.
    int refreshes = 0;
};

// Every operation changes what it names and signals exactly that: an edit
// only what the pages show (the working copy), a reported level the stored
// profile it changed as well.
TEST(ProfileModelTest, OperationsSignalWhatTheyChanged) {
    // Button 1's left click, given to a second button as well.
    const ButtonAssignment leftClick = DefaultProfileRecord(0).buttons[0];
    // `expected` is the complete list of signals, so an empty one means that the operation must
    // stay silent. `holds` checks the resulting state and is null where the signals are enough.
    struct Case {
        std::string what;
        std::function<void(ProfileModel&)> act;
        std::vector<std::string> expected;
        std::function<bool(const ProfileModel&)> holds;
    };
    // Each case starts with profile 0 both selected and active, at level 1. The limits are tested
    // with the first index past them: 5 for the profiles, 6 for the levels and 7 for the buttons.
    // Those cases expect no signal at all.
    const std::vector<Case> cases = {
        {"select",
         [](ProfileModel& m) { m.Select(2); },
         {"selected 2", "shown Whole"},
         [](const ProfileModel& m) { return m.SelectedIndex() == 2; }},
        {"select the selected again",
         [](ProfileModel& m) { m.Select(0); },
         {"selected 0", "shown Whole"},
         nullptr},
        {"select past the five",
         [](ProfileModel& m) { m.Select(5); },
         {},
         [](const ProfileModel& m) { return m.SelectedIndex() == 0; }},
        {"make active, also when active already",
         [](ProfileModel& m) { m.MakeActive(0); },
         {"active 0"},
         nullptr},
        {"level in use",
         [](ProfileModel& m) { m.SetDpiLevel(3); },
         {"shown DpiLevel"},
         [](const ProfileModel& m) {
             // Both copies are read: the working copy has the new level 3 while the stored record
             // keeps 1.
             return m.Selected().dpiLevel == 3 && m.Record(0).dpiLevel == 1;
         }},
        {"level past the six",
         [](ProfileModel& m) { m.SetDpiLevel(6); },
         {},
         [](const ProfileModel& m) { return m.Selected().dpiLevel == 1; }},
        {"level check",
         [](ProfileModel& m) { m.SetDpiLevelChecked(2, false); },
         {"shown DpiChecks"},
         [](const ProfileModel& m) { return m.Selected().levels[2].checkFlag == 0; }},
        {"step",
         [](ProfileModel& m) { m.SetDpiStep(1, 4); },
         {"shown DpiSteps"},
         [](const ProfileModel& m) { return m.Selected().levels[1].dpiStep == 4; }},
        {"standard colour",
         [](ProfileModel& m) { m.SetStandardColor(0, 5); },
         {"shown Colours"},
         [](const ProfileModel& m) { return m.Selected().levels[0].colorSelector.Get() == 5; }},
        {"custom colour",
         [](ProfileModel& m) { m.SetCustomColor(4, 0x123456); },
         {"shown Colours"},
         [](const ProfileModel& m) { return LevelColor(m.Selected(), 4) == 0x123456; }},
        {"custom colour past the six",
         [](ProfileModel& m) { m.SetCustomColor(6, 0x123456); },
         {},
         nullptr},
        {"back to the custom colour",
         [](ProfileModel& m) { m.UseCustomColor(3); },
         {"shown Colours"},
         [](const ProfileModel& m) { return m.Selected().levels[3].colorSelector.Get() < 0; }},
        {"back to the standard colour",
         [](ProfileModel& m) { m.UseStandardColor(3); },
         {"shown Colours"},
         nullptr},
        {"report rate",
         [](ProfileModel& m) { m.SetReportRate(8); },
         {"shown ReportRate"},
         [](const ProfileModel& m) { return m.Selected().reportRate == 8; }},
        {"pointer settings",
         [](ProfileModel& m) {
             // Pointer settings are handed over as a whole, so the current ones are copied and one
             // value is changed.
             PointerSettings pointer = m.Selected().pointer;
             pointer.wheelLines.Set(9);
             m.SetPointerSettings(pointer);
         },
         {"shown Pointer"},
         [](const ProfileModel& m) { return m.Selected().pointer.wheelLines.Get() == 9; }},
        {"button",
         [&](ProfileModel& m) { m.AssignButton(3, leftClick); },
         {"shown Buttons"},
         [](const ProfileModel& m) { return m.AnotherLeftClick(0); }},
        {"button past the seven",
         [&](ProfileModel& m) { m.AssignButton(7, leftClick); },
         {},
         nullptr},
        {"details as they were", [](ProfileModel& m) { m.SetDetails(m.Selected()); }, {}, nullptr},
        {"details",
         [](ProfileModel& m) {
             // SetDetails takes a whole record and is silent when nothing differs, as the case
             // before shows. The new name is what makes it signal here.
             ProfileRecord edited = m.Selected();
             SetProfileName(edited, u"game");
             m.SetDetails(edited);
         },
         {"shown Details"},
         [](const ProfileModel& m) { return ProfileName(m.Selected()) == u"game"; }},
        {"reset another", [](ProfileModel& m) { m.ResetToDefaults(1); }, {}, nullptr},
        {"reset all", [](ProfileModel& m) { m.ResetToDefaults(-1); }, {"shown Whole"}, nullptr},
        {"reset past the five", [](ProfileModel& m) { m.ResetToDefaults(5); }, {}, nullptr},
        {"reported level of the shown profile",
         [](ProfileModel& m) { m.ApplyReportedDpiLevel(4); },
         {"current 4", "dpi 0 4", "profile 0 DpiLevel", "shown DpiLevel"},
         [](const ProfileModel& m) { return m.Record(0).dpiLevel == 4; }},
        {"reported level of a profile not shown",
         [](ProfileModel& m) {
             // Makes the shown profile, 2, differ from the active one, 0. The report still changes
             // record 0, but the line "shown DpiLevel" is missing because the pages show something
             // else.
             m.Select(2);
             m.ApplyReportedDpiLevel(4);
         },
         {"selected 2", "shown Whole", "current 4", "dpi 0 4", "profile 0 DpiLevel"},
         [](const ProfileModel& m) { return m.Record(0).dpiLevel == 4; }},
        {"reported level the active profile uses already",
         [](ProfileModel& m) { m.ApplyReportedDpiLevel(1); },
         {"current 1"},
         nullptr},
    };
    for (const Case& c : cases) {
        ProfileModel fresh;
        // Connected before the operation runs, so that its first signal is logged too.
        const SignalLog seen(fresh);
        c.act(fresh);
        EXPECT_EQ(seen.lines, c.expected) << c.what;
        // A null `holds` passes by the first half of the condition and is not called.
        EXPECT_TRUE(!c.holds || c.holds(fresh)) << c.what;
    }
}

TEST_F(ModelFixture, LoadSelectsTheActiveProfileAndShowsItOnce) {
    test::TempFolder folder;
    ProfileFiles files(folder.path());
    // Sets the active index without a signal. MakeActive would send activeChanged, the signal that
    // stands for a write to the settings.
    model.SetActiveIndex(3);
    EXPECT_TRUE(log.lines.empty()) << "the index read from the settings is not written back";
    // Load selects the active profile, 3, and gives it the level 5 passed in. "selected 3" comes
    // first, then one line for each of the five records, and a single "shown Whole" at the end, so
    // the pages are refreshed once and not five times.
    model.Load(files, 5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "selected 3", "profile 0 Whole", "profile 1 Whole", "profile 2 Whole",
                             "profile 3 Whole", "profile 4 Whole", "shown Whole"}));
    EXPECT_EQ(model.Selected().dpiLevel, 5);
    EXPECT_EQ(model.CurrentDpiLevel(), 5);
    // The level is known to the model by now, as CurrentDpiLevel shows, yet no
    // currentDpiLevelChanged was sent for it.
    EXPECT_TRUE(dpiWrites.empty()) << "a level read from the settings is not written back";
}

TEST_F(ModelFixture, ImportSignalsOnlyAValidFile) {
    test::TempFolder folder;
    model.Select(1);
    // Drops the lines that Select(1) caused, so the log can be expected to stay empty.
    log.lines.clear();
    // These 13 bytes are not the size of a record, which is reported as WrongSize.
    folder.Write("broken.pro", "not a profile");
    const RecordFileStatus broken = model.ImportIntoSelected(folder / "broken.pro");
    ASSERT_FALSE(broken.Ok());
    EXPECT_EQ(broken.Error().kind, RecordFileError::WrongSize);
    EXPECT_TRUE(log.lines.empty());

    // Index 4 is the profile named Default5. Imported into profile 1, that name appears in the
    // working copy, while the stored record is still called Default2.
    ProfileRecord saved = DefaultProfileRecord(4);
    ASSERT_TRUE(WriteRecordFile(folder / "saved.pro", saved).Ok());
    EXPECT_TRUE(model.ImportIntoSelected(folder / "saved.pro").Ok());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"shown Whole"}));
    EXPECT_EQ(ProfileName(model.Selected()), u"Default5");
    EXPECT_EQ(ProfileName(model.Record(1)), u"Default2") << "stored only by a commit";
}

TEST_F(ModelFixture, SelectIgnoresBadIndicesAndMakeActiveRemembers) {
    model.Select(3);
    // 5 is one past the last profile and -1 lies below the first. Both must leave the selection at
    // 3 and not move it to the nearest valid index.
    model.Select(5);
    model.Select(-1);
    EXPECT_EQ(store.SelectedIndex(), 3);
    EXPECT_EQ(store.ActiveIndex(), 0);
    model.MakeActive(3);
    EXPECT_EQ(store.ActiveIndex(), 3);
    // A single entry shows that selecting profiles did not change the active one along the way.
    EXPECT_EQ(activeWrites, std::vector<int>{3});
}

TEST_F(ModelFixture, ReportedDpiLevelUpdatesActiveRecordAndRefreshesWhenShown) {
    // With profile 0 active and shown, one report has three effects: the current level, the stored
    // record and the page refresh.
    model.ApplyReportedDpiLevel(4);
    EXPECT_EQ(store.CurrentDpiLevel(), 4);
    EXPECT_EQ(store.Active().dpiLevel, 4);
    EXPECT_EQ(dpiWrites, std::vector<int>{4});
    EXPECT_EQ(refreshes, 1);

    // Active profile not shown: record changes, pages are not told.
    model.Select(2);
    // Profile 2 is shown now, so record 0 goes from 4 to 0 while the refresh count stays at 1.
    model.ApplyReportedDpiLevel(0);
    EXPECT_EQ(store.Record(0).dpiLevel, 0);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(ModelFixture, ReportedDpiLevelIgnoredWhenOutOfRangeOrUnchanged) {
    // Sets both the current level and record 0 to 3. The two steps after it put the record back to
    // 1 and leave the current level alone. With the two apart, a repeated 3 that was wrongly
    // applied would show up as a record changed from 1 to 3.
    model.ApplyReportedDpiLevel(3);
    model.SetDpiLevel(1);
    model.Commit();
    // 6, 255 and -1 are outside 0..5. The 3 is valid but equals the current level, which is what a
    // report is compared with, not the level in the record.
    for (int level : {6, 255, -1, 3})
        model.ApplyReportedDpiLevel(level);
    EXPECT_EQ(store.CurrentDpiLevel(), 3);
    EXPECT_EQ(store.Active().dpiLevel, 1);
    EXPECT_EQ(dpiWrites, std::vector<int>{3});
}

TEST_F(ModelFixture, BusyStoreRemembersLevelButLeavesRecords) {
    // The guards need a store they can change, and the fixture's is a const reference into the
    // model.
    ProfileStore busyStore;
    {
        // Guards may be nested: the store stays busy until the outermost one ends, so an inner
        // step cannot release it early.
        ProfileBusyGuard outer(busyStore);
        {
            ProfileBusyGuard inner(busyStore);
            EXPECT_TRUE(busyStore.Busy());
        }
        EXPECT_TRUE(busyStore.Busy()) << "the inner guard puts back the outer state";
    }
    EXPECT_FALSE(busyStore.Busy());
    // During a download a report still updates the current level and signals it, but the record
    // keeps level 1 and the pages hear nothing.
    model.SetDownloading(true);
    model.ApplyReportedDpiLevel(5);
    // Ending the download does not bring the level into the record afterwards: it is still 1
    // below, while the current level is 5.
    model.SetDownloading(false);
    EXPECT_EQ(store.CurrentDpiLevel(), 5);
    EXPECT_EQ(store.Active().dpiLevel, 1);
    EXPECT_EQ(dpiWrites, std::vector<int>{5});
    EXPECT_EQ(refreshes, 0);
}

// The window edits a working copy: the stored profiles, what the bus and the
// downloads read, change only by a commit; dropping the edits shows the
// stored profile again.
TEST_F(ModelFixture, EditsStayInTheWorkingCopyUntilCommitted) {
    model.SetReportRate(8);
    // Copied after the rate was edited, so this record already carries the rate 8 along with the
    // new name.
    ProfileRecord named = model.Selected();
    SetProfileName(named, u"Edited");
    model.SetDetails(named);
    EXPECT_TRUE(model.HasEdits());
    EXPECT_EQ(model.Record(0).reportRate, 4);
    EXPECT_EQ(ProfileName(model.Record(0)), u"Default1");

    log.lines.clear();
    // Both edits, rate and name, go at once with a single "shown Whole", and the rate is back at
    // the stored 4.
    model.DropEdits();
    EXPECT_EQ(log.lines, std::vector<std::string>{"shown Whole"});
    EXPECT_FALSE(model.HasEdits());
    EXPECT_EQ(model.Selected().reportRate, 4);

    // A commit stores every edited profile, the ones not shown too.
    model.SetDpiLevel(4);
    // Selecting another profile keeps the uncommitted level of profile 0. The commit below has to
    // store both profiles.
    model.Select(2);
    model.SetReportRate(1);
    log.lines.clear();
    // Profiles are stored in index order. Profile 0 went from level 1 to 4 and gets a "dpi" line
    // before its "profile" line, while profile 2 changed only its rate and gets no "dpi" line.
    // Profile 1 has no edits and is not mentioned.
    model.Commit();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"dpi 0 4", "profile 0 Whole", "profile 2 Whole"}));
    EXPECT_EQ(model.Record(0).dpiLevel, 4);
    EXPECT_EQ(model.Record(2).reportRate, 1);
    EXPECT_FALSE(model.HasEdits());
}

// The mouse's DPI button changes the profile the mouse holds: a game's while
// it is in, the active one when nothing is known.
TEST_F(ModelFixture, ReportedDpiLevelGoesIntoTheHeldProfile) {
    // Profile 3 is now held while 0 is still the active one, so the report must change record 3
    // and leave record 0 at level 1.
    model.SetHeld(3);
    model.ApplyReportedDpiLevel(5);
    EXPECT_EQ(model.Record(3).dpiLevel, 5);
    // The working copy takes the reported level as well. Left at the old level, it would differ
    // from the stored record without any edit.
    EXPECT_EQ(model.Working(3).dpiLevel, 5);
    EXPECT_EQ(model.Record(0).dpiLevel, 1);
    // -1 means that no held profile is known, so the next report falls back to the active profile
    // 0 and record 3 keeps its 5.
    model.SetHeld(-1);
    model.ApplyReportedDpiLevel(2);
    EXPECT_EQ(model.Record(0).dpiLevel, 2);
    EXPECT_EQ(model.Record(3).dpiLevel, 5);
}

}  // namespace
}  // namespace vornex
