#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "games/ProcessTable.h"
#include "games/SettleTimer.h"

namespace vornex {

class AppCore;
class FrontWindowSource;
class GameProfiles;
class TrayIndicator;

// Game profiles in the shell: the front-window source, the process table and
// the settle timer they run on, the tray's item, and config.ini's key.
class GameWiring : public QObject {
    Q_OBJECT
  public:
    // `failure` tells the user the setting could not be saved, and why.
    GameWiring(AppCore& core, TrayIndicator& tray, std::function<void(const QString&)> failure);
    ~GameWiring() override;
    GameWiring(const GameWiring&) = delete;
    GameWiring& operator=(const GameWiring&) = delete;

    [[nodiscard]] bool Enabled() const;
    // The tray item and config.ini's key follow; refused (the item goes back)
    // where the front window cannot be learnt.
    void SetEnabled(bool on);

  signals:
    // On or off, or the profile the mouse holds for a game, changed.
    void changed();

  private:
    void ShowState();

    AppCore& core_;
    TrayIndicator& tray_;
    std::function<void(const QString&)> failure_;
    std::unique_ptr<FrontWindowSource> frontWindow_;
    SystemProcessTable processes_;
    QtSettleTimer settleTimer_;
    std::unique_ptr<GameProfiles> games_;
};

}  // namespace vornex
