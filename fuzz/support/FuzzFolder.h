#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace vornex::fuzz {

// A fresh program folder for one fuzz run, emptied before each input and
// removed at exit: file inputs go through the same file functions the
// program uses.
class FuzzFolder {
  public:
    FuzzFolder();
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const {
        return path_ / name;
    }
    // Removes everything in the folder.
    void Clear() const;
    // Writes `bytes` to `name` (folders created), returns the file's path.
    std::filesystem::path Write(std::string_view name, std::span<const std::uint8_t> bytes) const;
    std::filesystem::path Write(std::string_view name, std::string_view text) const;

  private:
    std::filesystem::path path_;
};

// Stops the run with a message: an invariant of the code under test broke.
[[noreturn]] void Broken(const char* what);

}  // namespace vornex::fuzz
