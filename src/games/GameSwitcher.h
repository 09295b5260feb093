#pragma once

#include <functional>
#include <optional>
#include <string>

#include "games/GameMatch.h"
#include "games/ProcessTable.h"
#include "games/SettleTimer.h"

namespace vornex {

// What the switching policy reads of the program and asks of it.
struct GameSwitchPorts {
    // Whether a download may start now (the mouse is there, none is running).
    std::function<bool()> canDownload;
    // The profile the user chose (CurrentProfile).
    std::function<int()> userProfile;
    // The profiles' game programs.
    std::function<GamePaths()> games;
    // Asks for stored profile `index` to be written into the mouse as Apply
    // does, leaving the user's choice and the shown page alone; DownloadEnded
    // follows when it ended.
    std::function<void(int index)> download;
};

// When game profiles are on: the front window must stay for kSettleMs before
// its game's profile (or the user's, for any other window) is wished; a wish
// is downloaded unless the mouse holds that profile already, and one made
// while a download runs waits for its end, the last one replacing the rest.
class GameSwitcher {
  public:
    static constexpr int kSettleMs = 500;

    GameSwitcher(GameSwitchPorts ports, const ProcessTable& processes, SettleTimer& timer);

    // Off cancels a waiting wish and writes the user's profile back when a
    // game's is in the mouse; on looks at the front window again.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool Enabled() const { return enabled_; }
    // The front window now belongs to `pid`; 0 for none or one that cannot be a game.
    void FrontWindowChanged(ProcessId pid);
    // A download ended (any, the user's too): `index` is what it wrote, or
    // -1 when it failed and the mouse holds nobody knows what. A waiting wish goes now.
    void DownloadEnded(int index);
    // Downloads a waiting wish if the mouse can take it now.
    void TryPendingWish();

    // The profile the mouse holds, -1 while unknown.
    [[nodiscard]] int HeldProfile() const { return held_; }
    // The game file name the held profile was chosen for; empty when it is the user's.
    [[nodiscard]] const std::string& HeldForGame() const { return heldForGame_; }

    // Called after the held profile or its reason changed.
    std::function<void()> changed;

  private:
    // A wish for whichever profile the user has chosen when it is taken.
    static constexpr int kUsersProfile = -1;

    struct Wish {
        int profile;
        std::string game;
    };

    void Settled();
    void Download(const Wish& wish);

    GameSwitchPorts ports_;
    const ProcessTable& processes_;
    SettleTimer& timer_;
    bool enabled_ = false;
    bool downloading_ = false;
    ProcessId front_ = 0;
    std::optional<Wish> pending_;
    // The wish of the download asked for last.
    Wish requested_{-1, {}};
    int held_ = -1;
    std::string heldForGame_;
};

}  // namespace vornex
