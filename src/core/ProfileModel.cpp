#include "core/ProfileModel.h"

#include "profiles/StandardColors.h"

namespace vornex {

ProfileModel::ProfileModel(QObject* parent) : QObject(parent) {}

void ProfileModel::Changed(int index, Change what) {
    emit profileChanged(index, what);
    if (index == store_.SelectedIndex()) emit selectedProfileChanged(what);
}

DpiLevelEntry* ProfileModel::SelectedLevel(int level) {
    if (level < 0 || level >= ProfileRecord::kLevelCount) return nullptr;
    return &store_.Selected().levels[static_cast<std::size_t>(level)];
}

void ProfileModel::Select(int index) {
    if (index < 0 || index >= kProfileCount) return;
    store_.Select(index);
    emit selectedChanged(index);
    emit selectedProfileChanged(Change::Whole);
}

void ProfileModel::MakeActive() {
    store_.MakeActive();
    emit activeChanged(store_.ActiveIndex());
}

void ProfileModel::SetDpiLevel(int level) {
    if (!SelectedLevel(level)) return;
    store_.Selected().dpiLevel = static_cast<std::uint8_t>(level);
    emit dpiLevelChanged(store_.SelectedIndex(), level);
    Changed(store_.SelectedIndex(), Change::DpiLevel);
}

void ProfileModel::SetDpiLevelChecked(int level, bool checked) {
    DpiLevelEntry* entry = SelectedLevel(level);
    if (!entry) return;
    entry->checkFlag = checked ? 1 : 0;
    Changed(store_.SelectedIndex(), Change::DpiChecks);
}

void ProfileModel::SetDpiStep(int level, int step) {
    DpiLevelEntry* entry = SelectedLevel(level);
    if (!entry) return;
    entry->dpiStep = static_cast<std::uint8_t>(step);
    Changed(store_.SelectedIndex(), Change::DpiSteps);
}

void ProfileModel::SetStandardColor(int level, int cell) {
    DpiLevelEntry* entry = SelectedLevel(level);
    if (!entry) return;
    vornex::SelectStandardColor(*entry, cell);
    Changed(store_.SelectedIndex(), Change::Colours);
}

void ProfileModel::SetCustomColor(int level, std::uint32_t color) {
    DpiLevelEntry* entry = SelectedLevel(level);
    if (!entry) return;
    vornex::SelectCustomColor(*entry, color);
    Changed(store_.SelectedIndex(), Change::Colours);
}

void ProfileModel::UseStandardColor(int level) {
    DpiLevelEntry* entry = SelectedLevel(level);
    if (!entry) return;
    vornex::UseStandardColor(*entry);
    Changed(store_.SelectedIndex(), Change::Colours);
}

void ProfileModel::UseCustomColor(int level) {
    DpiLevelEntry* entry = SelectedLevel(level);
    if (!entry) return;
    vornex::UseCustomColor(*entry);
    Changed(store_.SelectedIndex(), Change::Colours);
}

void ProfileModel::SetReportRate(std::uint8_t code) {
    store_.Selected().reportRate = code;
    Changed(store_.SelectedIndex(), Change::ReportRate);
}

void ProfileModel::SetPointerSettings(const PointerSettings& pointer) {
    store_.Selected().pointer = pointer;
    Changed(store_.SelectedIndex(), Change::Pointer);
}

void ProfileModel::AssignButton(int button, const ButtonAssignment& assignment) {
    if (button < 0 || button >= ProfileRecord::kButtonCount) return;
    store_.Selected().buttons[static_cast<std::size_t>(button)] = assignment;
    Changed(store_.SelectedIndex(), Change::Buttons);
}

void ProfileModel::SetDetails(const ProfileRecord& edited) {
    ProfileRecord& selected = store_.Selected();
    if (selected.name == edited.name && selected.gamePath == edited.gamePath) return;
    selected.name = edited.name;
    selected.gamePath = edited.gamePath;
    Changed(store_.SelectedIndex(), Change::Details);
}

void ProfileModel::ResetToDefaults(int index) {
    if (index != -1 && (index < 0 || index >= kProfileCount)) return;
    store_.ResetToDefaults(index);
    for (int i = 0; i < kProfileCount; ++i) {
        if (index == -1 || index == i) Changed(i, Change::Whole);
    }
}

RecordsLoad ProfileModel::Load(ProfileFiles& files, int currentDpiLevel) {
    const int selected = store_.SelectedIndex();
    RecordsLoad load = files.LoadRecords(store_, -1, currentDpiLevel);
    if (store_.SelectedIndex() != selected) emit selectedChanged(store_.SelectedIndex());
    for (int i = 0; i < kProfileCount; ++i)
        Changed(i, Change::Whole);
    return load;
}

RecordFileStatus ProfileModel::ImportIntoSelected(const std::filesystem::path& path) {
    RecordFileStatus imported = vornex::ImportIntoSelected(store_, path);
    if (imported) Changed(store_.SelectedIndex(), Change::Whole);
    return imported;
}

Status ProfileModel::ExportSelected(const std::filesystem::path& path) {
    return vornex::ExportSelected(store_, path);
}

void ProfileModel::ApplyReportedDpiLevel(int level) {
    const ReportedDpiEffect effect = store_.ApplyReportedDpiLevel(level);
    if (effect.remembered) emit currentDpiLevelChanged(level);
    if (!effect.activeRecordChanged) return;
    emit dpiLevelChanged(store_.ActiveIndex(), level);
    Changed(store_.ActiveIndex(), Change::DpiLevel);
}

}  // namespace vornex
