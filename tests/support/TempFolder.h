#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vornex::test {

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const {
        return path_ / name;
    }
    void Write(std::string_view name, std::string_view content) const;
    [[nodiscard]] std::string Read(std::string_view name) const;
    [[nodiscard]] bool Exists(std::string_view name) const;

  private:
    std::filesystem::path path_;
};

}  // namespace vornex::test
