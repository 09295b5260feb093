#include "profiles/ProfileStore.h"

#include <stdexcept>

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
    if (!IsProfileIndex(index)) throw std::out_of_range("profile index");
    return records_[static_cast<std::size_t>(index)];
}

const ProfileRecord& ProfileStore::Record(int index) const {
    if (!IsProfileIndex(index)) throw std::out_of_range("profile index");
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

void ProfileStore::MakeActive() {
    active_ = selected_;
    if (onActiveProfileChanged) onActiveProfileChanged(active_);
}

void ProfileStore::ApplyReportedDpiLevel(int level) {
    if (level < 0 || level >= ProfileRecord::kLevelCount || level == currentDpiLevel_) return;
    currentDpiLevel_ = level;
    if (onCurrentDpiLevelChanged) onCurrentDpiLevelChanged(level);
    if (busy_) return;
    ProfileRecord& active = Active();
    if (active.dpiLevel == level) return;
    active.dpiLevel = static_cast<std::uint8_t>(level);
    if (active_ == selected_ && onSelectedDpiLevelChanged) onSelectedDpiLevelChanged();
}

bool ProfileStore::AnotherLeftClick(int button) const {
    const ProfileRecord& record = Selected();
    for (int m = 0; m < ProfileRecord::kButtonCount; ++m) {
        if (m != button &&
            record.buttons[static_cast<std::size_t>(m)].action.actionCode == kActionLeftClick) {
            return true;
        }
    }
    return false;
}

}  // namespace vornex
