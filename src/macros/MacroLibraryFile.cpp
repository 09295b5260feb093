/*
 * Moves a library between disk and memory and turns read failures into the library's own error
 * kinds, by which MacroModel picks its recovery.
 */
#include "macros/MacroLibraryFile.h"

#include <span>
#include <string>

#include "platform/file/AtomicFile.h"
#include "platform/file/FileSystem.h"

namespace vornex {
namespace fs = std::filesystem;

fs::path DefaultMacroLibraryPath(const fs::path& programFolder) {
    return programFolder / "config" / "macro.ted";
}

LibraryCheck ReadMacroLibraryFile(const fs::path& path, MacroLibrary& library) {
    // Bounded: no need to read in more than a library holds.
    const auto bytes = ReadWholeFile(path, kMacroLibrarySize);
    if (bytes) return library.Assign(std::as_bytes(std::span(bytes->data(), bytes->size())));
    switch (bytes.Error().kind) {
        case ReadError::Missing:
            return MissingLibrary();
        case ReadError::TooLarge:
            // The failed read gives no length for the message, so the size is asked for
            // separately. If that fails too, the file is reported as unreadable, not as having the
            // wrong size.
            if (const Result<std::uintmax_t> size = FileSize(path)) return WrongLibrarySize(*size);
            break;
        case ReadError::NotRegular:
        case ReadError::Failed:
            break;
    }
    return UnreadableLibrary(bytes.Reason());
}

Status WriteMacroLibraryFile(const fs::path& path, MacroLibrary& library) {
    library.SealChecksum();
    return WriteFileAtomically(path, library.Bytes());
}

}  // namespace vornex
