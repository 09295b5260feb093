#include "games/GameSwitcher.h"

#include <utility>

namespace vornex {

GameSwitcher::GameSwitcher(GameSwitchPorts ports, const ProcessTable& processes, SettleTimer& timer)
    : ports_(std::move(ports)), processes_(processes), timer_(timer) {}

void GameSwitcher::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    timer_.Stop();
    pending_.reset();
    if (enabled) {
        FrontWindowChanged(front_);
    } else if (!heldForGame_.empty()) {
        pending_ = Wish{kUsersProfile, {}};
        TryPendingWish();
    }
}

void GameSwitcher::FrontWindowChanged(ProcessId pid) {
    front_ = pid;
    if (!enabled_) return;
    timer_.Start(kSettleMs, [this] { Settled(); });
}

void GameSwitcher::Settled() {
    if (!enabled_) return;
    const GamePaths games = ports_.games();
    const int game = GameProfileOf(processes_, front_, games);
    if (game >= 0) {
        pending_ = Wish{game, GameFileName(games[static_cast<std::size_t>(game)])};
    } else {
        pending_ = Wish{kUsersProfile, {}};
    }
    TryPendingWish();
}

void GameSwitcher::TryPendingWish() {
    // A wish made inside our own download is taken when it returns.
    if (!pending_ || downloading_ || !ports_.canDownload()) return;
    Wish wish = std::move(*pending_);
    pending_.reset();
    // The user may have chosen another profile while the wish waited.
    if (wish.profile == kUsersProfile) wish.profile = ports_.userProfile();
    if (wish.profile == held_) {
        if (wish.game != heldForGame_) {
            heldForGame_ = wish.game;
            if (changed) changed();
        }
        return;
    }
    Download(wish);
}

// The download is only asked for: DownloadEnded says what became of it.
void GameSwitcher::Download(const Wish& wish) {
    downloading_ = true;
    requested_ = wish;
    ports_.download(wish.profile);
}

void GameSwitcher::DownloadEnded(int index) {
    held_ = index;
    heldForGame_.clear();
    // Nothing else starts while ours may: the first end after it is ours.
    if (std::exchange(downloading_, false) && index == requested_.profile)
        heldForGame_ = requested_.game;
    if (changed) changed();
}

}  // namespace vornex
