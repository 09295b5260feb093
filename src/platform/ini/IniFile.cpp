/*
 * Keeps an ini file as a list of lines, each text apart from its ending, and interprets those
 * lines at every lookup instead of building a table of keys. Parse fills the list and Text joins
 * it again, so unedited content comes back byte for byte. A lookup finds the section's range of
 * lines first and then the key within it, and SetValue takes the same two steps before it changes
 * or inserts a line. Ranges and indexes are positions in that list, so an insertion can make
 * earlier ones out of date.
 */
#include "platform/ini/IniFile.h"

#include <algorithm>
#include <unordered_set>

#include "platform/file/AtomicFile.h"
#include "platform/result/Result.h"

namespace vornex {
namespace {

// CR is included because Parse can leave one on an unterminated last line, and it must not become
// part of a value.
constexpr std::string_view kBlanks = " \t\r\n\v\f";

// The result is a view into the caller's text and lives no longer than that text; blank input
// gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Bytes outside A to Z pass unchanged, so UTF-8 sequences stay intact and the locale plays no
// part.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), LowerAscii);
    return folded;
}

// A hand-edited VID="2F68" means 2F68: the desktop's reader drops one pair.
std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quote from counting as both ends. Blanks inside the quotes
    // survive, because the caller trims before this step.
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\'')) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Looks at the first character only: in "a=1 ; x" the value is "1 ; x".
bool IsComment(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The name of a "[name]" header line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    const auto close = trimmed.find(']');
    // The count is close - 1 because the name starts at index 1: "[ab]" has its bracket at 3, so
    // two characters are taken. Without a bracket the rest of the line is the name, and "[]" is
    // still a header, with an empty name.
    const std::string_view inner =
        trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    return Trim(inner);
}

// Both views point into the line that was parsed, so they must not be used after its text changes.
struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || IsComment(trimmed) || trimmed.front() == '[') return std::nullopt;
    // The first equals sign splits the line: "a=b=c" gives key "a" and value "b=c".
    const auto equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = Trim(trimmed.substr(0, equals));
    if (key.empty()) return std::nullopt;
    return KeyLine{key, Unquote(Trim(trimmed.substr(equals + 1)))};
}

std::string MakeKeyLine(std::string_view key, std::string_view value) {
    std::string line(key);
    line += '=';
    line += value;
    return line;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal sizes are checked first, since the walk over b is bounded only by the length of a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile file;
    std::size_t start = 0;
    // Text that ends in LF yields no extra empty line: "a\n" is one line, while "a\nb" is two, the
    // second with an empty ending.
    while (start < text.size()) {
        const auto newline = text.find('\n', start);
        if (newline == std::string_view::npos) {
            // A last line without LF keeps even a trailing CR as it is.
            file.lines_.push_back({std::string(text.substr(start)), ""});
            break;
        }
        std::string_view line = text.substr(start, newline - start);
        // Only the CR directly before the LF belongs to the ending; any earlier one stays in the
        // text.
        const bool crlf = !line.empty() && line.back() == '\r';
        if (crlf) line.remove_suffix(1);
        file.lines_.push_back({std::string(line), crlf ? "\r\n" : "\n"});
        start = newline + 1;
    }
    if (!file.lines_.empty() && !file.lines_.front().end.empty())
        file.eol_ = file.lines_.front().end;
    return file;
}

IniFile IniFile::Load(const std::filesystem::path& path) {
    const auto content = ReadWholeFile(path, kMaxIniFileBytes);
    return content ? Parse(*content) : IniFile{};
}

Result<IniFile, ReadFailure> IniFile::Read(const std::filesystem::path& path) {
    const auto content = ReadWholeFile(path, kMaxIniFileBytes);
    if (content) return Parse(*content);
    // A missing file counts as success so that a first write can create it.
    if (content.Error().kind == ReadError::Missing) return IniFile{};
    return content.Error();
}

// Only the last line may have an empty ending, or Text would run two lines together. Appending "c"
// after an unterminated "b" therefore gives "b" the file's ending and leaves "c" without one.
void IniFile::InsertLine(std::size_t at, std::string text) {
    std::string end = eol_;
    // A new last line after one without an ending takes over that lack.
    if (at == lines_.size() && !lines_.empty() && lines_.back().end.empty()) {
        std::swap(end, lines_.back().end);
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), {std::move(text), end});
}

