#include "profiles/ProfileFiles.h"

#include <cstring>
#include <string>

#include "platform/file/AtomicFile.h"

namespace vornex {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kConfigFolder = "config";

bool IsInRange(int index, int wanted) {
    return wanted == -1 || wanted == index;
}

bool IsRangeArgument(int index) {
    return index >= -1 && index < ProfileStore::kProfileCount;
}

}  // namespace

std::string_view Describe(RecordFileStatus status) {
    switch (status) {
        case RecordFileStatus::Valid:
            return "valid";
        case RecordFileStatus::Unreadable:
            return "cannot be read";
        case RecordFileStatus::WrongSize:
            return "is not 1811 bytes long";
        case RecordFileStatus::BadChecksum:
            return "has a wrong checksum";
    }
    return "unknown";
}

RecordFileStatus ReadRecordFile(const fs::path& path, ProfileRecord& record) {
    // The size first, so that a huge file is never read in.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return RecordFileStatus::Unreadable;
    if (size != kProfileRecordSize) return RecordFileStatus::WrongSize;
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return RecordFileStatus::Unreadable;
    if (bytes->size() != kProfileRecordSize) return RecordFileStatus::WrongSize;
    ProfileRecord candidate;
    std::memcpy(&candidate, bytes->data(), kProfileRecordSize);
    if (!RecordChecksumMatches(candidate)) return RecordFileStatus::BadChecksum;
    record = candidate;
    return RecordFileStatus::Valid;
}

std::error_code WriteRecordFile(const fs::path& path, ProfileRecord& record) {
    StoreRecordChecksum(record);
    return WriteFileAtomically(path, RecordBytes(record));
}

ProfileFiles::ProfileFiles(fs::path programFolder) : programFolder_(std::move(programFolder)) {}

fs::path ProfileFiles::ConfigFolder() const {
    return programFolder_ / kConfigFolder;
}

fs::path ProfileFiles::StoreFileName(int index) const {
    if (index < 0 || index >= ProfileStore::kProfileCount) return ConfigFolder();
    return ConfigFolder() / ("Default" + std::to_string(index + 1) + ".pro");
}

std::error_code ProfileFiles::SaveRecords(ProfileStore& store, int index) const {
    if (!IsRangeArgument(index)) return {};
    ProfileBusyGuard busy(store);
    std::error_code firstError;
    fs::create_directories(ConfigFolder(), firstError);
    for (int i = 0; i < ProfileStore::kProfileCount; ++i) {
        if (!IsInRange(i, index)) continue;
        const std::error_code error = WriteRecordFile(StoreFileName(i), store.Record(i));
        if (error && !firstError) firstError = error;
    }
    return firstError;
}

int ProfileFiles::LoadRecords(ProfileStore& store, int index, int currentDpiLevel) const {
    if (!IsRangeArgument(index)) return 0;
    ProfileBusyGuard busy(store);
    int repaired = 0;
    for (int i = 0; i < ProfileStore::kProfileCount; ++i) {
        if (!IsInRange(i, index)) continue;
        if (ReadRecordFile(StoreFileName(i), store.Record(i)) == RecordFileStatus::Valid) continue;
        store.ResetToDefaults(i);
        (void)SaveRecords(store,
                          i);  // a failed repair write shows nothing; defaults stay in memory
        ++repaired;
    }
    store.SetCurrentDpiLevel(currentDpiLevel);
    if (currentDpiLevel >= 0 && currentDpiLevel < ProfileRecord::kLevelCount) {
        store.Active().dpiLevel = static_cast<std::uint8_t>(currentDpiLevel);
    }
    store.Select(store.ActiveIndex());
    return repaired;
}

std::error_code ExportSelected(ProfileStore& store, const fs::path& path) {
    return WriteRecordFile(path, store.Selected());
}

RecordFileStatus ImportIntoSelected(ProfileStore& store, const fs::path& path) {
    return ReadRecordFile(path, store.Selected());
}

}  // namespace vornex
