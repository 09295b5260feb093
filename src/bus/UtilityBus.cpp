/*
 * Offers the utility on D-Bus and keeps listeners informed of its state. UtilityObject receives
 * the calls: it checks whether the mouse can take a command, then hands the work to the program's
 * callbacks or to the core. UtilityBus owns that object, registers it, and on each followed core
 * signal compares a new snapshot with the last announced one and sends the difference. Nothing is
 * announced until Register has succeeded.
 */
#include "bus/UtilityBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QtGlobal>

#include "bus/BusNames.h"
#include "bus/BusState.h"
#include "bus/PropertyAccess.h"
#include "core/AppCore.h"

namespace vornex {
namespace {

// Turns a finished download into the reply for the call that asked for it. A failed download is
// reported first; if the mouse took the profile but the files could not be written, the caller
// still gets an error, with its own name, although the mouse has changed.
QDBusMessage DownloadAnswer(const QDBusMessage& call, const DownloadResult& result) {
    if (result.failed) {
        return call.createErrorReply(QString::fromLatin1(bus::kErrorDownloadFailed),
                                     QString::fromStdString(Describe(*result.failed)));
    }
    if (!result.profilesSaved) {
        return call.createErrorReply(
            QString::fromLatin1(bus::kErrorFilesNotWritten),
            QStringLiteral("the mouse took the profile, but the profile files were not "
                           "written: %1")
                .arg(QString::fromStdString(result.saveError)));
    }
    return call.createReply();
}

}  // namespace

UtilityObject::UtilityObject(AppCore& core, BusActions actions)
    : core_(core), actions_(std::move(actions)) {
    // Owned by the object; answers the properties interface for it.
    properties_ = new PropertyAccess(this, QString::fromLatin1(bus::kInterface));
}

QVariant UtilityObject::State(const char* name) const {
    // Each getter builds a whole snapshot and takes one entry, so a property read and an
    // announcement draw on the same source. A misspelt name would give an invalid QVariant, which
    // the getters turn into false, 0 or an empty value.
    return ReadBusState(core_).value(QString::fromLatin1(name));
}

bool UtilityObject::GameProfiles() const {
    // Without the callback the property reads as false, and a write to it does nothing.
    return actions_.gameProfiles && actions_.gameProfiles();
}

void UtilityObject::SetGameProfiles(bool on) {
    if (actions_.setGameProfiles) actions_.setGameProfiles(on);
}

bool UtilityObject::Connected() const {
    return State("Connected").toBool();
}
int UtilityObject::ActiveProfile() const {
    return State("ActiveProfile").toInt();
}
QStringList UtilityObject::ProfileNames() const {
    return State("ProfileNames").toStringList();
}
int UtilityObject::BatteryPercent() const {
    return State("BatteryPercent").toInt();
}
int UtilityObject::DpiLevel() const {
    return State("DpiLevel").toInt();
}
QString UtilityObject::FirmwareVersion() const {
    return State("FirmwareVersion").toString();
}

// Works only inside a call from the bus, since the error goes to the current caller. On true the
// error has already been sent, and the slot must return without doing anything more. Busy is
// tested first, so it is the answer when both conditions hold.
bool UtilityObject::RefusedNow() {
    if (core_.Busy()) {
        sendErrorReply(
            QString::fromLatin1(bus::kErrorBusy),
            QStringLiteral("a download into the mouse is running; try again when it ends"));
        return true;
    }
    if (!core_.Connected()) {
        sendErrorReply(QString::fromLatin1(bus::kErrorNotConnected),
                       QStringLiteral("no mouse receiver is connected"));
        return true;
    }
    return false;
}

void UtilityObject::ShowWindow() {
    if (RefusedNow()) return;
    if (actions_.showWindow) actions_.showWindow();
}

void UtilityObject::SelectProfile(uint index) {
    // Tested before RefusedNow, so a wrong index is reported as such even while a download runs.
    // It also keeps the cast to int below within range.
    if (index >= static_cast<uint>(ProfileModel::kProfileCount)) {
        sendErrorReply(QString::fromLatin1(bus::kErrorInvalidProfile),
                       QStringLiteral("profile %1 does not exist; profiles are 0 to %2")
                           .arg(index)
                           .arg(ProfileModel::kProfileCount - 1));
        return;
    }
    if (RefusedNow()) return;
    const int profile = static_cast<int>(index);
    // The selection moves before the download starts and is not moved back here if the download
    // fails.
    if (actions_.selectProfile) {
        actions_.selectProfile(profile);
    } else {
        core_.Profiles().Select(profile);
    }
    // The answer goes when the download has ended; the profile becomes the
    // active one only if the mouse took it.
    setDelayedReply(true);
    core_.Downloads().Request(
        {profile, Activation::OnSuccess},
        [call = message(), bus = connection()](const DownloadResult& result) mutable {
            bus.send(DownloadAnswer(call, result));
        });
}

void UtilityObject::Reload() {
    if (RefusedNow()) return;
    QString failure;
    // A reload callback replaces the core's own loading rather than adding to it. Either way an
    // empty text means success, and the normal empty reply follows.
    if (actions_.reload) {
        failure = actions_.reload();
    } else if (const Status loaded = core_.LoadProfiles(); !loaded) {
        failure = QString::fromStdString(loaded.Reason());
    }
    if (!failure.isEmpty()) {
        sendErrorReply(QDBusError::Failed, failure);
    }
}

UtilityBus::UtilityBus(AppCore& core, BusActions actions)
    : core_(core), object_(core, std::move(actions)), connection_(QString()) {}

// GameProfiles comes from the program's callbacks and not from the core, so it is added here.
// Without it StateChanged would find no difference to announce when that setting changes.
QVariantMap UtilityBus::State() {
    QVariantMap state = ReadBusState(core_);
    state.insert(QStringLiteral("GameProfiles"), object_.GameProfiles());
    return state;
}

UtilityBus::~UtilityBus() {
    // A failed Register leaves neither object nor name behind, so there is nothing to take back.
    if (!registered_) return;
    connection_.unregisterObject(QString::fromLatin1(bus::kObjectPath));
    connection_.unregisterService(serviceName_);
}

bool UtilityBus::Register(const QDBusConnection& connection, const QString& serviceName) {
    if (!connection.isConnected()) {
        qWarning("no session bus, the utility is not offered on it: %s",
                 qPrintable(connection.lastError().message()));
        return false;
    }
    connection_ = connection;
    // Bound before the object becomes reachable, so that even the first properties call can be
    // refused with an error.
    object_.Properties().Bind(connection_);
    if (!connection_.registerObject(QString::fromLatin1(bus::kObjectPath), &object_,
                                    QDBusConnection::ExportScriptableSlots |
                                        QDBusConnection::ExportAllProperties |
                                        QDBusConnection::ExportAdaptors)) {
        qWarning("the bus object %s could not be registered: %s", bus::kObjectPath,
                 qPrintable(connection_.lastError().message()));
        return false;
    }
    // The name is taken after the object is registered, so a program that sees the name appear
    // also finds the object.
    if (!connection_.registerService(serviceName)) {
        qWarning("the bus name %s could not be taken: %s", qPrintable(serviceName),
                 qPrintable(connection_.lastError().message()));
        // registered_ is still false here, so the destructor would not remove the object.
        connection_.unregisterObject(QString::fromLatin1(bus::kObjectPath));
        return false;
    }
    serviceName_ = serviceName;
    registered_ = true;
    // This is the baseline for later comparisons; with an empty map the first announcement would
    // list every property as changed.
    announced_ = State();
    FollowCore();
    return true;
}

void UtilityBus::FollowCore() {
    // All the signals share one handler, which works out for itself what changed. With follower_
    // as the context, the connections end when it is destroyed, and as the last member it goes
    // before the state the handler uses.
    const auto announce = [this] { AnnounceChanges(); };
    QObject::connect(&core_, &AppCore::connectionChanged, &follower_, announce);
    QObject::connect(&core_, &AppCore::batteryLevelChanged, &follower_, announce);
    // A download changes which profile's DPI level the mouse holds.
    QObject::connect(&core_, &AppCore::downloadFinished, &follower_, announce);
    ProfileModel* profiles = &core_.Profiles();
    QObject::connect(profiles, &ProfileModel::activeChanged, &follower_, announce);
    QObject::connect(profiles, &ProfileModel::profileChanged, &follower_, announce);
    QObject::connect(profiles, &ProfileModel::dpiLevelChanged, &follower_, announce);
}

void UtilityBus::AnnounceChanges() {
    if (!registered_) return;
    QVariantMap now = State();
    const QVariantMap changed = ChangedEntries(announced_, now);
    // Stored after the comparison, so each change goes out once; a signal that altered no property
    // ends at the next line.
    announced_ = std::move(now);
    if (changed.isEmpty()) return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(bus::kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The last argument lists properties changed without a value being sent; it is empty because
    // `changed` carries the new values.
    signal << QString::fromLatin1(bus::kInterface) << changed << QStringList();
    connection_.send(signal);
}

}  // namespace vornex
