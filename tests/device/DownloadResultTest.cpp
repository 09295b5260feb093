/*
 * Checks what a download reports about itself: which command failed, why, and whether the profiles
 * were saved. Each test takes the simulated receiver without the arrival's download, sets up a
 * fault or a profile, and then runs one download, so that faults counted in commands start at its
 * first one. The result returned by that download is compared field by field, and in two tests its
 * text form as well. One test goes on to the downloader's last result, which can still change
 * after the download has returned.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "device/DeviceTestSupport.h"
#include "profiles/KeyCodes.h"

namespace vornex::test {
namespace {

// Button 2 plays five events: the download sends S S, Q Q Q Q R for button 2,
// S S S S, six DPI records, the mode command and the profile's level again.
void PrepareMacroProfile(LinkFixture& f) {
    f.PlugAndCheckOut();
    ActionRecord& record = f.Draft().buttons[2].action;
    record.singleKey = kKeyNone;
    ClearEvents(record.events);
    // The events all use the same key because their number alone decides how many chunks are sent:
    // five events need four.
    for (int i = 0; i < 5; ++i)
        AppendEvent(record.events, kKeyA, i % 2 == 0);
}

TEST(DownloadResultTest, NamesTheCommandThatWasNotAnswered) {
    struct Case {
        // Counted from 0 through the whole sequence: 0 and 1 are buttons, 2 to 5 the chunks, 6 the
        // commit, 7 to 10 buttons, 11 to 16 the DPI records, 17 the mode and 18 the repeated
        // level. So 13 is the record of level 2.
        int failing;  // index of the first command left unanswered
        DownloadStep step;
        // In this and the next two fields, -1 stands for an index that the step does not have.
        int button;
        int chunk;
        int level;
        std::uint8_t code;
    };
    const Case cases[] = {
        {1, DownloadStep::Button, 1, -1, -1, command::kButton},
        {3, DownloadStep::EventChunk, 2, 1, -1, command::kEventChunk},
        {6, DownloadStep::EventCommit, 2, -1, -1, command::kCommit},
        {13, DownloadStep::DpiLevel, -1, -1, 2, command::kDpiLevel},
        {17, DownloadStep::Mode, -1, -1, -1, command::kMode},
        {18, DownloadStep::ProfileDpiLevel, -1, -1, 1, command::kDpiLevel},
    };
    for (const Case& c : cases) {
        LinkFixture f;
        PrepareMacroProfile(f);
        // With a limit of 3, commands 0 to 2 are answered and index 3 is not. The call below
        // counts from 1, hence the + 1.
        f.receiver.Faults().echoLimit = c.failing;
        TimeOutCommand(f, c.failing + 1);
        const DownloadResult result = f.Download(true);
        // The handler refers to the fixture, so it is removed before the fixture is torn down.
        f.receiver.onTrace = nullptr;
        ASSERT_TRUE(result.failed) << c.failing;
        EXPECT_EQ(result.failed->step, c.step) << c.failing;
        EXPECT_EQ(result.failed->button, c.button) << c.failing;
        EXPECT_EQ(result.failed->chunk, c.chunk) << c.failing;
        EXPECT_EQ(result.failed->level, c.level) << c.failing;
        EXPECT_EQ(result.failed->command.code, c.code) << c.failing;
        EXPECT_EQ(result.failed->failure.error, CommandError::NoEcho) << c.failing;
        // A failed command does not undo the saving, which comes before the first command.
        EXPECT_TRUE(result.profilesSaved) << c.failing;
    }
}

TEST(DownloadResultTest, SaysWhyTheCommandFailed) {
    struct Case {
        const char* name;
        // Runs after the receiver was taken and before the download, so the fault meets the first
        // commands of that download.
        void (*inject)(LinkFixture&);
        CommandError error;
        int button;  // of the failing 'S'
    };
    const Case cases[] = {
        {"no echo",
         [](LinkFixture& f) {
             f.receiver.Faults().noEcho = true;
             TimeOutCommand(f, 1);
         },
         CommandError::NoEcho, 0},
        {"write refused", [](LinkFixture& f) { f.receiver.Faults().refuseWrite = true; },
         CommandError::WriteRefused, 0},
        {"receiver removed", [](LinkFixture& f) { f.receiver.Faults().removeAtCommand = 2; },
         CommandError::ReceiverRemoved, 1},
        {"program ending",
         [](LinkFixture& f) {
             // The echo takes far longer than the 10 ms timer, so the program's end arrives while
             // button 0 is still waiting for its answer.
             f.receiver.SetEchoLatency(1000);
             QTimer::singleShot(10, [&f] { f.link->SetTerminating(true); });
         },
         CommandError::ProgramEnding, 0},
        {"not connected", [](LinkFixture& f) { f.link->Release(); }, CommandError::NotConnected, 0},
    };
    for (const Case& c : cases) {
        LinkFixture f;
        f.PlugAndCheckOut();
        c.inject(f);
        const DownloadResult result = f.Download(false);
        f.receiver.onTrace = nullptr;
        ASSERT_TRUE(result.failed) << c.name;
        EXPECT_EQ(result.failed->failure.error, c.error) << c.name;
        EXPECT_EQ(result.failed->step, DownloadStep::Button) << c.name;
        EXPECT_EQ(result.failed->button, c.button) << c.name;
        EXPECT_TRUE(result.profilesSaved) << c.name;
    }
}

TEST(DownloadResultTest, RefusedWriteCarriesTheSystemsWordsIntoTheDescription) {
    LinkFixture f;
    f.PlugAndCheckOut();
    f.receiver.Faults().refuseWrite = true;
    const DownloadResult result = f.Download(false);
    ASSERT_TRUE(result.failed);
    EXPECT_EQ(result.failed->failure.systemText, "the simulated receiver refused the report");
    // The description joins the step, the command code as letter and hex, the kind of error and,
    // when there is one, the system's text.
    EXPECT_EQ(Describe(*result.failed),
              "button 0 ('S' 53): write refused: the simulated receiver refused the report");
}

TEST(DownloadResultTest, DroppedDeferredCommandIsTheFailureOfTheLastDownload) {
    LinkFixture f;
    f.PlugAndCheckOut();
    f.Draft().reportRate = 1;
    const DownloadResult result = f.Download(true);
    // The download counts as successful although the 125 Hz command is still waiting; the flag
    // below tells the two situations apart.
    EXPECT_TRUE(result.Succeeded());
    EXPECT_TRUE(result.deferredModePending);
    f.receiver.Unplug();
    // The result above is a copy and stays as it was. The removal is recorded in the downloader's
    // own result, so that one is read here.
    const DownloadResult& last = f.link->Downloader().LastResult();
    ASSERT_TRUE(last.failed);
    EXPECT_EQ(last.failed->step, DownloadStep::DeferredMode);
    EXPECT_EQ(last.failed->failure.error, CommandError::ReceiverRemoved);
    EXPECT_FALSE(last.deferredModePending);
    EXPECT_EQ(Describe(*last.failed), "deferred 125 Hz mode ('1' 31): receiver removed");
}

TEST(DownloadResultTest, ProfilesThatCannotBeSavedAreReportedAndTheMouseStillGetsThem) {
    LinkFixture f;
    f.PlugAndCheckOut();
    // A file where the config folder should be.
    std::ofstream(f.files.ConfigFolder()) << "x";
    f.receiver.ClearTrace();
    const DownloadResult result = f.Download(true);
    EXPECT_FALSE(result.profilesSaved);
    EXPECT_FALSE(result.saveError.empty());
    EXPECT_TRUE(result.Succeeded());
    // A failed save does not keep the commands from going out: the full default sequence is
    // expected.
    EXPECT_EQ(OutLines(f.receiver.Trace()), kDefaultProfileReports);
}

}  // namespace
}  // namespace vornex::test
