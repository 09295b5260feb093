// The switching policy on made-up processes and a hand-fired settle timer:
// which profiles it downloads for a sequence of front windows, downloads and
// settings.
#include <gtest/gtest.h>

#include <vector>

#include "FakeProcessTable.h"
#include "games/GameSwitcher.h"

namespace vornex {
namespace {

using test::FakeProcessTable;

constexpr ProcessId kRacer = 11;    // profile 2's game under Wine
constexpr ProcessId kShooter = 12;  // profile 4's game
constexpr ProcessId kEditor = 13;   // no game
constexpr int kUserProfile = 1;

class HandTimer final : public SettleTimer {
  public:
    // Keeps the delay so a test can check it. A new Start replaces the waiting callback, which is
    // how a quick run through several windows leaves one wish.
    void Start(int milliseconds, std::function<void()> elapsed) override {
        startedFor = milliseconds;
        elapsed_ = std::move(elapsed);
    }
    void Stop() override { elapsed_ = nullptr; }
    // Runs a waiting timer; false when none was running.
    bool Fire() {
        if (!elapsed_) return false;
        // The callback may start a new wait, so the old one is removed before it runs. The
        // explicit clearing is needed because a moved-from function need not be empty.
        const std::function<void()> elapsed = std::move(elapsed_);
        elapsed_ = nullptr;
        elapsed();
        return true;
    }
    int startedFor = 0;

  private:
    std::function<void()> elapsed_;
};

enum class Event {
    Front,      // value: the front window's process
    Settle,     // the front window stayed long enough
    EndGame,    // value: that process ended
    OtherBusy,  // a download of the user's starts
    OtherDone,  // value: the user's download wrote that profile (and chose it)
    Unplug,
    Plug,  // the arrival download writes the user's profile
    On,
    Off,
};

// What value means depends on the event: a process, a profile or nothing.
struct Step {
    Event event;
    long value = 0;
};

// The steps, followed by the profile indexes downloaded in order, the profile held at the end and
// the game it is held for. The last is empty while the mouse holds the user's profile.
struct SwitchCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<int> downloads;
    int held;
    std::string heldFor;
};

// Drives the switcher through plain calls and records its downloads. The steps change the flags
// and the process table, and the switcher sees them through its ports.
struct Harness {
    // The ports are made before the members declared after switcher have their values. They
    // capture just the pointer to this harness, so they must not be called while the switcher is
    // being built.
    Harness() : switcher(Ports(), processes, timer) {
        processes.Add(kRacer, {"/usr/bin/wine64-preloader", {"Z:\\home\\u\\Games\\Racer.exe"}});
        processes.Add(kShooter, {"/opt/shooter/shooter", {"shooter"}});
        processes.Add(kEditor, {"/usr/bin/editor", {"editor"}});
        switcher.SetEnabled(true);
        // The mouse holds the user's profile since its arrival.
        switcher.DownloadEnded(kUserProfile);
    }

    GameSwitchPorts Ports() {
        GameSwitchPorts ports;
        ports.canDownload = [this] { return connected && !busy; };
        ports.userProfile = [this] { return user; };
        ports.games = [] {
            return GamePaths{"", "", "C:\\Games\\Racer.exe", "", "/opt/shooter/shooter"};
        };
        // The download ends at once and reports back from inside this call, so the switcher has to
        // cope with DownloadEnded before its own request has returned.
        ports.download = [this](int index) {
            // Catches a request made while the mouse was gone or busy, which the list of downloads
            // alone would not show.
            EXPECT_TRUE(connected && !busy) << "downloaded while it could not";
            downloads.push_back(index);
            switcher.DownloadEnded(index);
        };
        return ports;
    }

    void Run(const Step& step) {
        switch (step.event) {
            case Event::Front:
                switcher.FrontWindowChanged(step.value);
                break;
            case Event::Settle:
                // A settle step without a running wait is an error in the sequence or a wait that
                // was lost.
                EXPECT_TRUE(timer.Fire()) << "nothing waited to settle";
                break;
            case Event::EndGame:
                // The switcher is not told. It has to notice when the front window settles and the
                // process is looked up.
                processes.End(step.value);
                break;
            case Event::OtherBusy:
                busy = true;
                break;
            case Event::OtherDone:
                EndOtherDownload(static_cast<int>(step.value));
                break;
            case Event::Unplug:
                connected = false;
                // The -1 stands for no profile written, so what the mouse held before cannot be
                // relied on when it returns.
                switcher.DownloadEnded(-1);
                break;
            case Event::Plug:
                connected = true;
                // Arrival behaves like a download by the user that leaves the choice as it was,
                // and then lets a waiting wish through.
                EndOtherDownload(user);
                break;
            case Event::On:
                switcher.SetEnabled(true);
                break;
            case Event::Off:
                switcher.SetEnabled(false);
                break;
        }
    }

    // The order matters: the flags are updated first so that downloads are possible again, then
    // the switcher learns what the mouse holds, and only then is the waiting wish tried. Tried
    // earlier, it would meet a busy mouse or be compared with an outdated profile.
    void EndOtherDownload(int index) {
        busy = false;
        user = index;
        switcher.DownloadEnded(index);
        switcher.TryPendingWish();
    }

