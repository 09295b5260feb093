#pragma once

#include <array>

#include "profiles/ProfileRecord.h"

namespace vornex {

// What a DPI-level report from the mouse changed.
struct ReportedDpiEffect {
    // The level differs from the one remembered and is remembered now.
    bool remembered = false;
    // The active record took it as its level in use.
    bool activeRecordChanged = false;
};

// The five profile records and the indices the program works with. It tells
// nobody of a change: the profile model of the application core does.
class ProfileStore {
  public:
    static constexpr int kProfileCount = 5;

    // Five default records; selected and active 0; no current DPI level (-1).
    ProfileStore();

    // `index` 0..4; anything else is the caller's bug and ends the program.
    [[nodiscard]] ProfileRecord& Record(int index);
    [[nodiscard]] const ProfileRecord& Record(int index) const;
    [[nodiscard]] ProfileRecord& Selected() { return Record(selected_); }
    [[nodiscard]] const ProfileRecord& Selected() const { return Record(selected_); }
    [[nodiscard]] ProfileRecord& Active() { return Record(active_); }
    [[nodiscard]] const ProfileRecord& Active() const { return Record(active_); }

    [[nodiscard]] int SelectedIndex() const { return selected_; }
    [[nodiscard]] int ActiveIndex() const { return active_; }
    [[nodiscard]] int CurrentDpiLevel() const { return currentDpiLevel_; }
    [[nodiscard]] bool Busy() const { return busy_; }

    // Defaults for `index`, or for all five with -1; other values do nothing.
    void ResetToDefaults(int index);
    // Indices outside 0..4 are ignored. Nothing reaches the mouse.
    void Select(int index);
    // The active index read from the settings at start-up; outside 0..4 is ignored.
    void SetActiveIndex(int index);
    // The selected profile becomes the active one.
    void MakeActive() { active_ = selected_; }
    // The level last saved in the settings, -1 when none; no write-back.
    void SetCurrentDpiLevel(int level) { currentDpiLevel_ = level; }

    // A DPI-level report from the mouse: a level of 0..5 other than the one
    // remembered is remembered, and taken into record `into` (the active one
    // when outside 0..4) unless the store is busy.
    ReportedDpiEffect ApplyReportedDpiLevel(int level, int into = -1);
    // Whether a button of the selected profile other than `button` is a left click.
    [[nodiscard]] bool AnotherLeftClick(int button) const;

  private:
    friend class ProfileBusyGuard;

    std::array<ProfileRecord, kProfileCount> records_;
    int selected_ = 0;
    int active_ = 0;
    int currentDpiLevel_ = -1;
    bool busy_ = false;
};

// Whether a button of `record` other than `button` is a left click.
[[nodiscard]] bool AnotherLeftClick(const ProfileRecord& record, int button);

// Marks the store busy for a reset, load, save or download, and puts the old
// state back at the end, so nested operations keep it set.
class ProfileBusyGuard {
  public:
    explicit ProfileBusyGuard(ProfileStore& store) : store_(store), previous_(store.busy_) {
        store_.busy_ = true;
    }
    ~ProfileBusyGuard() { store_.busy_ = previous_; }
    ProfileBusyGuard(const ProfileBusyGuard&) = delete;
    ProfileBusyGuard& operator=(const ProfileBusyGuard&) = delete;

  private:
    ProfileStore& store_;
    bool previous_;
};

}  // namespace vornex
