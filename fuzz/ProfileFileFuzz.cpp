// A profile file as the store loads it (a file not taken is kept until the
// next save) and as Load imports it, then everything a download builds from
// the record it got.
#include <cstdint>
#include <cstring>
#include <span>

#include "device/ProfileCommands.h"
#include "profiles/ProfileFiles.h"
#include "profiles/ProfileStore.h"
#include "support/FuzzFolder.h"

namespace {

using namespace vornex;

// Builds the name, the mode command, one DPI command per level and the commands of each button,
// and drops the results: the point is that the builders survive whatever values the record holds.
void UseRecord(const ProfileRecord& record) {
    (void)ProfileName(record);
    const ModeValues mode = ComputeModeValues(record);
    (void)ModeCommand(record.reportRate, mode);
    for (int level = 0; level < static_cast<int>(record.levels.size()); ++level)
        (void)DpiRecordCommand(level, DpiRecord(record, level));
    for (int button = 0; button < ProfileRecord::kButtonCount; ++button)
        (void)ButtonCommands(record.buttons[static_cast<std::size_t>(button)].action, button);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzFolder folder;
    folder.Clear();
    const std::span<const std::uint8_t> bytes(data, size);
    folder.Write("config/Default1.pro", bytes);
    // The same bytes with a matching checksum, so the fuzzer reaches past it.
    if (size == kProfileRecordSize) {
        // The size test above makes the copy fill the whole record, no more and no less. The
        // checksum is then stored in the copy, as the input itself is const.
        ProfileRecord sealed;
        std::memcpy(&sealed, data, kProfileRecordSize);
        StoreRecordChecksum(sealed);
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&sealed);
        folder.Write("config/Default2.pro", std::span(raw, kProfileRecordSize));
    }

    ProfileStore store;
    ProfileFiles files(folder.path());
    // The last argument runs from -1 to 6: a size of 8 gives -1, a size of 15 gives 6. It
    // therefore also falls outside the record indices 0 to 4 used below.
    const RecordsLoad load = files.LoadRecords(store, -1, static_cast<int>(size % 8) - 1);
    // A second opinion on the load: each store file is read again on its own, and the number
    // refused must equal the length of notTaken. Every record is used, including those whose file
    // was refused, since the store must hold something usable there too.
    std::size_t invalid = 0;
    for (int index = 0; index < 5; ++index) {
        ProfileRecord stored;
        if (!ReadRecordFile(files.StoreFileName(index), stored)) ++invalid;
        UseRecord(store.Record(index));
    }
    if (invalid != load.notTaken.size())
        fuzz::Broken("a store file was neither taken nor said to be kept");
    // After a save all five files must be valid, also those the load refused.
    if (!files.SaveRecords(store, -1)) fuzz::Broken("the records cannot be saved");
    for (int index = 0; index < 5; ++index) {
        ProfileRecord stored;
        if (!ReadRecordFile(files.StoreFileName(index), stored))
            fuzz::Broken("a saved store file is not valid");
    }
    // Has to be a copy: the import works on the store's selected record, and the bytes from before
    // are needed to show that a refusal left it untouched.
    const ProfileRecord before = store.Selected();
    const RecordFileStatus imported = ImportIntoSelected(store, folder / "config/Default1.pro");
    if (!imported && std::memcmp(&before, &store.Selected(), kProfileRecordSize) != 0) {
        fuzz::Broken("a refused import changed the selected record");
    }
    UseRecord(store.Selected());
    return 0;
}
