#include "profiles/ProfileFiles.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/file/AtomicFile.h"
#include "platform/file/FileSystem.h"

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

RecordFileFailure Refused(RecordFileError error, const std::string& found) {
    const char* between = error == RecordFileError::Unreadable ? ": " : " (";
    const char* after = error == RecordFileError::Unreadable ? "" : ")";
    return {error, std::string(Describe(error)) + between + found + after};
}

std::string SizeText(std::uintmax_t size) {
    return std::to_string(size) + " bytes";
}

std::string ChecksumText(const ProfileRecord& record) {
    char text[48];
    std::snprintf(text, sizeof text, "stored 0x%04X, computed 0x%04X", record.checksum.Get(),
                  ComputeRecordChecksum(record));
    return text;
}

}  // namespace

std::string_view Describe(RecordFileError error) {
    switch (error) {
        case RecordFileError::Unreadable:
            return "cannot be read";
        case RecordFileError::WrongSize:
            return "is not 1811 bytes long";
        case RecordFileError::BadChecksum:
            return "has a wrong checksum";
    }
    return "unknown";
}

RecordFileStatus ReadRecordFile(const fs::path& path, ProfileRecord& record) {
    // The size first, so that a huge file is never read in.
    const Result<std::uintmax_t> size = FileSize(path);
    if (!size) return Refused(RecordFileError::Unreadable, size.Reason());
    if (*size != kProfileRecordSize) return Refused(RecordFileError::WrongSize, SizeText(*size));
    const Result<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return Refused(RecordFileError::Unreadable, bytes.Reason());
    if (bytes->size() != kProfileRecordSize) {
        return Refused(RecordFileError::WrongSize, SizeText(bytes->size()));
    }
    ProfileRecord candidate;
    std::memcpy(&candidate, bytes->data(), kProfileRecordSize);
    if (!RecordChecksumMatches(candidate)) {
        return Refused(RecordFileError::BadChecksum, ChecksumText(candidate));
    }
    record = candidate;
    return {};
}

Status WriteRecordFile(const fs::path& path, ProfileRecord& record) {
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

Status ProfileFiles::SaveRecords(ProfileStore& store, int index) const {
    if (!IsRangeArgument(index)) return {};
    ProfileBusyGuard busy(store);
    Status first = CreateFolders(ConfigFolder());
    for (int i = 0; i < ProfileStore::kProfileCount; ++i) {
        if (!IsInRange(i, index)) continue;
        Status written = WriteRecordFile(StoreFileName(i), store.Record(i));
        if (first) first = std::move(written);
    }
    return first;
}

int ProfileFiles::LoadRecords(ProfileStore& store, int index, int currentDpiLevel) const {
    if (!IsRangeArgument(index)) return 0;
    ProfileBusyGuard busy(store);
    int repaired = 0;
    for (int i = 0; i < ProfileStore::kProfileCount; ++i) {
        if (!IsInRange(i, index)) continue;
        if (ReadRecordFile(StoreFileName(i), store.Record(i))) continue;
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

Status ExportSelected(ProfileStore& store, const fs::path& path) {
    return WriteRecordFile(path, store.Selected());
}

RecordFileStatus ImportIntoSelected(ProfileStore& store, const fs::path& path) {
    return ReadRecordFile(path, store.Selected());
}

}  // namespace vornex
