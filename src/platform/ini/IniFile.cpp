#include "platform/ini/IniFile.h"

#include <algorithm>

#include "platform/file/AtomicFile.h"

namespace vornex {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsComment(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The name of a "[name]" header line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    const auto close = trimmed.find(']');
    const std::string_view inner =
        trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    return Trim(inner);
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || IsComment(trimmed) || trimmed.front() == '[') return std::nullopt;
    const auto equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = Trim(trimmed.substr(0, equals));
    if (key.empty()) return std::nullopt;
    return KeyLine{key, Trim(trimmed.substr(equals + 1))};
}

std::string MakeKeyLine(std::string_view key, std::string_view value) {
    std::string line(key);
    line += '=';
    line += value;
    return line;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

IniWriteError::IniWriteError(const std::filesystem::path& path)
    : std::runtime_error("Unable to write to " + path.string()) {}

IniFile IniFile::Parse(std::string_view text) {
    IniFile file;
    if (text.empty()) return file;
    const auto firstNewline = text.find('\n');
    if (firstNewline != std::string_view::npos && firstNewline > 0 &&
        text[firstNewline - 1] == '\r') {
        file.eol_ = "\r\n";
    } else if (firstNewline != std::string_view::npos) {
        file.eol_ = "\n";
    }
    file.finalEol_ = text.back() == '\n';
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        file.lines_.emplace_back(line);
        start = end + 1;
    }
    return file;
}

IniFile IniFile::Load(const std::filesystem::path& path) {
    const auto content = ReadWholeFile(path);
    return content ? Parse(*content) : IniFile{};
}

std::optional<IniFile::Range> IniFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i]);
        if (!name || !EqualsIgnoreCase(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !SectionName(lines_[end]))
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::FindKey(const Range& range, std::string_view key) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const auto parsed = ParseKeyLine(lines_[i]);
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
    return std::string(ParseKeyLine(lines_[*index])->value);
}

std::vector<IniEntry> IniFile::Entries(std::string_view section) const {
    std::vector<IniEntry> entries;
    const auto range = FindSection(section);
    if (!range) return entries;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        const auto parsed = ParseKeyLine(lines_[i]);
        if (!parsed) continue;
        const bool seen = std::any_of(entries.begin(), entries.end(), [&](const IniEntry& e) {
            return EqualsIgnoreCase(e.key, parsed->key);
        });
        if (!seen) entries.push_back({std::string(parsed->key), std::string(parsed->value)});
    }
    return entries;
}

void IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const auto range = FindSection(section);
    if (!range) {
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(MakeKeyLine(key, value));
        return;
    }
    if (const auto index = FindKey(*range, key)) {
        // Keep the spelling of the key as the file has it.
        const std::string existingKey(ParseKeyLine(lines_[*index])->key);
        lines_[*index] = MakeKeyLine(existingKey, value);
        return;
    }
    // After the section's last non-blank line, so blank separators stay last.
    std::size_t insertAt = range->end;
    while (insertAt > range->header + 1 && Trim(lines_[insertAt - 1]).empty())
        --insertAt;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), MakeKeyLine(key, value));
}

std::string IniFile::Text() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i];
        if (i + 1 < lines_.size() || finalEol_) text += eol_;
    }
    return text;
}

void IniFile::Save(const std::filesystem::path& path) const {
    if (WriteFileAtomically(path, Text())) throw IniWriteError(path);
}

std::string ReadIniString(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view defaultValue) {
    auto value = IniFile::Load(file).Value(section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

void WriteIniString(const std::filesystem::path& file, std::string_view section,
                    std::string_view key, std::string_view value) {
    IniFile ini = IniFile::Load(file);
    ini.SetValue(section, key, value);
    ini.Save(file);
}

}  // namespace vornex
