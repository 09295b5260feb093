#pragma once

#include <filesystem>
#include <string_view>

#include "platform/result/Result.h"
#include "profiles/ProfileRecord.h"
#include "profiles/ProfileStore.h"

namespace vornex {

// Why a profile file was not taken.
enum class RecordFileError {
    Unreadable,   // missing or cannot be read
    WrongSize,    // not exactly 1811 bytes
    BadChecksum,  // stored sum differs from the bytes
};

// "cannot be read", "is not 1811 bytes long", "has a wrong checksum".
[[nodiscard]] std::string_view Describe(RecordFileError error);

// The reason follows the file's name: Describe's words and what was found,
// "is not 1811 bytes long (12 bytes)", "cannot be read: No such file or directory".
using RecordFileFailure = KindedFailure<RecordFileError>;
using RecordFileStatus = StatusOf<RecordFileFailure>;

// Reads and checks one .pro file; `record` changes only when the file is valid.
RecordFileStatus ReadRecordFile(const std::filesystem::path& path, ProfileRecord& record);
// Fills in the checksum and replaces the file atomically; the system's reason when it cannot.
Status WriteRecordFile(const std::filesystem::path& path, ProfileRecord& record);

// The five store files in the "config" folder of the program folder.
class ProfileFiles {
  public:
    explicit ProfileFiles(std::filesystem::path programFolder);

    [[nodiscard]] std::filesystem::path ConfigFolder() const;
    // config/Default<index + 1>.pro; the config folder itself for an index outside 0..4.
    [[nodiscard]] std::filesystem::path StoreFileName(int index) const;

    // Writes profile `index`, or all five with -1; 5 and above do nothing.
    // A file that cannot be written does not stop the others; the first
    // failure is returned.
    Status SaveRecords(ProfileStore& store, int index) const;

    // Reads profile `index`, or all five with -1. A missing or invalid file
    // gives its record the defaults and is rewritten. `currentDpiLevel` is the
    // level last reported by the mouse (-1 when none); 0..5 goes into the
    // active record. Returns how many records were repaired.
    int LoadRecords(ProfileStore& store, int index, int currentDpiLevel) const;

  private:
    std::filesystem::path programFolder_;
};

// Writes the selected record to `path`; the store files are not touched.
Status ExportSelected(ProfileStore& store, const std::filesystem::path& path);
// Replaces the selected record, name and path included, when the file is valid;
// otherwise the store stays as it was.
RecordFileStatus ImportIntoSelected(ProfileStore& store, const std::filesystem::path& path);

}  // namespace vornex
