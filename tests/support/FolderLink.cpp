/*
 * Makes one folder's content appear under another path, by hard links on Windows and by one
 * symbolic link elsewhere.
 */
#include "support/FolderLink.h"

#include <system_error>

namespace vornex::test {

namespace fs = std::filesystem;

#if defined(_WIN32)

void LinkFolder(const fs::path& target, const fs::path& link) {
    fs::create_directories(link);
    // A folder is visited before its content, so each file's parent exists by the time it is
    // linked.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(target)) {
        const fs::path to = link / fs::relative(entry.path(), target);
        if (entry.is_directory()) {
            fs::create_directories(to);
            continue;
        }
        std::error_code error;
        fs::create_hard_link(entry.path(), to, error);
        if (error) fs::copy_file(entry.path(), to);
    }
}

#else

void LinkFolder(const fs::path& target, const fs::path& link) {
    fs::create_directory_symlink(target, link);
}

#endif

}  // namespace vornex::test
