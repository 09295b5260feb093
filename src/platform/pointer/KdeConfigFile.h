#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result/Result.h"

namespace vornex {

// One of the desktop's KDE-style configuration files (kcminputrc, kdeglobals)
// kept line for line: groups and keys match exactly, as KDE's own reader does;
// the last of repeated entries wins; an edit touches only the edited line, so
// other groups, comments and localized entries survive. Entries marked
// immutable ([$i] on the file, the group or the key) are refused.
class KdeConfigFile {
  public:
    static KdeConfigFile Parse(std::string_view text);
    // A missing file reads as an empty one; an unreadable one is a failure.
    static Result<KdeConfigFile> Load(const std::filesystem::path& path);

    [[nodiscard]] std::optional<std::string> Value(std::string_view group,
                                                   std::string_view key) const;
    // Whether the administrator locked the entry here.
    [[nodiscard]] bool Locked(std::string_view group, std::string_view key) const;

    // Replaces the value in place or adds the key to its group, creating the
    // group at the end of the file.
    Status SetValue(std::string_view group, std::string_view key, std::string_view value);

    [[nodiscard]] std::string Text() const;
    // Atomic, creating the folder when it is missing.
    [[nodiscard]] Status Write(const std::filesystem::path& path) const;

  private:
    struct Line {
        std::string text;
        std::string end;      // "\n", "\r\n" or "" for a last line without one
        std::string group;    // the group the line belongs to
        bool header = false;  // a group header
        bool locked = false;  // header: the group is immutable; entry: the key is
        std::string key;      // an entry's plain key; empty for other lines
        std::string value;
    };
    [[nodiscard]] const Line* FindEntry(std::string_view group, std::string_view key) const;
    void Append(std::string_view group, std::string_view key, std::string_view value);

    std::vector<Line> lines_;
    bool fileLocked_ = false;
};

}  // namespace vornex
