/*
 * Connects the switching policy to the running program. Front-window changes go into switcher_,
 * its download wishes go to the core's download queue through DownloadForGame, and the core's
 * signals report back how each download ended. The ports read the core at the moment they are
 * called, so nothing is cached here.
 */
#include "games/GameProfiles.h"

#include "core/AppCore.h"

namespace vornex {
namespace {

GamePaths ReadGamePaths(const ProfileModel& profiles) {
    GamePaths games;
    for (int index = 0; index < ProfileModel::kProfileCount; ++index) {
        const std::u16string path = GamePath(profiles.Record(index));
        games[static_cast<std::size_t>(index)] =
            QString::fromUtf16(path.data(), static_cast<qsizetype>(path.size())).toStdString();
    }
    return games;
}

// The lambdas keep a reference to the core, so it must outlive the switcher that holds these
// ports.
GameSwitchPorts CorePorts(AppCore& core, std::function<void(int)> download) {
    GameSwitchPorts ports;
    ports.canDownload = [&core] {
        return core.Connected() && !core.Busy() && core.Downloads().Waiting() == 0;
    };
    ports.userProfile = [&core] { return core.Profiles().ActiveIndex(); };
    ports.games = [&core] { return ReadGamePaths(core.Profiles()); };
    ports.download = std::move(download);
    return ports;
}

}  // namespace

GameProfiles::GameProfiles(AppCore& core, FrontWindowSource& source, const ProcessTable& processes,
                           SettleTimer& timer)
    : core_(core),
      source_(source),
      switcher_(CorePorts(core, [this](int index) { DownloadForGame(index); }), processes, timer) {
    switcher_.changed = [this] { emit heldChanged(); };
    // frontChanged reports only later changes, so the window already in front is handed over here.
    // The switcher starts disabled and merely remembers it.
    switcher_.FrontWindowChanged(source_.FrontProcess());
    connect(&source_, &FrontWindowSource::frontChanged, this,
            [this](ProcessId pid) { switcher_.FrontWindowChanged(pid); });
    FollowCore();
}

void GameProfiles::FollowCore() {
    // A failed download is passed on as -1, so the switcher forgets which profile the mouse holds.
    // This connection comes before the queued one below, which needs the ended download already
    // recorded.
    connect(&core_, &AppCore::downloadFinished, this, [this](const DownloadResult& result) {
        switcher_.DownloadEnded(result.failed ? -1 : result.profile);
    });
    // After the download's caller has its result: a wish made meanwhile goes now.
    connect(
        &core_, &AppCore::downloadFinished, this, [this] { switcher_.TryPendingWish(); },
        Qt::QueuedConnection);
    connect(&core_, &AppCore::connectionChanged, this, [this] {
        // With the connection lost the held profile is unknown; -1 also ends the wait for a
        // download of ours, which would otherwise hold back later wishes.
        if (!core_.Connected()) switcher_.DownloadEnded(-1);
    });
}

// Only switching on needs a source; switching off always goes through. enabledChanged is emitted
// for real changes only.
void GameProfiles::SetEnabled(bool enabled) {
    if (enabled && !Available()) return;
    if (enabled == switcher_.Enabled()) return;
    switcher_.SetEnabled(enabled);
    emit enabledChanged(enabled);
}

QString GameProfiles::HeldDescription() const {
    const int held = switcher_.HeldProfile();
    if (held < 0) return {};
    // Profiles are counted from 0 inside, so a held 0 without a game reads "Profile 1".
    QString text = QStringLiteral("Profile %1").arg(held + 1);
    if (!switcher_.HeldForGame().empty()) {
        text += QStringLiteral(" (%1)").arg(QString::fromStdString(switcher_.HeldForGame()));
    }
    return text;
}

// The stored profile goes in; the selection, the window's working copy and
// CurrentProfile stay as they are.
void GameProfiles::DownloadForGame(int index) {
    core_.Downloads().Request({index, Activation::Keep});
}

}  // namespace vornex
