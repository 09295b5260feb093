// A macro library as the program loads its own file and imports another one,
// then what the macro manager does with the macros it got.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "device/ProfileCommands.h"
#include "macros/MacroLibraryFile.h"
#include "macros/MacroModel.h"
#include "profiles/RecordChecksum.h"
#include "support/FuzzFolder.h"

namespace {

using namespace vornex;

// The same bytes with a matching checksum, so the fuzzer reaches past it.
std::vector<std::uint8_t> Sealed(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> sealed(bytes.begin(), bytes.end());
    if (sealed.size() == kMacroLibrarySize) {
        const std::uint16_t sum =
            RecordChecksum(std::as_bytes(std::span(sealed)).first(kMacroLibraryChecksumOffset));
        sealed[kMacroLibraryChecksumOffset] = static_cast<std::uint8_t>(sum);
        sealed[kMacroLibraryChecksumOffset + 1] = static_cast<std::uint8_t>(sum >> 8);
    }
    return sealed;
}

void UseEveryMacro(MacroModel& model) {
    for (int i = 0; i < static_cast<int>(model.MacroList().size()); ++i) {
        model.SelectMacro(i);
        (void)ButtonCommands(model.WorkingRecord().action, i % ProfileRecord::kButtonCount);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzFolder folder;
    folder.Clear();
    const std::span<const std::uint8_t> bytes(data, size);
    folder.Write("config/macro.ted", bytes);
    const auto imported = folder.Write("import.ted", Sealed(bytes));

    MacroModel model(folder.path());
    (void)model.LoadMacroLibrary(true);
    // A damaged file is kept until the library is saved; the save leaves a valid one.
    if (!model.SaveMacroLibrary().Ok()) fuzz::Broken("the default library cannot be saved");
    MacroLibrary reread;
    if (!ReadMacroLibraryFile(model.DefaultLibraryPath(), reread).Ok())
        fuzz::Broken("the default library is not valid after saving");
    UseEveryMacro(model);

    const LibraryCheck check = model.ImportMacroLibrary(imported);
    UseEveryMacro(model);
    if (check.Ok()) {
        // Edit as the manager does and store: the result must read back.
        const int added = model.AddMacro();
        model.RenameMacro(added >= 0 ? added : 0, u"renamed macro name longer");
        model.StoreWorkingRecord(0);
        model.DeleteMacro(static_cast<int>(size % 101));
        if (!model.SaveMacroLibrary() ||
            !ReadMacroLibraryFile(model.DefaultLibraryPath(), reread).Ok()) {
            fuzz::Broken("an edited library does not read back");
        }
    }
    return 0;
}
