// Game profiles on the simulated receiver: a game switch writes what Apply
// writes for that profile, byte for byte, and leaves the user's choice and
// the shown page alone; a wish made during a download follows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <functional>
#include <string>
#include <vector>

#include "FakeProcessTable.h"
#include "core/SimulatedSetup.h"
#include "games/GameProfiles.h"
#include "support/CoreDownload.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using test::FakeProcessTable;
using test::TempFolder;

constexpr ProcessId kRacer = 21;
constexpr ProcessId kShooter = 22;
constexpr ProcessId kEditor = 23;

class HandFrontWindow final : public FrontWindowSource {
  public:
    bool Available() const override { return true; }
    QString UnavailableReason() const override { return {}; }
    ProcessId FrontProcess() const override { return front_; }
    void Show(ProcessId pid) {
        // Stored before the signal goes out, so a receiver that asks for the front process from
        // its slot gets the new one.
        front_ = pid;
        emit frontChanged(pid);
    }

  private:
    ProcessId front_ = 0;
};

// Holds the waiting callback and ignores the delay, so time passes only when a test calls Fire. A
// second Start replaces the callback that was waiting, as restarting a timer would.
class HandTimer final : public SettleTimer {
  public:
    void Start(int, std::function<void()> elapsed) override { elapsed_ = std::move(elapsed); }
    void Stop() override { elapsed_ = nullptr; }
    void Fire() {
        ASSERT_TRUE(elapsed_) << "nothing waited to settle";
        // Taken out and cleared before the call, because the callback may start the timer again.
        // Clearing afterwards would throw that new wait away.
        const std::function<void()> elapsed = std::move(elapsed_);
        elapsed_ = nullptr;
        elapsed();
    }

  private:
    std::function<void()> elapsed_;
};

// A core with the user's profile 1 in the mouse; profile 2 is Racer.exe's
// and profile 4 the shooter's, each set apart from the others.
struct Program {
    // Builds the state the tests start from: stored profiles edited, profile 1 selected, the
    // receiver plugged in and the arrival download over. Indexes count from 0, so index 1 appears
    // as "Profile 2" in descriptions.
    Program()
        : configWritten((folder.Write("config.ini", "[Setting]\nCurrentProfile=1\n"), true)),
          setup(folder.path(), [this](const std::string& line) { Traced(line); }) {
        AppCore& core = setup.Core();
        EXPECT_TRUE(core.LoadProfiles().Ok());
        Edit(2, [](ProfileRecord& r) {
            SetGamePath(r, u"C:\\Games\\Racer.exe");
            r.dpiLevel = 4;
            r.reportRate = 8;
        });
        Edit(4, [](ProfileRecord& r) {
            SetGamePath(r, u"/opt/shooter/shooter");
            r.lightLevel = 1;
        });
        // Edit leaves the profile it changed selected, so the user's choice has to be put back
        // before the mouse arrives.
        core.Profiles().Select(1);
        processes.Add(kRacer, {"/usr/bin/wine64-preloader", {"Z:\\home\\u\\Games\\Racer.exe"}});
        processes.Add(kShooter, {"/opt/shooter/shooter", {"shooter"}});
        processes.Add(kEditor, {"/usr/bin/editor", {"editor"}});
        QObject::connect(
            &core, &AppCore::downloadFinished, &core,
            [this](const DownloadResult& result) { written.push_back(result.profile); });
        bool arrived = false;
        const QMetaObject::Connection arrival = QObject::connect(
            &core, &AppCore::receiverConnected, &core, [&arrived] { arrived = true; });
        core.StartDeviceLink();
        setup.Receiver().Plug();
        EXPECT_TRUE(core.Connected());
        // The link already counts as connected before this signal has been seen, so Connected
        // alone does not show that the arrival was handled.
        EXPECT_TRUE(test::LoopUntil([&arrived] { return arrived; }));
        // The slot refers to a local variable and must be gone before the constructor returns.
        QObject::disconnect(arrival);
        Settle();
        // Drops the arrival download, so the tests see just the profiles written after it.
        written.clear();
    }

    // A hand-made change of stored profile `index`, committed through the model.
    void Edit(int index, const std::function<void(ProfileRecord&)>& change) {
        ProfileModel& profiles = setup.Core().Profiles();
        profiles.Select(index);
        test::ProfileDraft draft(profiles);
        change(draft.Selected());
        draft.Commit();
    }

    void Traced(const std::string& line) {
        trace.push_back(line);
        if (duringDownload && line.starts_with("out")) {
            // Emptied before the call because the action may cause further output lines, which
            // come back into this function. It therefore runs once, at the first outgoing report.
            const std::function<void()> act = std::move(duringDownload);
            duringDownload = nullptr;
            act();
        }
    }
    // The trace from `from` on.
    [[nodiscard]] std::vector<std::string> TraceSince(std::size_t from) const {
        return {trace.begin() + static_cast<std::ptrdiff_t>(from), trace.end()};
    }
    // Until every download asked for, and a switch wished meanwhile, has ended.
    void Settle() {
        AppCore& core = setup.Core();
        const auto idle = [&core] {
            return !core.Busy() && core.Downloads().Waiting() == 0 &&
                   core.Link().Downloader().Idle();
        };
        // A finished download can start a switch through the event loop, so being idle once is not
        // enough. Each pass lets pending events run and then waits again for what they started.
        for (int pass = 0; pass < 3; ++pass) {
            test::LoopUntil(idle);
            QCoreApplication::processEvents();
        }
    }

