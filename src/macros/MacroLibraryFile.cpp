#include "macros/MacroLibraryFile.h"

#include <span>
#include <string>

#include "platform/file/AtomicFile.h"

namespace vornex {
namespace fs = std::filesystem;

fs::path DefaultMacroLibraryPath(const fs::path& programFolder) {
    return programFolder / "config" / "macro.ted";
}

LibraryCheck ReadMacroLibraryFile(const fs::path& path, MacroLibrary& library) {
    LibraryCheck check;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        check.status = LibraryStatus::Unreadable;
        return check;
    }
    if (size != kMacroLibrarySize) {  // no need to read a file of the wrong size
        check.status = LibraryStatus::WrongSize;
        check.size = static_cast<std::size_t>(size);
        return check;
    }
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        check.status = LibraryStatus::Unreadable;
        return check;
    }
    return library.Assign(std::as_bytes(std::span(bytes->data(), bytes->size())));
}

bool WriteMacroLibraryFile(const fs::path& path, MacroLibrary& library) {
    library.SealChecksum();
    return !WriteFileAtomically(path, library.Bytes());
}

}  // namespace vornex
