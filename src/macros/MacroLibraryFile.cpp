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
    const Result<std::uintmax_t> size = FileSize(path);
    if (!size) return UnreadableLibrary(size.Reason());
    if (*size != kMacroLibrarySize) {  // no need to read a file of the wrong size
        return WrongLibrarySize(*size);
    }
    const Result<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return UnreadableLibrary(bytes.Reason());
    return library.Assign(std::as_bytes(std::span(bytes->data(), bytes->size())));
}

Status WriteMacroLibraryFile(const fs::path& path, MacroLibrary& library) {
    library.SealChecksum();
    return WriteFileAtomically(path, library.Bytes());
}

}  // namespace vornex
