#pragma once

#include <QObject>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "profiles/ProfileFiles.h"
#include "profiles/ProfileRecord.h"
#include "profiles/ProfileStore.h"

namespace vornex {

// The five profiles, the selected and the active one, and the DPI level the
// mouse last reported. Everything that changes them goes through a named
// operation here, and every change is signalled: the settings files, the
// pages and anyone else follow the signals instead of being called.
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

    [[nodiscard]] const ProfileRecord& Record(int index) const { return store_.Record(index); }
    [[nodiscard]] const ProfileRecord& Selected() const { return store_.Selected(); }
    [[nodiscard]] int SelectedIndex() const { return store_.SelectedIndex(); }
    [[nodiscard]] int ActiveIndex() const { return store_.ActiveIndex(); }
    [[nodiscard]] int CurrentDpiLevel() const { return store_.CurrentDpiLevel(); }
    [[nodiscard]] bool AnotherLeftClick(int button) const {
        return store_.AnotherLeftClick(button);
    }
    // The records as the download and the profile files read and write them;
    // what is changed through it is not signalled.
    [[nodiscard]] ProfileStore& Store() { return store_; }

    // Shows profile `index` (0..4; others are ignored), also when it was
    // selected already: the pages show it afresh. Nothing reaches the mouse.
    void Select(int index);
    // The active index read from the settings at start-up; not signalled, as
    // it is what the settings hold already.
    void SetActiveIndex(int index) { store_.SetActiveIndex(index); }
    // The selected profile becomes the active one; signalled also when it was
    // active already, so the settings always hold the index.
    void MakeActive();

    // The selected profile's operations; a level outside 0..5 or a button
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

    // Defaults for `index`, or for all five with -1; other values do nothing.
    void ResetToDefaults(int index);
    // Reads the five profile files (see ProfileFiles::LoadRecords).
    RecordsLoad Load(ProfileFiles& files, int currentDpiLevel);
    // Replaces the selected profile with a valid file's.
    RecordFileStatus ImportIntoSelected(const std::filesystem::path& path);
    Status ExportSelected(const std::filesystem::path& path);

    // The mouse's own DPI button: remembered, and taken into the active
    // profile unless a profile operation is under way.
    void ApplyReportedDpiLevel(int level);

  signals:
    void selectedChanged(int index);
    void activeChanged(int index);
    // Profile `index` changed.
    void profileChanged(int index, vornex::ProfileModel::Change what);
    // The selected profile changed, or another one was selected (Whole): what
    // the pages show.
    void selectedProfileChanged(vornex::ProfileModel::Change what);
    // Profile `index` uses DPI level `level` now.
    void dpiLevelChanged(int index, int level);
    // The level the mouse reported last, to be remembered across runs.
    void currentDpiLevelChanged(int level);

  private:
    // The selected record's level `level`, or nullptr outside 0..5.
    DpiLevelEntry* SelectedLevel(int level);
    void Changed(int index, Change what);

    ProfileStore store_;
};

}  // namespace vornex
