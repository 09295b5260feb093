/*
 * Holds the profile records in memory and controls how they are reached by index. Selected and
 * active are separate indices, and both stay in 0..4 because the setters ignore other values, so
 * Selected() and Active() always pass the check in Record. A mouse report changes the remembered
 * DPI level first and a record second.
 */
#include "profiles/ProfileStore.h"

#include "platform/result/Contract.h"
#include "profiles/ActionTemplates.h"

namespace vornex {

namespace {

bool IsProfileIndex(int index) {
    return index >= 0 && index < ProfileStore::kProfileCount;
}

}  // namespace

ProfileStore::ProfileStore() {
    for (int i = 0; i < kProfileCount; ++i)
        records_[static_cast<std::size_t>(i)] = DefaultProfileRecord(i);
}

ProfileRecord& ProfileStore::Record(int index) {
    Require(IsProfileIndex(index), "profile index 0..4");
    return records_[static_cast<std::size_t>(index)];
}

const ProfileRecord& ProfileStore::Record(int index) const {
    Require(IsProfileIndex(index), "profile index 0..4");
    return records_[static_cast<std::size_t>(index)];
}

void ProfileStore::ResetToDefaults(int index) {
    if (index != -1 && !IsProfileIndex(index)) return;
    ProfileBusyGuard busy(*this);
    for (int i = 0; i < kProfileCount; ++i) {
        if (index == -1 || index == i)
            records_[static_cast<std::size_t>(i)] = DefaultProfileRecord(i);
    }
}

void ProfileStore::Select(int index) {
    if (IsProfileIndex(index)) selected_ = index;
}

void ProfileStore::SetActiveIndex(int index) {
    if (IsProfileIndex(index)) active_ = index;
}

ReportedDpiEffect ProfileStore::ApplyReportedDpiLevel(int level, int into) {
    ReportedDpiEffect effect;
    if (level < 0 || level >= ProfileRecord::kLevelCount || level == currentDpiLevel_)
        return effect;
    currentDpiLevel_ = level;
    effect.remembered = true;
    // An `into` outside 0..4, such as the default -1, means the active record; activeRecordChanged
    // below is set for whichever record was the target.
    ProfileRecord& target = IsProfileIndex(into) ? Record(into) : Active();
    // With a new level 3 reported during a load, remembered is true, activeRecordChanged stays
    // false and the record is not altered.
    if (busy_ || target.dpiLevel == level) return effect;
    target.dpiLevel = static_cast<std::uint8_t>(level);
    effect.activeRecordChanged = true;
    return effect;
}

bool ProfileStore::AnotherLeftClick(int button) const {
    // The qualifier is needed: without it the name would find this member, which takes only a
    // button.
    return vornex::AnotherLeftClick(Selected(), button);
}

bool AnotherLeftClick(const ProfileRecord& record, int button) {
    for (int m = 0; m < ProfileRecord::kButtonCount; ++m) {
        if (m != button &&
            record.buttons[static_cast<std::size_t>(m)].action.actionCode == kActionLeftClick) {
            return true;
        }
    }
    return false;
}

}  // namespace vornex
