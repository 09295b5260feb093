/*
 * Makes a new, randomly named folder on construction, reads and writes files by name inside it,
 * and deletes the whole tree on destruction.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace vornex::test {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path candidate =
            fs::temp_directory_path() / ("vornex-test-" + std::to_string(random()));
        // False means a folder of that name already exists: it is left alone and another number is
        // drawn, up to 16 times.
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Deleting entries needs the owner's write and search rights on the folder, so they are added
    // first; the error codes keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view content) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string TempFolder::Read(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempFolder::Exists(std::string_view name) const {
    return fs::exists(path_ / name);
}

}  // namespace vornex::test
