/*
 * Keeps the game profiles' switch, the tray item and the saved setting in step. Tray clicks and
 * outside callers go through SetEnabled, while the profiles' own signals lead to ShowState, which
 * refreshes the tray and emits changed.
 */
#include "app/shell/GameWiring.h"

#include <QDebug>

#include "app/shell/TrayIndicator.h"
#include "core/AppCore.h"
#include "games/FrontWindowSource.h"
#include "games/GameProfiles.h"

namespace vornex {

GameWiring::GameWiring(AppCore& core, TrayIndicator& tray,
                       std::function<void(const QString&)> failure)
    : core_(core), tray_(tray), failure_(std::move(failure)), frontWindow_(SystemFrontWindow()) {
    // Declared last in the class, games_ is destroyed before the source, process table and timer
    // it is given.
    games_ = std::make_unique<GameProfiles>(core_, *frontWindow_, processes_, settleTimer_);
    tray_.SetGameProfilesAvailable(games_->Available(), games_->UnavailableReason());
    if (!games_->Available()) {
        qInfo().noquote() << "Game profiles are not available:" << games_->UnavailableReason();
    }
    connect(&tray_, &TrayIndicator::gameProfilesToggled, this, [this](bool on) { SetEnabled(on); });
    connect(games_.get(), &GameProfiles::heldChanged, this, [this] { ShowState(); });
    connect(games_.get(), &GameProfiles::enabledChanged, this, [this] { ShowState(); });
    // Set on games_ directly, so start-up does not write the setting back to where it was just
    // read.
    games_->SetEnabled(core_.Config().gameProfiles);
    ShowState();
}

GameWiring::~GameWiring() = default;

bool GameWiring::Enabled() const {
    return games_->Enabled();
}

void GameWiring::SetEnabled(bool on) {
    games_->SetEnabled(on);
    // Asked again because the request can be refused; the saved key then stays as it was.
    if (games_->Enabled() != on) {
        ShowState();  // refused: the tray item goes back
        return;
    }
    // A failed write is only reported: the switch keeps its new state for this run.
    if (const Status written = core_.Settings().WriteGameProfiles(on); !written) {
        failure_(QString::fromStdString(written.Reason()));
    }
}

void GameWiring::ShowState() {
    const bool on = games_->Enabled();
    tray_.GameProfilesAction().setChecked(on);
    tray_.SetHeldProfile(on ? games_->HeldDescription() : QString());
    emit changed();
}

}  // namespace vornex
