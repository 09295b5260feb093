#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file/RegularFile.h"
#include "platform/result/Result.h"

namespace vornex {

// Files far larger than any real settings file read as unreadable.
inline constexpr std::uintmax_t kMaxIniFileBytes = 1u << 20;

struct IniEntry {
    std::string key;
    std::string value;
};

// A private-profile ini file kept line for line: sections and keys match
// without regard to ASCII case, values are trimmed and lose one pair of
// surrounding quotes, the first of repeated keys (and of repeated sections)
// wins, and an edit touches only the edited line so comments, lines we do not
// understand and every line's own ending survive.
class IniFile {
  public:
    IniFile() = default;
    static IniFile Parse(std::string_view text);
    // A missing, unreadable or oversized file reads as an empty one.
    static IniFile Load(const std::filesystem::path& path);
    // A missing file reads as an empty one; one that cannot be read (too large,
    // not a regular file, an I/O error) is a failure, so that it is not replaced.
    static Result<IniFile, ReadFailure> Read(const std::filesystem::path& path);

    [[nodiscard]] bool HasSection(std::string_view section) const;
    [[nodiscard]] std::optional<std::string> Value(std::string_view section,
                                                   std::string_view key) const;
    // The section's keys in file order, each once, with the value that wins.
    [[nodiscard]] std::vector<IniEntry> Entries(std::string_view section) const;

    // Replaces the key's value in place, or appends the key to its section,
    // creating the section at the end of the file when it is missing.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    [[nodiscard]] std::string Text() const;
    // Atomic; the failure names the file and the system's reason:
    // "Unable to write to <path>: <the system's reason>".
    Status Write(const std::filesystem::path& path) const;

  private:
    struct Range {
        std::size_t header;  // index of the section's header line
        std::size_t end;     // one past its last line
    };
    [[nodiscard]] std::optional<Range> FindSection(std::string_view section) const;
    [[nodiscard]] std::optional<std::size_t> FindKey(const Range& range,
                                                     std::string_view key) const;

    struct Line {
        std::string text;
        std::string end;  // "\n", "\r\n" or, for a last line without one, ""
    };
    void InsertLine(std::size_t at, std::string text);

    std::vector<Line> lines_;
    std::string eol_ = kNativeEol;  // for new lines: the ending of the file's first line

#ifdef _WIN32
    static constexpr const char* kNativeEol = "\r\n";
#else
    static constexpr const char* kNativeEol = "\n";
#endif
};

// One-shot access in the manner of the desktop's private-profile functions:
// each call reads the file, and a write lands atomically before it returns.
// A file that cannot be read gives the default and is never written: its
// other keys would be lost.
std::string ReadIniString(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view defaultValue);
Status WriteIniString(const std::filesystem::path& file, std::string_view section,
                      std::string_view key, std::string_view value);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace vornex
