/*
 * Turns requests from the session bus into calls on the shell, the core and the game profiles. The
 * callbacks are complete before the bus object takes them and registers the name.
 */
#include "app/shell/BusWiring.h"

#include "app/shell/GameWiring.h"
#include "app/shell/Shell.h"
#include "bus/UtilityBus.h"
#include "core/AppCore.h"
#include "ui/window/MainWindow.h"

namespace vornex {

std::unique_ptr<UtilityBus> OfferOnBus(Shell& shell, GameWiring& games, const QString& name) {
    if (name.isEmpty()) return nullptr;
    AppCore& core = shell.Core();
    BusActions actions;
    actions.showWindow = [&shell] { shell.ShowConfigWindow(true, false); };
    actions.selectProfile = [&shell, &core](int index) {
        // The window is looked up at each call; without one the selection goes straight to the
        // profile model.
        if (MainWindow* window = shell.Window()) {
            window->SelectProfile(index);
        } else {
            core.Profiles().Select(index);
        }
    };
    actions.reload = [&shell, &core] {
        const Status loaded = core.LoadProfiles();
        // The window follows the selection even after a failed load; an empty string tells the
        // caller of success.
        if (MainWindow* window = shell.Window())
            window->SelectProfile(core.Profiles().SelectedIndex());
        return loaded ? QString() : QString::fromStdString(loaded.Reason());
    };
    actions.gameProfiles = [&games] { return games.Enabled(); };
    actions.setGameProfiles = [&games](bool on) { games.SetEnabled(on); };
    auto bus = std::make_unique<UtilityBus>(core, std::move(actions));
    bus->Register(QDBusConnection::sessionBus(), name);
    return bus;
}

}  // namespace vornex
