/*
 * Gives each fuzz target a temporary folder of its own and a way to stop on a broken invariant.
 * The constructor creates the folder, Clear and Write change only what is in it, and the
 * destructor removes it. Broken aborts, so no destructor runs then and the folder stays on disk.
 */
#include "support/FuzzFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace vornex::fuzz {
namespace fs = std::filesystem;

FuzzFolder::FuzzFolder() {
    // mkdtemp replaces the X's in this buffer, so path_ is taken from it only afterwards.
    std::string pattern = (fs::temp_directory_path() / "vornex-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Broken("cannot create a temporary folder");
    path_ = pattern;
}

FuzzFolder::~FuzzFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void FuzzFolder::Clear() const {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(path_, ignored))
        fs::remove_all(entry.path(), ignored);
}

fs::path FuzzFolder::Write(std::string_view name, std::string_view text) const {
    const fs::path file = path_ / name;
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
}

fs::path FuzzFolder::Write(std::string_view name, std::span<const std::uint8_t> bytes) const {
    return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Broken(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

}  // namespace vornex::fuzz
