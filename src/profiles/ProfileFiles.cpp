/*
 * Moves profile records between the store in memory and their files on disk. A load passes each
 * file through size, checksum and value checks, and the outcome decides whether its record is
 * taken, reset to defaults or left alone. Files that were present but refused are remembered in
 * notTaken_, which the next save consults to move them aside before it writes. Export and import
 * use the same reader and writer on the caller's path, without touching that memory.
 */
#include "profiles/ProfileFiles.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/file/AtomicFile.h"
#include "platform/file/FileSystem.h"
#include "profiles/RecordValues.h"

namespace vornex {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kConfigFolder = "config";

bool IsInRange(int index, int wanted) {
    return wanted == -1 || wanted == index;
}

// Without this check an index of 5 would match no record in the loops, yet a save would still
// create the folder and a load would still change the DPI level and the selection.
bool IsRangeArgument(int index) {
    return index >= -1 && index < ProfileStore::kProfileCount;
}

RecordFileFailure Refused(RecordFileError error, const std::string& found) {
    const bool unread = !IsDamaged(error);
    const char* between = unread ? ": " : " (";
    const char* after = unread ? "" : ")";
    return {error, std::string(Describe(error)) + between + found + after};
}

RecordFileFailure RefusedRead(const ReadFailure& failure) {
    switch (failure.kind) {
        case ReadError::Missing:
            return {RecordFileError::Missing, std::string(Describe(RecordFileError::Missing))};
        // A file above the read limit counts as damaged, not unreadable, so a load gives its
        // record the defaults instead of leaving it as it was.
        case ReadError::TooLarge:
            return Refused(RecordFileError::WrongSize, failure.reason);
        case ReadError::NotRegular:
        case ReadError::Failed:
            break;
    }
    return Refused(RecordFileError::Unreadable, failure.reason);
}

std::string NotTakenText(const fs::path& path, const RecordFileFailure& failure, int index) {
    const std::string profile = "profile " + std::to_string(index + 1);
    const std::string effect =
        IsDamaged(failure.kind) ? profile + " has its defaults" : profile + " is left as it was";
    return path.string() + " " + failure.reason + ": " + effect +
           ", and the file is kept beside the new one when the profiles are saved";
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

bool IsDamaged(RecordFileError error) {
    return error != RecordFileError::Missing && error != RecordFileError::Unreadable;
}

std::string_view Describe(RecordFileError error) {
    switch (error) {
        case RecordFileError::Missing:
            return "does not exist";
        case RecordFileError::Unreadable:
            return "cannot be read";
        case RecordFileError::BadValue:
            return "holds a value out of range";
        case RecordFileError::WrongSize:
            return "is not 1811 bytes long";
        case RecordFileError::BadChecksum:
            return "has a wrong checksum";
    }
    return "unknown";
}

RecordFileStatus ReadRecordFile(const fs::path& path, ProfileRecord& record) {
    // Bounded, so that a huge file is never read in.
    const auto bytes = ReadWholeFile(path, kProfileRecordSize);
    if (!bytes) {
        // The size is asked for separately so that the reason can name it; if that fails too,
        // RefusedRead still reports WrongSize, with the read's own reason.
        if (bytes.Error().kind == ReadError::TooLarge) {
            const Result<std::uintmax_t> size = FileSize(path);
            if (size) return Refused(RecordFileError::WrongSize, SizeText(*size));
        }
        return RefusedRead(bytes.Error());
    }
    // The read limit only stops longer files, so a short or empty one is caught here, before
    // memcpy takes 1811 bytes from the buffer.
    if (bytes->size() != kProfileRecordSize) {
        return Refused(RecordFileError::WrongSize, SizeText(bytes->size()));
    }
    ProfileRecord candidate;
    std::memcpy(&candidate, bytes->data(), kProfileRecordSize);
    if (!RecordChecksumMatches(candidate)) {
        return Refused(RecordFileError::BadChecksum, ChecksumText(candidate));
    }
    if (const std::optional<std::string> invalid = InvalidRecordValue(candidate)) {
        return Refused(RecordFileError::BadValue, *invalid);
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

// The entry is cleared only after success, so a failed attempt is repeated at the next save and
// the refused file is still not written over.
Status ProfileFiles::SetAsideNotTaken(int index) {
    NotTaken& kept = notTaken_[static_cast<std::size_t>(index)];
    if (kept.reason.empty()) return {};
    Status aside = SetAsideIfPresent(StoreFileName(index), kept.damaged ? "damaged" : "unread");
    if (aside) kept = {};
    return aside;
}

Status ProfileFiles::SaveRecords(ProfileStore& store, int index) {
    if (!IsRangeArgument(index)) return {};
    ProfileBusyGuard busy(store);
    // A folder failure does not end the save: the files are still tried, but this failure is the
    // one returned because `first` already holds it.
    Status first = CreateFolders(ConfigFolder());
    for (int i = 0; i < ProfileStore::kProfileCount; ++i) {
        if (!IsInRange(i, index)) continue;
        Status written = SetAsideNotTaken(i);
        if (written) written = WriteRecordFile(StoreFileName(i), store.Record(i));
        if (first) first = std::move(written);
    }
    return first;
}

RecordsLoad ProfileFiles::LoadRecords(ProfileStore& store, int index, int currentDpiLevel) {
    RecordsLoad load;
    if (!IsRangeArgument(index)) return load;
    ProfileBusyGuard busy(store);
    for (int i = 0; i < ProfileStore::kProfileCount; ++i) {
        if (!IsInRange(i, index)) continue;
        NotTaken& kept = notTaken_[static_cast<std::size_t>(i)];
        const RecordFileStatus read = ReadRecordFile(StoreFileName(i), store.Record(i));
        // For a missing file the entry must be cleared before SaveRecords below, which would
        // otherwise go through the set-aside step for it.
        if (read || read.Error().kind == RecordFileError::Missing) {
            kept = {};
            if (read) continue;
            store.ResetToDefaults(i);
            // The seed may change any field, which leaves the checksum from the defaults stale;
            // WriteRecordFile computes it again during the save.
            if (seed_) seed_(store.Record(i));
            // A fresh file; a failed write shows nothing, the defaults stay in memory.
            if (SaveRecords(store, i)) ++load.written;
            continue;
        }
        const bool damaged = IsDamaged(read.Error().kind);
        if (damaged) store.ResetToDefaults(i);
        std::string text = NotTakenText(StoreFileName(i), read.Error(), i);
        // Compared before `kept` is overwritten below. The reason includes the detail, so a file
        // of 12 bytes that now has 20 counts as new, while 12 bytes found twice goes to notTaken
        // only.
        if (kept.reason != read.Reason()) load.firstSeen.push_back(text);
        kept = {read.Reason(), damaged};
        load.notTaken.push_back(std::move(text));
    }
    // Runs after the loop so that the level from the mouse wins over the one just read from the
    // file, even when `index` named another profile. With -1 the active record keeps its own
    // level.
    store.SetCurrentDpiLevel(currentDpiLevel);
    if (currentDpiLevel >= 0 && currentDpiLevel < ProfileRecord::kLevelCount) {
        store.Active().dpiLevel = static_cast<std::uint8_t>(currentDpiLevel);
    }
    store.Select(store.ActiveIndex());
    return load;
}

Status ExportSelected(ProfileStore& store, const fs::path& path) {
    return WriteRecordFile(path, store.Selected());
}

RecordFileStatus ImportIntoSelected(ProfileStore& store, const fs::path& path) {
    return ReadRecordFile(path, store.Selected());
}

}  // namespace vornex