    // The user's Apply of profile `index`.
    void Apply(int index) {
        setup.Core().Profiles().Select(index);
        setup.Core().ApplyEdits();
        Settle();
    }

    TempFolder folder;
    // The comma expression in the constructor writes config.ini here, after the folder exists and
    // before setup is built. The order of these members matters.
    bool configWritten;
    // Declared before setup, as is duringDownload, because setup's trace callback uses both. They
    // are built before it and destroyed after it.
    std::vector<std::string> trace;
    std::function<void()> duringDownload;
    SimulatedSetup setup;
    FakeProcessTable processes;
    HandFrontWindow front;
    HandTimer timer;
    // The profile each download wrote.
    std::vector<int> written;
};

// The base is complete before the switching exists, so the mouse already holds profile 1 when it
// is turned on.
struct WithGameProfiles : Program {
    WithGameProfiles() : games(setup.Core(), front, processes, timer) { games.SetEnabled(true); }

    void Bring(ProcessId pid) {
        front.Show(pid);
        timer.Fire();
        Settle();
    }

    GameProfiles games;
};

TEST(GameProfiles, ASwitchWritesWhatApplyWritesAndLeavesTheUsersChoice) {
    WithGameProfiles program;
    ProfileModel& profiles = program.setup.Core().Profiles();
    QSignalSpy selected(&profiles, &ProfileModel::selectedChanged);
    QSignalSpy active(&profiles, &ProfileModel::activeChanged);

    std::size_t from = program.trace.size();
    program.Bring(kRacer);
    const std::vector<std::string> toGame = program.TraceSince(from);
    EXPECT_EQ(program.games.HeldDescription(), "Profile 3 (Racer.exe)");
    from = program.trace.size();
    program.Bring(kEditor);
    const std::vector<std::string> back = program.TraceSince(from);
    EXPECT_EQ(program.games.HeldDescription(), "Profile 2");

    EXPECT_EQ(program.written, (std::vector<int>{2, 1}));
    EXPECT_EQ(profiles.SelectedIndex(), 1);
    EXPECT_EQ(profiles.ActiveIndex(), 1);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(active.count(), 0);
    // Reads the file again, because a switch must not save the game's profile as the user's choice
    // on disk either.
    const Result<ConfigSettings> config =
        program.setup.Core().Settings().ReadConfigOrWriteDefaults();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->currentProfile, 1);

    // The same profiles applied by the user from the same start.
    Program user;
    from = user.trace.size();
    user.Apply(2);
    EXPECT_EQ(toGame, user.TraceSince(from));
    from = user.trace.size();
    user.Apply(1);
    EXPECT_EQ(back, user.TraceSince(from));
    // Two empty traces would also be equal, and so would two profiles that write the same bytes.
    // These checks make the comparison mean something.
    EXPECT_FALSE(toGame.empty());
    EXPECT_NE(toGame, back);
}

TEST(GameProfiles, AWishDuringADownloadFollowsItAndOnlyTheLastCounts) {
    WithGameProfiles program;
    // Runs inside the first outgoing report of Apply, while that download is under way. Both
    // windows settle during it, but profile 2, wished first, must not be written.
    program.duringDownload = [&program] {
        program.front.Show(kRacer);
        program.timer.Fire();
        program.front.Show(kShooter);
        program.timer.Fire();
        EXPECT_TRUE(program.written.empty()) << "a switch inside a download";
    };
    program.Apply(3);
    EXPECT_EQ(program.written, (std::vector<int>{3, 4}));
    EXPECT_EQ(program.games.HeldDescription(), "Profile 5 (shooter)");

    // The game goes: the user's new choice comes back.
    program.Bring(kEditor);
    // The way back leads to 3 and not to 1, since the Apply made 3 the user's profile.
    EXPECT_EQ(program.written, (std::vector<int>{3, 4, 3}));
}

TEST(GameProfiles, TurningOffWritesTheUsersProfileBack) {
    WithGameProfiles program;
    QSignalSpy turned(&program.games, &GameProfiles::enabledChanged);
    program.Bring(kShooter);
    program.games.SetEnabled(false);
    // The timer is not fired here: with switching off no wait may be running, and Fire would fail
    // the test.
    program.front.Show(kRacer);
    program.Settle();
    EXPECT_EQ(program.written, (std::vector<int>{4, 1}));
    // The spy was connected after the constructor had turned switching on, so it counts just the
    // turning off.
    EXPECT_EQ(turned.count(), 1);
    EXPECT_FALSE(program.games.Enabled());
}

}  // namespace
}  // namespace vornex
