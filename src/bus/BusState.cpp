/*
 * Takes a snapshot of the core as a map from property name to value, and compares two such
 * snapshots. The bus object reads single properties out of a fresh snapshot, while the announcer
 * keeps the last one to find what changed.
 */
#include "bus/BusState.h"

#include <QStringList>

#include "core/AppCore.h"

namespace vornex {
namespace {

QStringList ProfileNames(const ProfileModel& profiles) {
    QStringList names;
    for (int index = 0; index < ProfileModel::kProfileCount; ++index) {
        const std::u16string name = ProfileName(profiles.Record(index));
        names.append(QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())));
    }
    return names;
}

}  // namespace

QVariantMap ReadBusState(AppCore& core) {
    const ProfileModel& profiles = core.Profiles();
    const int active = profiles.ActiveIndex();
    // The keys must match the names of the bus object's properties, because its getters look
    // values up by them. The cast stores DpiLevel as an int, the type that property declares.
    return {
        {QStringLiteral("Connected"), core.Connected()},
        {QStringLiteral("ActiveProfile"), active},
        {QStringLiteral("ProfileNames"), ProfileNames(profiles)},
        {QStringLiteral("BatteryPercent"), core.BatteryPercent()},
        {QStringLiteral("DpiLevel"),
         static_cast<int>(profiles.Record(profiles.HeldIndex()).dpiLevel)},
        {QStringLiteral("FirmwareVersion"), QString::fromStdString(core.FirmwareVersion())},
    };
}

// Walks only `now`, so a key found only in `before` is not reported. If BatteryPercent goes from
// 40 to 39 and the rest stays, the result holds BatteryPercent 39 alone.
QVariantMap ChangedEntries(const QVariantMap& before, const QVariantMap& now) {
    QVariantMap changed;
    for (auto entry = now.cbegin(); entry != now.cend(); ++entry) {
        const auto old = before.constFind(entry.key());
        if (old == before.cend() || old.value() != entry.value()) {
            changed.insert(entry.key(), entry.value());
        }
    }
    return changed;
}

}  // namespace vornex