std::optional<IniFile::Range> IniFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i].text);
        if (!name || !EqualsIgnoreCase(*name, section)) continue;
        std::size_t end = i + 1;
        // Any header ends the range, even one repeating the same name. With "[a]", "x=1", "[b]" at
        // 0 to 2, section "a" gives header 0 and end 2.
        while (end < lines_.size() && !SectionName(lines_[end].text))
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::FindKey(const Range& range, std::string_view key) const {
    // Starts below the header; the index returned counts from the start of the file, not of the
    // section.
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const auto parsed = ParseKeyLine(lines_[i].text);
        if (parsed && EqualsIgnoreCase(parsed->key, key)) return i;
    }
    return std::nullopt;
}

bool IniFile::HasSection(std::string_view section) const {
    return FindSection(section).has_value();
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) return std::nullopt;
    const auto index = FindKey(*range, key);
    if (!index) return std::nullopt;
    // The parse cannot come back empty here, as FindKey returns only lines that parse as keys.
    return std::string(ParseKeyLine(lines_[*index].text)->value);
}

std::vector<IniEntry> IniFile::Entries(std::string_view section) const {
    std::vector<IniEntry> entries;
    const auto range = FindSection(section);
    if (!range) return entries;
    std::unordered_set<std::string> seen;  // folded keys: one look-up per line
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        const auto parsed = ParseKeyLine(lines_[i].text);
        // Lines that are not keys never reach the set. After "Key=1", a later "KEY=2" folds to the
        // same "key" and is skipped, so the entry keeps the first spelling and value.
        if (!parsed || !seen.insert(FoldCase(parsed->key)).second) continue;
        entries.push_back({std::string(parsed->key), std::string(parsed->value)});
    }
    return entries;
}

void IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const auto range = FindSection(section);
    if (!range) {
        // A blank line separates the new section from what precedes it, unless the file is empty
        // or already ends in a blank line.
        if (!lines_.empty() && !Trim(lines_.back().text).empty()) InsertLine(lines_.size(), "");
        InsertLine(lines_.size(), "[" + std::string(section) + "]");
        InsertLine(lines_.size(), MakeKeyLine(key, value));
        return;
    }
    if (const auto index = FindKey(*range, key)) {
        // Keep the spelling of the key as the file has it.
        const std::string existingKey(ParseKeyLine(lines_[*index].text)->key);
        // The line is rebuilt without its old spacing or quotes, so setting 2 turns "Key = 1" into
        // "Key=2"; its ending is left alone.
        lines_[*index].text = MakeKeyLine(existingKey, value);
        return;
    }
    // After the section's last non-blank line, so blank separators stay last.
    std::size_t insertAt = range->end;
    // With the header at 4, a key at 5, a blank at 6 and the end at 7, the new key goes in at 6.
    // The lower bound keeps it below the header when the section holds nothing but blanks.
    while (insertAt > range->header + 1 && Trim(lines_[insertAt - 1].text).empty())
        --insertAt;
    InsertLine(insertAt, MakeKeyLine(key, value));
}

std::string IniFile::Text() const {
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        text += line.end;
    }
    return text;
}

Status IniFile::Write(const std::filesystem::path& path) const {
    if (const Status written = WriteFileAtomically(path, Text()); !written) {
        return Failure{"Unable to write to " + path.string() + ": " + written.Reason()};
    }
    return {};
}

std::string ReadIniString(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view defaultValue) {
    auto value = IniFile::Load(file).Value(section, key);
    // The default stands in only for an absent key; "key=" gives an empty string.
    return value ? std::move(*value) : std::string(defaultValue);
}

Status WriteIniString(const std::filesystem::path& file, std::string_view section,
                      std::string_view key, std::string_view value) {
    // Read, not Load: Load would present an unreadable file as empty, and the write below would
    // then replace it with this single key.
    Result<IniFile, ReadFailure> ini = IniFile::Read(file);
    if (!ini) {
        return Failure{"Unable to write to " + file.string() + ": it cannot be read (" +
                       ini.Reason() + ") and is kept as it is"};
    }
    ini->SetValue(section, key, value);
    return ini->Write(file);
}

}  // namespace vornex
