#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "profiles/ProfileFiles.h"
#include "profiles/ProfileRecord.h"
#include "profiles/ProfileStore.h"

namespace vornex {

// The five stored profiles (what the files hold and the last OK, Apply or
// Reset committed), the window's working copy of them, the selected, active
// and held index and the DPI level the mouse last reported. It is the only
// writer of the records: everything that changes them goes through a named
// operation here, and every change is signalled, so the settings files, the
// pages, the bus and the downloads follow the signals instead of being called.
class ProfileModel : public QObject {
    Q_OBJECT

  public:
    static constexpr int kProfileCount = ProfileStore::kProfileCount;

    // What of a record changed, so a listener redraws only that.
    enum class Change {
        DpiLevel,    // the level in use
        DpiChecks,   // which levels the DPI buttons cycle through
        DpiSteps,    // a level's DPI
        Colours,     // a level's LED colour
        Buttons,     // a button's assignment
        ReportRate,  // the report rate
        Pointer,     // the desktop pointer settings
        Details,     // name and game program
        Whole,       // reset, loaded or imported
    };
    Q_ENUM(Change)

    explicit ProfileModel(QObject* parent = nullptr);

    // Stored profile `index` (0..4): what the downloads send and the bus shows.
    [[nodiscard]] const ProfileRecord& Record(int index) const { return stored_.Record(index); }
    // The stored records with their indices, as the files read them.
    [[nodiscard]] const ProfileStore& Stored() const { return stored_; }
    // The window's working copy of profile `index`, and of the selected one:
    // what the pages show and edit.
    [[nodiscard]] const ProfileRecord& Working(int index) const;
    [[nodiscard]] const ProfileRecord& Selected() const { return Working(SelectedIndex()); }
    // The working copy holds edits not yet committed.
    [[nodiscard]] bool HasEdits() const;

    [[nodiscard]] int SelectedIndex() const { return stored_.SelectedIndex(); }
    [[nodiscard]] int ActiveIndex() const { return stored_.ActiveIndex(); }
    // The profile the mouse holds: the last one downloaded in full, else the active one.
    [[nodiscard]] int HeldIndex() const { return held_ >= 0 ? held_ : ActiveIndex(); }
    [[nodiscard]] int CurrentDpiLevel() const { return stored_.CurrentDpiLevel(); }
    // Whether a button of the selected working copy other than `button` is a left click.
    [[nodiscard]] bool AnotherLeftClick(int button) const;

    // Shows profile `index` (0..4; others are ignored), also when it was
    // selected already: the pages show it afresh. Nothing reaches the mouse.
    void Select(int index);
    // The active index read from the settings at start-up; not signalled, as
    // it is what the settings hold already.
    void SetActiveIndex(int index) { stored_.SetActiveIndex(index); }
    // Profile `index` becomes the active one; signalled also when it was
    // active already, so the settings always hold the index.
    void MakeActive(int index);

    // Edits of the selected working copy; a level outside 0..5 or a button
    // outside 0..6 is ignored.
    void SetDpiLevel(int level);
    void SetDpiLevelChecked(int level, bool checked);
    void SetDpiStep(int level, int step);
    void SetStandardColor(int level, int cell);
    void SetCustomColor(int level, std::uint32_t color);
    void UseStandardColor(int level);
    void UseCustomColor(int level);
    void SetReportRate(std::uint8_t code);
    void SetPointerSettings(const PointerSettings& pointer);
    void AssignButton(int button, const ButtonAssignment& assignment);
    // The profile editor's name and game program; signalled when they differ.
    void SetDetails(const ProfileRecord& edited);
    // The whole selected working copy, name and path included (an import).
    void ReplaceSelected(const ProfileRecord& record);
    // Defaults for working copy `index`, or for all five with -1; other values do nothing.
    void ResetToDefaults(int index);

    // OK, Apply and Reset: the working copy becomes the stored profiles.
    void Commit();
    // Cancel and closing the window: the working copy is the stored profiles again.
    void DropEdits();

    // Reads the five profile files (see ProfileFiles::LoadRecords) into the
    // stored profiles and the working copy.
    RecordsLoad Load(ProfileFiles& files, int currentDpiLevel);
    // Writes the five stored profiles to their files.
    Status Save(ProfileFiles& files);
    // Replaces the selected working copy with a valid file's.
    RecordFileStatus ImportIntoSelected(const std::filesystem::path& path);
    // Writes the selected working copy to a file.
    Status ExportSelected(const std::filesystem::path& path) const;

    // A download runs: the mouse's DPI reports leave the records alone meanwhile.
    void SetDownloading(bool downloading) { downloading_ = downloading; }
    // The mouse holds stored profile `index` now; -1 when unknown.
    void SetHeld(int index) { held_ = index; }
    // The mouse's own DPI button: remembered, and taken into the profile the
    // mouse holds (its stored record and working copy) unless a download runs.
    void ApplyReportedDpiLevel(int level);

  signals:
    void selectedChanged(int index);
    void activeChanged(int index);
    // Stored profile `index` changed.
    void profileChanged(int index, vornex::ProfileModel::Change what);
    // The selected working copy changed, or another one was selected
    // (Whole): what the pages show.
    void selectedProfileChanged(vornex::ProfileModel::Change what);
    // Stored profile `index` uses DPI level `level` now.
    void dpiLevelChanged(int index, int level);
    // The level the mouse reported last, to be remembered across runs.
    void currentDpiLevelChanged(int level);

  private:
    ProfileRecord& EditedRecord() { return working_[static_cast<std::size_t>(SelectedIndex())]; }
    // The selected working copy's level `level`, or nullptr outside 0..5.
    DpiLevelEntry* SelectedLevel(int level);
    void Edited(Change what) { emit selectedProfileChanged(what); }
    // The working copy is the stored profiles again.
    void CopyStoredToWorking();

    ProfileStore stored_;
    std::array<ProfileRecord, kProfileCount> working_;
    int held_ = -1;
    bool downloading_ = false;
};

}  // namespace vornex
