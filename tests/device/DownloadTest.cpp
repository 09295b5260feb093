/*
 * Checks whole downloads from the profile draft to the bytes that the simulated receiver gets,
 * including what happens around them. Most tests take the receiver, edit the draft, download and
 * compare the outgoing lines by position: with single-key or built-in buttons, 0 to 6 are the
 * buttons, 7 to 12 the DPI records, 13 the mode command and 14 the repeated level. Others follow
 * the 125 Hz command, which may be held back behind a 250 Hz step until a timer fires. The rest
 * cover arrival, removal, missing echoes, and DPI and battery reports coming in.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/IniSettings.h"
#include "device/DeviceTestSupport.h"
#include "profiles/KeyCodes.h"
#include "profiles/StandardColors.h"

namespace vornex::test {
namespace {

using Lines = std::vector<std::string>;

// The default profile as the mouse receives it: five mouse buttons as single
// keys, the two DPI buttons built in, six levels, breathing at 500 Hz, and
// the profile's level 1 again.
const Lines& kDefaultProfile = kDefaultProfileReports;

// Gives a reference into the draft, so an edit reaches the mouse with the next download, which
// commits the draft first.
ActionRecord& Button(LinkFixture& f, int button) {
    return f.Draft().buttons[static_cast<std::size_t>(button)].action;
}

// Replaces a button's record with `count` events cycling through A..Z,
// presses and releases alternating.
void SetMacro(ActionRecord& record, int count) {
    // A single key takes precedence over events, so it has to be cleared for the macro to be sent
    // at all.
    record.singleKey = kKeyNone;
    ClearEvents(record.events);
    for (int i = 0; i < count; ++i) {
        // The keys wrap after 26 events: with 40 events, number 26 is A again and number 39 is N.
        // Even numbers are presses.
        AppendEvent(record.events, static_cast<std::uint8_t>(kKeyA + i % 26), i % 2 == 0);
    }
}

// Clears the trace first, so the returned lines belong to this download alone. The result is
// dropped; tests that need the outcome ask the downloader.
Lines Download(LinkFixture& f, bool makeActive = true) {
    f.receiver.ClearTrace();
    f.Download(makeActive);
    return OutLines(f.receiver.Trace());
}

TEST(DownloadTest, ArrivalWritesTheDefaultProfileAndShowsTheWindowOnce) {
    LinkFixture f;
    f.PlugAndArrive();
    ASSERT_TRUE(f.link->Connected());
    EXPECT_EQ(OutLines(f.receiver.Trace()), kDefaultProfile);
    // Every command was echoed, and the echo is the only input.
    EXPECT_EQ(f.receiver.Trace().size(), 2 * kDefaultProfile.size());
    EXPECT_EQ(f.receiver.Trace()[1], "in 05 53 00 00 00 00");
    // The interface is locked once and released once for the whole arrival, not for each command.
    EXPECT_EQ(f.uiEnabledCalls, (std::vector<bool>{false, true}));
    EXPECT_EQ(f.indicatorUpdates, 1);
    EXPECT_EQ(f.windowShows, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_FALSE(f.link->FirstConnectionPending());
    for (int i = 0; i < kProfileCount; ++i)
        EXPECT_TRUE(exists(f.files.StoreFileName(i)));
    // The pointer settings of the profile reached the desktop.
    EXPECT_EQ(f.pointer.Current().doubleClickTime, 550);

    // A second connection downloads again but leaves the window closed.
    f.receiver.Unplug();
    EXPECT_FALSE(f.link->Connected());
    EXPECT_EQ(f.indicatorUpdates, 2);
    EXPECT_EQ(f.windowCloses, 1);
    // Without this the lines of the first connection would still stand in front of the second
    // download.
    f.receiver.ClearTrace();
    f.receiver.Plug();
    f.WaitForArrival();
    EXPECT_TRUE(f.link->Connected());
    EXPECT_EQ(OutLines(f.receiver.Trace()), kDefaultProfile);
    // The first value is now false: the signal is sent again, but no longer as the first
    // connection.
    EXPECT_EQ(f.windowShows.back(), std::make_pair(false, true));
}

TEST(DownloadTest, ArrivalBeforeStartupCompleteIsIgnoredAndEnumerationTakesIt) {
    LinkFixture f;
    f.link->SetStartupComplete(false);
    f.receiver.Plug();
    EXPECT_FALSE(f.link->Connected());
    EXPECT_TRUE(f.receiver.Trace().empty());
    f.link->SetStartupComplete(true);
    // The receiver was plugged in while arrivals were ignored, so it has to be looked for now; no
    // new arrival will announce it.
    f.link->Enumerate();
    f.WaitForArrival();
    EXPECT_TRUE(f.link->Connected());
    EXPECT_EQ(OutLines(f.receiver.Trace()), kDefaultProfile);
}

TEST(DownloadTest, MakeActiveRemembersTheProfile) {
    LinkFixture f;
    f.PlugAndCheckOut();
    // Selecting a profile does not make it the active one; that takes a download with makeActive
    // set.
    f.core.Profiles().Select(2);
    Download(f, false);
    EXPECT_EQ(f.store.ActiveIndex(), 0);
    Download(f, true);
    EXPECT_EQ(f.store.ActiveIndex(), 2);
    // Read back from the settings file, so the test covers what a later start would find and not
    // just the store in memory.
    EXPECT_EQ(ReadIntSettingOrWriteDefault(f.settings.ConfigPath(), kSettingSection,
                                           "CurrentProfile", -1, false)
                  .Value(),
              2);
}

TEST(DownloadTest, LongMacroIsSentInTranslatedChunks) {
    LinkFixture f;
    f.PlugAndCheckOut();
    SetMacro(Button(f, 2), 40);
    const Lines out = Download(f);
    // Buttons 0 and 1, then 12 chunks and the commit for button 2.
    ASSERT_GT(out.size(), 15u);
    EXPECT_EQ(out[2], "05 51 00 02 28 8D 55");   // button, 40 events, 40 ^ A5, mask
    EXPECT_EQ(out[3], "05 51 04 55 55 55 55");   // presses on even events
    EXPECT_EQ(out[4], "05 51 08 1F 32 30 21");   // A B C D as device codes
    EXPECT_EQ(out[13], "05 51 2C 26 27 34 33");  // events 36..39: K L M N
    EXPECT_EQ(out[14], "05 52 80 00 00 00 00");
    EXPECT_EQ(out[15], "05 53 03 FF A5 B8 00");
    const SimButtonProgram& program = f.receiver.Buttons()[2];
    EXPECT_EQ(program.kind, SimButtonProgram::Kind::Events);
    // Three leading bytes, 5 mask bytes for 40 events and 40 key codes make 48 bytes, or 12 chunks
    // of 4.
    EXPECT_EQ(program.stream.size(), 48u);
}

TEST(DownloadTest, ChunkCountFollowsTheEventCount) {
    // Key codes start at offset 8, so the chunks are (8 + events) / 4, rounded up. One event gives
    // 9 bytes and 3 chunks, 4 events still fit into 3, and 5 events start a fourth. In the same
    // way 36 events fill 11 chunks exactly and 37 need a twelfth.
    const std::pair<int, std::size_t> cases[] = {{1, 3}, {4, 3}, {5, 4}, {36, 11}, {37, 12}};
    for (const auto& [events, chunks] : cases) {
        ActionRecord record{};
        SetMacro(record, events);
        const auto commands = ButtonCommands(record, 6);
        // One more than the chunks, for the commit that ends the macro.
        ASSERT_EQ(commands.size(), chunks + 1) << events;
        EXPECT_EQ(commands.back().code, command::kCommit);
    }
    ActionRecord one{};
    SetMacro(one, 1);
    const auto commands = ButtonCommands(one, 6);
    // Button 6, one event, 1 ^ A5, one press.
    EXPECT_EQ(commands[0], (DeviceCommand{command::kEventChunk, {0, 6, 1, 0xA4, 1}}));
    EXPECT_EQ(commands[1], (DeviceCommand{command::kEventChunk, {4, 0, 0, 0, 0}}));
    EXPECT_EQ(commands[2], (DeviceCommand{command::kEventChunk, {8, 0x1F, 0, 0, 0}}));
}

TEST(DownloadTest, SingleKeyWinsOverEvents) {
    ActionRecord record{};
    SetMacro(record, 3);
    // Set after the macro, because SetMacro clears the single key. The three events stay in the
    // record but are not sent.
    record.singleKey = kKeyD;
    EXPECT_EQ(ButtonCommands(record, 4),
              (std::vector<DeviceCommand>{{command::kButton, {4, 0xFF, 0xA5, 0x21, 0}}}));
    // A count past 40 only comes from a hand-made file: sent as no events.
    ActionRecord broken{};
    broken.events.count = 41;
    // The bytes after the button number are all zero, the same form the default profile sends for
    // buttons 5 and 6.
    EXPECT_EQ(ButtonCommands(broken, 1),
              (std::vector<DeviceCommand>{{command::kButton, {1, 0, 0, 0, 0}}}));
}

TEST(DownloadTest, LevelColoursAreCorrected) {
    LinkFixture f;
    f.PlugAndCheckOut();
    ProfileRecord& record = f.Draft();
    SelectCustomColor(record.levels[0], RgbColor(255, 255, 255));
    SelectStandardColor(record.levels[1], 23);  // pure blue
    const Lines out = Download(f);
    // White is not sent as three equal bytes: the third, which is blue as the next line shows,
    // stays at 09 while the other two go down to 04. The last byte is the DPI step, which the
    // colour change leaves alone.
    EXPECT_EQ(out[7], "05 B2 00 04 04 09 04");
    EXPECT_EQ(out[8], "05 B2 01 00 00 09 00");
    // The profile's level is 1, so its record, new colour included, is repeated at the end.
    EXPECT_EQ(out.back(), "05 B2 01 00 00 09 00");
}

// Only a hand-made profile file brings these; the mouse still gets valid values.
TEST(DownloadTest, OutOfRangeFieldsAreSentAsTheNearestValidValue) {
    LinkFixture f;
    f.PlugAndCheckOut();
    ProfileRecord& record = f.Draft();
    record.dpiLevel = 9;
    record.levels[2].dpiStep = 7;
    record.levels[3].colorSelector.Set(40);  // past the colour table: black
    const Lines out = Download(f);
    // A step of 7 ends up as 03, the byte that the default profile sends for level 5.
    EXPECT_EQ(out[9], "05 B2 02 00 00 09 03");
    EXPECT_EQ(out[10], "05 B2 03 00 00 00 02");
    // Level 9 is limited to 5 for the command, while the state checked below keeps the 9 from the
    // profile.
    EXPECT_EQ(out.back(), "05 B2 05 09 09 00 03");
    EXPECT_EQ(f.link->Downloader().State()[0], 9);
}

TEST(DownloadTest, ReportRateIsSentDirectlyExceptTheFirst125) {
    for (std::uint8_t rate : {2, 4, 8}) {
        // A new fixture for each rate, so that no state left by the previous rate can influence
        // the deferral.
        LinkFixture f;
        f.PlugAndCheckOut();
        f.Draft().reportRate = rate;
        const Lines out = Download(f);
        // Position 13 is the mode command, after seven buttons and six DPI records. The rate value
        // is its first data byte: 8 gives "05 31 08 0C".
        EXPECT_EQ(out[13].substr(0, 11), "05 31 0" + std::to_string(rate) + " 0C");
        EXPECT_FALSE(f.link->Downloader().DeferredRateTimer().isActive());
    }
}

TEST(DownloadTest, Deferred125GoesOutWhenTheTimerFires) {
    LinkFixture f;
    f.PlugAndCheckOut();
    // A rate value of 1 is 125 Hz. The mouse's state is unknown after the connection, so 02 (250
    // Hz) is sent first and 01 waits for the timer.
    f.Draft().reportRate = 1;
    Lines out = Download(f);
    EXPECT_EQ(out[13], "05 31 02 0C 10 00 00");
    QTimer& timer = f.link->Downloader().DeferredRateTimer();
    ASSERT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 15000);
    EXPECT_EQ(f.link->Downloader().Snapshot(), f.link->Downloader().State());

    f.receiver.ClearTrace();
    // Called directly so that the test does not have to wait the 15000 ms.
    f.link->Downloader().SendPendingModeCommand();  // what the timeout runs
    EXPECT_EQ(OutLines(f.receiver.Trace()), Lines{"05 31 01 0C 10 00 00"});
    EXPECT_FALSE(timer.isActive());

    // Nothing changed since: 125 Hz at once.
    out = Download(f);
    EXPECT_EQ(out[13], "05 31 01 0C 10 00 00");
    EXPECT_FALSE(timer.isActive());
    // A DPI colour changed: the 250 Hz step again.
    SelectStandardColor(f.Draft().levels[5], 0);
    // One changed record makes the state differ from what the mouse was last told, although the
    // rate and the other records are the same.
    out = Download(f);
    EXPECT_EQ(out[13], "05 31 02 0C 10 00 00");
    EXPECT_TRUE(timer.isActive());
}

TEST(DownloadTest, RateReleaseShortensTheDeferredCommand) {
    LinkFixture f;
    f.PlugAndCheckOut();
    f.Draft().reportRate = 1;
    Download(f);
    f.receiver.ClearTrace();
    f.receiver.SendRateRelease();
    // The release cuts the waiting time from 15000 ms to 100 ms; the command itself still goes out
    // through the timer.
    EXPECT_EQ(f.link->Downloader().DeferredRateTimer().interval(), 100);
    ASSERT_TRUE(RunUntil([&] { return OutLines(f.receiver.Trace()).size() == 1; }, 2000));
    EXPECT_EQ(OutLines(f.receiver.Trace()), Lines{"05 31 01 0C 10 00 00"});
    RunFor(50);  // the echo
    // A later release with nothing pending does nothing.
    f.receiver.ClearTrace();
    f.receiver.SendRateRelease();
    // Twice the shortened interval, so a command armed by mistake would have shown up in the trace
    // by now.
    RunFor(200);
    EXPECT_TRUE(OutLines(f.receiver.Trace()).empty());
}

TEST(DownloadTest, RemovalDropsTheDeferredCommandAndReconnectionDefersAgain) {
    LinkFixture f;
    // Edited before plugging in, because PlugAndArrive commits the draft and the arrival's
    // download then sends it.
    f.Draft().reportRate = 1;
    f.PlugAndArrive();
    EXPECT_EQ(OutLines(f.receiver.Trace())[13], "05 31 02 0C 10 00 00");
    f.receiver.Unplug();
    EXPECT_FALSE(f.link->Downloader().DeferredRateTimer().isActive());
    f.receiver.ClearTrace();
    f.receiver.Plug();
    f.WaitForArrival();
    // The profile is unchanged, so 01 would be sent here if the state of the old connection still
    // counted. A new connection starts from an unknown state again.
    EXPECT_EQ(OutLines(f.receiver.Trace())[13], "05 31 02 0C 10 00 00");
    EXPECT_TRUE(f.link->Downloader().DeferredRateTimer().isActive());
}

// The mouse is left at 250 Hz: the download did not fully succeed.
TEST(DownloadTest, RemovalBeforeTheDeferredCommandIsAFailedDownload) {
    LinkFixture f;
    f.Draft().reportRate = 1;
    f.PlugAndArrive();
    ASSERT_TRUE(f.link->Downloader().DeferredRateTimer().isActive());
    // While the command is merely waiting, the download still counts as successful; the removal
    // below is what turns it into a failure.
    EXPECT_TRUE(f.link->Downloader().LastDownloadSucceeded());
    f.receiver.Unplug();
    EXPECT_FALSE(f.link->Downloader().LastDownloadSucceeded());
}

TEST(DownloadTest, FailureAtButton3StopsTheSequence) {
    LinkFixture f;
    f.PlugAndCheckOut();
    f.Draft().reportRate = 1;
    // The wait for button 3 is not cut short here, so this test runs through the channel's real
    // time-out.
    f.receiver.Faults().echoLimit = 3;  // buttons 0..2 answer, button 3 does not
    const Lines out = Download(f);
    // Four lines: the three answered buttons and the unanswered one, which was written before the
    // wait began.
    EXPECT_EQ(out, Lines(kDefaultProfile.begin(), kDefaultProfile.begin() + 4));
    EXPECT_FALSE(f.link->Downloader().DeferredRateTimer().isActive());
    EXPECT_EQ(f.link->Downloader().Snapshot(), f.link->Downloader().State());
    EXPECT_EQ(f.uiEnabledCalls.back(), true);
    EXPECT_FALSE(f.store.Busy());
    // The profiles were saved before the first command.
    EXPECT_TRUE(exists(f.files.StoreFileName(4)));
}

TEST(DownloadTest, FirstUnansweredCommandEndsTheSequence) {
    // Button 2 plays five events: chunks at 0, 4, 8 and 12, then the commit.
    const auto prepare = [](LinkFixture& f) {
        f.PlugAndCheckOut();
        // At 125 Hz a complete download arms the timer, which gives the failing runs below
        // something to be checked against.
        f.Draft().reportRate = 1;
        SetMacro(Button(f, 2), 5);
    };
    LinkFixture reference;
    prepare(reference);
    const Lines full = Download(reference);
    // Six plain buttons, four chunks, one commit, six DPI records, the mode command and the
    // repeated level.
    ASSERT_EQ(full.size(), 19u);
    // Shows that the timer does run after a full sequence, so finding it stopped in the cases
    // below is due to the failure.
    ASSERT_TRUE(reference.link->Downloader().DeferredRateTimer().isActive());

    struct FailCase {
        std::size_t failing;  // index of the first command left unanswered
        const char* command;  // its first bytes
    };
    const FailCase cases[] = {
        {3, "05 51 04"},   // an event chunk: no commit, no later button
        {6, "05 52 80"},   // the commit
        {8, "05 53 04"},   // a button after the macro
        {13, "05 B2 02"},  // a DPI record
        {17, "05 31 02"},  // the 250 Hz step
        {18, "05 B2 01"},  // the repeated DPI record: the 125 Hz command is not armed
    };
    for (const FailCase& c : cases) {
        LinkFixture f;
        prepare(f);
        // Ties the index to the command it is meant to hit. Eight characters are the first three
        // bytes, enough to tell the steps apart.
        ASSERT_EQ(full[c.failing].substr(0, 8), c.command) << c.failing;
        f.receiver.Faults().echoLimit = static_cast<int>(c.failing);
        TimeOutCommand(f, static_cast<int>(c.failing) + 1);
        const Lines out = Download(f);
        f.receiver.onTrace = nullptr;
        // The unanswered command is in the trace too: failing at index 6 leaves seven lines.
        const auto sent = static_cast<std::ptrdiff_t>(c.failing) + 1;
        EXPECT_EQ(out, Lines(full.begin(), full.begin() + sent)) << c.command;
        EXPECT_FALSE(f.link->Downloader().DeferredRateTimer().isActive()) << c.command;
        EXPECT_FALSE(f.link->Downloader().LastDownloadSucceeded()) << c.command;
        EXPECT_EQ(f.link->Downloader().Snapshot(), f.link->Downloader().State()) << c.command;
        // The interface has to be released after a failure as well, or it would stay locked.
        EXPECT_EQ(f.uiEnabledCalls, (std::vector<bool>{false, true})) << c.command;
        EXPECT_FALSE(f.store.Busy()) << c.command;
    }
}

// Every byte of what the mouse was last told counts: a change to any of
// them sends the 250 Hz step again before 125 Hz.
TEST(DownloadTest, AnyChangeOfTheMouseStateDefers125Again) {
    struct ChangeCase {
        const char* name;
        void (*change)(ProfileRecord&);
    };
    const ChangeCase cases[] = {
        {"profile DPI level", [](ProfileRecord& r) { r.dpiLevel = 3; }},
        {"DPI step", [](ProfileRecord& r) { r.levels[4].dpiStep = 0; }},
        {"level colour", [](ProfileRecord& r) { SelectStandardColor(r.levels[5], 0); }},
        {"mode flag", [](ProfileRecord& r) { r.modeFlag = 0; }},
        {"breathing speed", [](ProfileRecord& r) { r.breathingSpeed = 2; }},
        {"breathing off", [](ProfileRecord& r) { r.breathing = 0; }},
    };
    LinkFixture f;
    f.PlugAndCheckOut();
    f.Draft().reportRate = 1;
    Download(f);
    // Delivers the waiting 125 Hz command, so that the next download starts from a settled mouse.
    // The check below proves that an unchanged profile then goes straight to 125 Hz.
    f.link->Downloader().SendPendingModeCommand();
    ASSERT_EQ(Download(f)[13].substr(0, 8), "05 31 01");
    for (const ChangeCase& c : cases) {
        // The changes pile up in one draft, so each has to alter a value that the rounds before it
        // left in place.
        c.change(f.Draft());
        EXPECT_EQ(Download(f)[13].substr(0, 8), "05 31 02") << c.name;
        EXPECT_TRUE(f.link->Downloader().DeferredRateTimer().isActive()) << c.name;
        // Ends the round with nothing pending. Otherwise the timer checked in the next round could
        // still be the one armed in this round.
        f.link->Downloader().SendPendingModeCommand();
    }
}

TEST(DownloadTest, ProgramEndSendsOnlyAPendingDeferredCommand) {
    LinkFixture f;
    f.PlugAndCheckOut();
    f.receiver.ClearTrace();
    // Nothing is pending yet, so the call must not write a mode command of its own.
    f.link->SendDeferredModeCommand();
    EXPECT_TRUE(f.receiver.Trace().empty());

    f.Draft().reportRate = 1;
    Download(f);
    f.receiver.ClearTrace();
    f.link->SendDeferredModeCommand();
    EXPECT_EQ(OutLines(f.receiver.Trace()), Lines{"05 31 01 0C 10 00 00"});
    EXPECT_FALSE(f.link->Downloader().DeferredRateTimer().isActive());
    // Sending the held-back command early completes the download and does not count as a failure.
    EXPECT_TRUE(f.link->Downloader().LastDownloadSucceeded());
}

TEST(DownloadTest, ConnectionEndsTheBatteryHoldAndForgetsTheLevel) {
    LinkFixture f;
    f.PlugAndArrive();
    // Four readings of 250 are enough to start the hold, and the level then shows as 255.
    for (int i = 0; i < 4; ++i)
        f.receiver.SendBattery(250);
    ASSERT_TRUE(f.link->Battery().TimerBatteryFull().isActive());
    EXPECT_EQ(f.link->Battery().Level(), 255);
    f.receiver.Unplug();
    EXPECT_FALSE(f.link->Battery().TimerBatteryFull().isActive());
    f.receiver.Plug();
    f.WaitForArrival();
    ASSERT_TRUE(f.link->Connected());
    EXPECT_EQ(f.link->Battery().Level(), BatteryGauge::kUnknownLevel);
    // The three full readings of the old connection are forgotten.
    f.receiver.SendBattery(250);
    // If the earlier readings still counted, this one would start the hold again; on a new
    // connection a single reading is not enough.
    EXPECT_FALSE(f.link->Battery().TimerBatteryFull().isActive());
}

TEST(DownloadTest, MouseThatNeverAnswersCostsOneTimeout) {
    LinkFixture f;
    f.PlugAndCheckOut();
    f.receiver.Faults().noEcho = true;
    // The sequence stops at its first command, so the other buttons and settings do not each wait
    // for a time-out of their own.
    EXPECT_EQ(Download(f), Lines{kDefaultProfile.front()});
    // The time-out ends the command but leaves the flag set, because the echo may still come.
    EXPECT_TRUE(f.link->Channel().AckPending());
    // A late echo only clears the flag.
    f.receiver.SendInput({5, 0x53, 0, 0, 0, 0});
    EXPECT_FALSE(f.link->Channel().AckPending());
}

TEST(DownloadTest, RemovalDuringACommandEndsTheDownload) {
    LinkFixture f;
    // Set before plugging in, so the removal falls into the arrival's own download. The wait then
    // ends through the removal and not through a show request.
    f.receiver.Faults().removeAtCommand = 3;
    f.PlugAndArrive();
    EXPECT_EQ(OutLines(f.receiver.Trace()),
              Lines(kDefaultProfile.begin(), kDefaultProfile.begin() + 3));
    EXPECT_FALSE(f.link->Connected());
    EXPECT_EQ(f.windowCloses, 1);
    EXPECT_EQ(f.uiEnabledCalls, (std::vector<bool>{false, true}));
    // Without a receiver a command still ends with a status, so its caller is told and does not
    // hang.
    EXPECT_EQ(SendAndWait(f.link->Channel(), {command::kMode, {}}).Ok(), false);
}

TEST(DownloadTest, DpiEventDuringDownloadMovesOnlyTheCurrentLevel) {
    LinkFixture f;
    f.PlugAndCheckOut();
    int selectedRefreshes = 0;
    QObject::connect(&f.core.Profiles(), &ProfileModel::selectedProfileChanged,
                     [&](ProfileModel::Change what) {
                         if (what == ProfileModel::Change::DpiLevel) ++selectedRefreshes;
                     });
    f.receiver.onTrace = [&](const std::string& line) {
        // Sent from within the trace of the third command, which guarantees that the DPI report
        // arrives while the download is running.
        if (line == "out 05 53 02 FF A5 B7 00") f.receiver.SendDpiChanged(3);
    };
    Download(f);
    f.receiver.onTrace = nullptr;
    EXPECT_EQ(f.store.CurrentDpiLevel(), 3);
    EXPECT_EQ(f.settings.ReadCurrentDpiOrWriteDefault().Value(), 3);
    // The profile being sent keeps its level 1; the level reported by the mouse is kept separately
    // and written to its own file.
    EXPECT_EQ(f.store.Active().dpiLevel, 1);
    EXPECT_EQ(selectedRefreshes, 0);

    // Outside a download the active profile follows as well.
    f.receiver.SendDpiChanged(4);
    // The same report now changes the profile too, and the model announces it once.
    EXPECT_EQ(f.store.Active().dpiLevel, 4);
    EXPECT_EQ(f.settings.ReadCurrentDpiOrWriteDefault().Value(), 4);
    EXPECT_EQ(selectedRefreshes, 1);
}

TEST(DownloadTest, RefusedSettingsWritesAreReportedNotThrown) {
    LinkFixture f;
    f.PlugAndCheckOut();
    std::vector<std::string> failures;
    QObject::connect(&f.core, &AppCore::settingsWriteFailed,
                     [&](const QString& m) { failures.push_back(m.toStdString()); });
    // A folder where the files should be makes every write fail.
    remove(f.settings.ConfigPath());
    // With folders at both paths neither file can be opened for writing, whatever rights the user
    // running the test has.
    create_directories(f.settings.CurrentDpiPath());
    create_directories(f.settings.ConfigPath());
    f.receiver.SendDpiChanged(2);
    EXPECT_EQ(f.store.CurrentDpiLevel(), 2);
    f.core.Profiles().Select(3);
    // The refused settings write does not shorten the download: as many commands go out as for the
    // default profile.
    EXPECT_EQ(Download(f).size(), kDefaultProfile.size());
    // The new active profile, like the DPI level above, takes effect in memory although it could
    // not be written.
    EXPECT_EQ(f.store.ActiveIndex(), 3);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_FALSE(failures[0].empty());
}

TEST(DownloadTest, OddReportsAndLevelsAreIgnored) {
    LinkFixture f;
    f.PlugAndCheckOut();
    // The mouse has levels 0 to 5, so 6 is the first value past the end. The current level stays
    // at -1, its value before any report.
    f.receiver.SendDpiChanged(6);
    f.receiver.SendInput({6, 0x76, 2, 0, 0, 0});  // another report ID
    f.receiver.SendInput({5, 0x76, 2, 0, 0});     // another length
    EXPECT_EQ(f.store.CurrentDpiLevel(), -1);
    EXPECT_EQ(f.link->Battery().Level(), BatteryGauge::kUnknownLevel);
    // A well-formed battery report does get through, so the two above were dropped for their ID
    // and length.
    f.receiver.SendBattery(230);
    EXPECT_EQ(f.link->Battery().Level(), 230);
}

}  // namespace
}  // namespace vornex::test
