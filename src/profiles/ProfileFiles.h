#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result/Result.h"
#include "profiles/ProfileRecord.h"
#include "profiles/ProfileStore.h"

namespace vornex {

// Why a profile file was not taken.
enum class RecordFileError {
    Missing,      // there is no such file
    Unreadable,   // cannot be read now, or is no regular file: nothing is known of its content
    WrongSize,    // not exactly 1811 bytes
    BadChecksum,  // stored sum differs from the bytes
    BadValue,     // a value the mouse has no meaning for
};

// Whether the file's content was read and found wrong (as opposed to missing or unread).
[[nodiscard]] bool IsDamaged(RecordFileError error);

// "does not exist", "cannot be read", "is not 1811 bytes long", "has a wrong
// checksum", "holds a value out of range".
[[nodiscard]] std::string_view Describe(RecordFileError error);

// The reason follows the file's name: Describe's words and what was found,
// "is not 1811 bytes long (12 bytes)", "cannot be read: No such file or directory".
using RecordFileFailure = KindedFailure<RecordFileError>;
using RecordFileStatus = StatusOf<RecordFileFailure>;

// Reads and checks one .pro file (size, checksum, the values the mouse is
// sent); `record` changes only when the file is valid.
RecordFileStatus ReadRecordFile(const std::filesystem::path& path, ProfileRecord& record);
// Fills in the checksum and replaces the file atomically; the system's reason when it cannot.
Status WriteRecordFile(const std::filesystem::path& path, ProfileRecord& record);

// What loading the store files found.
struct RecordsLoad {
    // Missing files that were written with their record's defaults.
    int written = 0;
    // Each file that is there but was not taken: "<path> has a wrong checksum
    // (...): ...". Empty when every file was taken or written.
    std::vector<std::string> notTaken;
    // Those of notTaken that the previous load did not find already: what is
    // new to tell the user.
    std::vector<std::string> firstSeen;
};

// The five store files in the "config" folder of the program folder. A file
// that is there but cannot be taken is never replaced by a load: a damaged one
// gives its record the defaults, an unreadable one leaves the record as it
// was, and the file stays until the records are saved, when it is set aside
// beside the new one ("Default2.damaged-<date>-<time>.pro") for the user to find.
class ProfileFiles {
  public:
    explicit ProfileFiles(std::filesystem::path programFolder);

    [[nodiscard]] std::filesystem::path ConfigFolder() const;
    // config/Default<index + 1>.pro; the config folder itself for an index outside 0..4.
    [[nodiscard]] std::filesystem::path StoreFileName(int index) const;

    // Writes profile `index`, or all five with -1; 5 and above do nothing.
    // A file that cannot be written does not stop the others; the first
    // failure is returned. A file the last load did not take is set aside
    // first; one that cannot be set aside is not written over.
    Status SaveRecords(ProfileStore& store, int index);

    // Reads profile `index`, or all five with -1. A missing file gives its
    // record the defaults and is written; any other file not taken is kept
    // (see above). `currentDpiLevel` is the level last reported by the mouse
    // (-1 when none); 0..5 goes into the active record.
    RecordsLoad LoadRecords(ProfileStore& store, int index, int currentDpiLevel);
    // A record made for a missing file (at the first start) goes through
    // `seed` after its defaults and before it is written.
    void SetNewRecordSeed(std::function<void(ProfileRecord&)> seed) { seed_ = std::move(seed); }

  private:
    // Why the file of each record was not taken at the last load; empty when it was.
    struct NotTaken {
        std::string reason;
        bool damaged = false;
    };
    Status SetAsideNotTaken(int index);

    std::filesystem::path programFolder_;
    std::array<NotTaken, ProfileStore::kProfileCount> notTaken_;
    std::function<void(ProfileRecord&)> seed_;
};

// Writes the selected record to `path`; the store files are not touched.
Status ExportSelected(ProfileStore& store, const std::filesystem::path& path);
// Replaces the selected record, name and path included, when the file is valid;
// otherwise the store stays as it was.
RecordFileStatus ImportIntoSelected(ProfileStore& store, const std::filesystem::path& path);

}  // namespace vornex
