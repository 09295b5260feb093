/*
 * Keeps two sets of profile records: stored_, and working_, which the edits go to. The setters
 * change the selected working record and announce it through Edited; Commit copies differing
 * records into stored_, DropEdits copies the other way, and Load refills both. A DPI level
 * reported by the mouse can go into both sets at once, without a Commit. Records are changed
 * before their signal goes out, so a listener that reads back sees the new values.
 */
#include "core/ProfileModel.h"

#include <cstring>
#include <optional>

#include "platform/result/Contract.h"
#include "profiles/StandardColors.h"

namespace vornex {
namespace {

bool IsProfileIndex(int index) {
    return index >= 0 && index < ProfileModel::kProfileCount;
}

// The checksum is only filled in when a record is written to a file.
bool SameContent(const ProfileRecord& a, const ProfileRecord& b) {
    // Compares the raw bytes in front of the checksum, so a checksum that differs by itself is no
    // edit.
    return std::memcmp(&a, &b, kProfileChecksumOffset) == 0;
}

}  // namespace

ProfileModel::ProfileModel(QObject* parent) : QObject(parent) {
    // Both sets start out equal, so HasEdits is false before the first edit.
    CopyStoredToWorking();
}

const ProfileRecord& ProfileModel::Working(int index) const {
    Require(IsProfileIndex(index), "profile index 0..4");
    return working_[static_cast<std::size_t>(index)];
}

bool ProfileModel::HasEdits() const {
    for (int i = 0; i < kProfileCount; ++i) {
        if (!SameContent(Working(i), Record(i))) return true;
    }
    return false;
}

void ProfileModel::CopyStoredToWorking() {
    for (int i = 0; i < kProfileCount; ++i)
        working_[static_cast<std::size_t>(i)] = stored_.Record(i);
}

bool ProfileModel::AnotherLeftClick(int button) const {
    return vornex::AnotherLeftClick(Selected(), button);
}

// The pointer leads straight into working_, so writing through it is the edit. Callers check for
// nullptr first and call Edited afterwards.
DpiLevelEntry* ProfileModel::SelectedLevel(int level) {
    if (level < 0 || level >= ProfileRecord::kLevelCount) return nullptr;
    return &EditedRecord().levels[static_cast<std::size_t>(level)];
}

void ProfileModel::Select(int index) {
    if (!IsProfileIndex(index)) return;
    stored_.Select(index);
    emit selectedChanged(index);
    emit selectedProfileChanged(Change::Whole);
}

void ProfileModel::MakeActive(int index) {
    stored_.SetActiveIndex(index);
    // Sends the index read back from the store, not the argument.
    emit activeChanged(stored_.ActiveIndex());
}

void ProfileModel::SetDpiLevel(int level) {
    // The lookup serves only as a range check here, before the level is narrowed to a byte.
    if (!SelectedLevel(level)) return;
    EditedRecord().dpiLevel = static_cast<std::uint8_t>(level);
    Edited(Change::DpiLevel);
}

void ProfileModel::SetDpiLevelChecked(int level, bool checked) {
    DpiLevelEntry* entry = SelectedLevel(level);
    if (!entry) return;
    entry->checkFlag = checked ? 1 : 0;
    Edited(Change::DpiChecks);
}

void ProfileModel::SetDpiStep(int level, int step) {
    DpiLevelEntry* entry = SelectedLevel(level);
    if (!entry) return;
    entry->dpiStep = static_cast<std::uint8_t>(step);
    Edited(Change::DpiSteps);
}

void ProfileModel::SetStandardColor(int level, int cell) {
    DpiLevelEntry* entry = SelectedLevel(level);
    if (!entry) return;
    vornex::SelectStandardColor(*entry, cell);
    Edited(Change::Colours);
}

void ProfileModel::SetCustomColor(int level, std::uint32_t color) {
    DpiLevelEntry* entry = SelectedLevel(level);
    if (!entry) return;
    vornex::SelectCustomColor(*entry, color);
    Edited(Change::Colours);
}

void ProfileModel::UseStandardColor(int level) {
    DpiLevelEntry* entry = SelectedLevel(level);
    if (!entry) return;
    vornex::UseStandardColor(*entry);
    Edited(Change::Colours);
}

void ProfileModel::UseCustomColor(int level) {
    DpiLevelEntry* entry = SelectedLevel(level);
    if (!entry) return;
    vornex::UseCustomColor(*entry);
    Edited(Change::Colours);
}

void ProfileModel::SetReportRate(std::uint8_t code) {
    EditedRecord().reportRate = code;
    Edited(Change::ReportRate);
}

void ProfileModel::SetPointerSettings(const PointerSettings& pointer) {
    EditedRecord().pointer = pointer;
    Edited(Change::Pointer);
}

void ProfileModel::AssignButton(int button, const ButtonAssignment& assignment) {
    if (button < 0 || button >= ProfileRecord::kButtonCount) return;
    EditedRecord().buttons[static_cast<std::size_t>(button)] = assignment;
    Edited(Change::Buttons);
}

void ProfileModel::SetDetails(const ProfileRecord& edited) {
    ProfileRecord& selected = EditedRecord();
    // Equal text ends here without a signal. The other fields of `edited` are ignored.
    if (selected.name == edited.name && selected.gamePath == edited.gamePath) return;
    selected.name = edited.name;
    selected.gamePath = edited.gamePath;
    Edited(Change::Details);
}

void ProfileModel::ReplaceSelected(const ProfileRecord& record) {
    EditedRecord() = record;
    Edited(Change::Whole);
}

// With index 2 while profile 0 is selected, working copy 2 gets its defaults but no signal goes
// out, since the pages show profile 0. The stored profiles keep their values until Commit.
void ProfileModel::ResetToDefaults(int index) {
    if (index != -1 && !IsProfileIndex(index)) return;
    for (int i = 0; i < kProfileCount; ++i) {
        if (index == -1 || index == i)
            working_[static_cast<std::size_t>(i)] = DefaultProfileRecord(i);
    }
    if (index == -1 || index == SelectedIndex()) Edited(Change::Whole);
}

void ProfileModel::Commit() {
    for (int i = 0; i < kProfileCount; ++i) {
        const ProfileRecord& edited = Working(i);
        ProfileRecord& stored = stored_.Record(i);
        // Records without edits are skipped, so a Commit with nothing to store sends no signals.
        if (SameContent(edited, stored)) continue;
        // Compared before the assignment, which makes both levels equal.
        const bool levelChanged = edited.dpiLevel != stored.dpiLevel;
        stored = edited;
        if (levelChanged) emit dpiLevelChanged(i, stored.dpiLevel);
        emit profileChanged(i, Change::Whole);
    }
}

void ProfileModel::DropEdits() {
    // Must be worked out before the copy, which makes both sides equal. Edits dropped from
    // profiles that are not selected give no signal.
    const bool shownChanged = !SameContent(Selected(), Record(SelectedIndex()));
    CopyStoredToWorking();
    if (shownChanged) Edited(Change::Whole);
}

RecordsLoad ProfileModel::Load(ProfileFiles& files, int currentDpiLevel) {
    // LoadRecords works on the store itself, so the old index is kept to tell whether
    // selectedChanged is due.
    const int selected = stored_.SelectedIndex();
    RecordsLoad load = files.LoadRecords(stored_, -1, currentDpiLevel);
    // Copied before the first signal, so a page that reacts to it does not read the old working
    // records.
    CopyStoredToWorking();
    if (stored_.SelectedIndex() != selected) emit selectedChanged(stored_.SelectedIndex());
    for (int i = 0; i < kProfileCount; ++i)
        emit profileChanged(i, Change::Whole);
    Edited(Change::Whole);
    return load;
}

Status ProfileModel::Save(ProfileFiles& files) {
    return files.SaveRecords(stored_, -1);
}

RecordFileStatus ProfileModel::ImportIntoSelected(const std::filesystem::path& path) {
    // Reads straight into the working record; the stored profile follows only with Commit.
    RecordFileStatus imported = ReadRecordFile(path, EditedRecord());
    if (imported) Edited(Change::Whole);
    return imported;
}

Status ProfileModel::ExportSelected(const std::filesystem::path& path) const {
    // The writer gets a copy, so nothing it fills in reaches the working record.
    ProfileRecord exported = Selected();
    return WriteRecordFile(path, exported);
}

void ProfileModel::ApplyReportedDpiLevel(int level) {
    const int held = HeldIndex();
    std::optional<ProfileBusyGuard> busy;
    // The guard lasts until this method returns and must exist before the store is given the
    // level. Outside a download none is made.
    if (downloading_) busy.emplace(stored_);
    const ReportedDpiEffect effect = stored_.ApplyReportedDpiLevel(level, held);
    if (effect.remembered) emit currentDpiLevelChanged(level);
    // A level can be remembered without changing a record; then currentDpiLevelChanged is the only
    // signal.
    if (!effect.activeRecordChanged) return;
    // Only the level is copied, so other uncommitted edits of this profile survive. With profile 1
    // held, profile 3 selected and level 4 reported, working record 1 takes level 4 and the
    // signals name profile 1, while selectedProfileChanged stays silent because the pages show
    // profile 3.
    working_[static_cast<std::size_t>(held)].dpiLevel = static_cast<std::uint8_t>(level);
    emit dpiLevelChanged(held, level);
    emit profileChanged(held, Change::DpiLevel);
    if (held == SelectedIndex()) Edited(Change::DpiLevel);
}

}  // namespace vornex