    // The process table and the timer come before the switcher, which is given both and is
    // destroyed before them.
    FakeProcessTable processes;
    HandTimer timer;
    GameSwitcher switcher;
    std::vector<int> downloads;
    bool connected = true;
    bool busy = false;
    int user = kUserProfile;
};

class GameSwitcherTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(GameSwitcherTest, DownloadsExactlyTheWishedProfiles) {
    // A new harness for each case, so no held profile or waiting wish carries over.
    Harness harness;
    for (const Step& step : GetParam().steps)
        harness.Run(step);
    EXPECT_EQ(harness.downloads, GetParam().downloads) << GetParam().what;
    EXPECT_EQ(harness.switcher.HeldProfile(), GetParam().held) << GetParam().what;
    EXPECT_EQ(harness.switcher.HeldForGame(), GetParam().heldFor) << GetParam().what;
}

using E = Event;

// In the sequence "never twice in a row" the racer writes 2, and its second visit writes nothing.
// Process 0 stands for no front program and brings back 1, and the editor then finds 1 already in
// the mouse, which leaves {2, 1}. When the user applies 3 during a game, 3 becomes the profile to
// return to, so the editor causes no download. A wish settled while the mouse is away or busy is
// kept, and a later one replaces it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, GameSwitcherTest,
    testing::Values(
        SwitchCase{"a game in front gets its profile",
                   {{E::Front, kRacer}, {E::Settle}},
                   {2},
                   2,
                   "Racer.exe"},
        SwitchCase{"another program in front gets the user's back",
                   {{E::Front, kRacer}, {E::Settle}, {E::Front, kEditor}, {E::Settle}},
                   {2, 1},
                   1,
                   ""},
        SwitchCase{"Alt-Tab through windows: only the one that stays counts",
                   {{E::Front, kRacer}, {E::Front, kShooter}, {E::Front, kEditor}, {E::Settle}},
                   {},
                   1,
                   ""},
        SwitchCase{"Alt-Tab ending on a game",
                   {{E::Front, kRacer}, {E::Front, kEditor}, {E::Front, kShooter}, {E::Settle}},
                   {4},
                   4,
                   "shooter"},
        SwitchCase{"never twice in a row for the same profile",
                   {{E::Front, kRacer},
                    {E::Settle},
                    {E::Front, kRacer},
                    {E::Settle},
                    {E::Front, 0},
                    {E::Settle},
                    {E::Front, kEditor},
                    {E::Settle}},
                   {2, 1},
                   1,
                   ""},
        SwitchCase{"one game after another",
                   {{E::Front, kRacer}, {E::Settle}, {E::Front, kShooter}, {E::Settle}},
                   {2, 4},
                   4,
                   "shooter"},
        SwitchCase{"a game that ended before it settled",
                   {{E::Front, kRacer}, {E::EndGame, kRacer}, {E::Settle}},
                   {},
                   1,
                   ""},
        SwitchCase{"a wish during a download waits; only the last counts",
                   {{E::OtherBusy},
                    {E::Front, kRacer},
                    {E::Settle},
                    {E::Front, kShooter},
                    {E::Settle},
                    {E::OtherDone, kUserProfile}},
                   {4},
                   4,
                   "shooter"},
        SwitchCase{"a wish during a download for what that download wrote is dropped",
                   {{E::OtherBusy}, {E::Front, kEditor}, {E::Settle}, {E::OtherDone, 3}},
                   {},
                   3,
                   ""},
        SwitchCase{"the user's Apply during a game counts as the user's profile",
                   {{E::Front, kRacer},
                    {E::Settle},
                    {E::OtherBusy},
                    {E::OtherDone, 3},
                    {E::Front, kEditor},
                    {E::Settle}},
                   {2},
                   3,
                   ""},
        SwitchCase{"turned off: front windows change nothing",
                   {{E::Off}, {E::Front, kRacer}, {E::Front, kShooter}},
                   {},
                   1,
                   ""},
        SwitchCase{"turning off writes the user's profile back",
                   {{E::Front, kRacer}, {E::Settle}, {E::Off}},
                   {2, 1},
                   1,
                   ""},
        SwitchCase{"turning off before a wish settled drops it",
                   {{E::Front, kRacer}, {E::Off}},
                   {},
                   1,
                   ""},
        SwitchCase{"turning on with a game in front",
                   {{E::Off}, {E::Front, kShooter}, {E::On}, {E::Settle}},
                   {4},
                   4,
                   "shooter"},
        SwitchCase{"without the mouse the wish waits for its arrival",
                   {{E::Unplug}, {E::Front, kRacer}, {E::Settle}, {E::Plug}},
                   {2},
                   2,
                   "Racer.exe"}));

TEST(GameSwitcher, WaitsHalfASecondForTheFrontWindowToStay) {
    Harness harness;
    harness.switcher.FrontWindowChanged(kRacer);
    // The harness timer does not run by itself, so the requested delay is checked directly. The
    // empty list below shows that a front window alone downloads nothing before it has settled.
    EXPECT_EQ(harness.timer.startedFor, 500);
    EXPECT_TRUE(harness.downloads.empty());
}

}  // namespace
}  // namespace vornex
