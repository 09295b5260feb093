#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "games/FrontWindowSource.h"
#include "games/GameSwitcher.h"

namespace vornex {

class AppCore;

// Game profiles in the running program: follows the front window, the
// core's downloads and profiles, and writes a game's profile into the mouse
// through the core's download, as Apply does. The user's profile and the
// shown page stay as they are.
class GameProfiles : public QObject {
    Q_OBJECT
  public:
    GameProfiles(AppCore& core, FrontWindowSource& source, const ProcessTable& processes,
                 SettleTimer& timer);

    [[nodiscard]] bool Available() const { return source_.Available(); }
    [[nodiscard]] QString UnavailableReason() const { return source_.UnavailableReason(); }
    [[nodiscard]] bool Enabled() const { return switcher_.Enabled(); }
    // Ignored while no front-window source is available.
    void SetEnabled(bool enabled);
    // "Profile 3 (Racer.exe)": the profile the mouse holds (counted from 1)
    // and the game it was chosen for; empty while unknown.
    [[nodiscard]] QString HeldDescription() const;

  signals:
    void enabledChanged(bool enabled);
    // The held profile or its reason changed.
    void heldChanged();

  private:
    void FollowCore();
    void DownloadForGame(int index);

    AppCore& core_;
    FrontWindowSource& source_;
    GameSwitcher switcher_;
};

}  // namespace vornex
