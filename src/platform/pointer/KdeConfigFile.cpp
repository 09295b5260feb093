/*
 * Splits a settings file into lines, tags each with its group, plain key, value and lock, and
 * joins them again for writing. Parse carries the current group from header to header; lookups
 * then scan the tagged lines, while edits change both a line's text and its tags so that later
 * reads agree with what will be written. Changes stay in memory until Write is called.
 */
#include "platform/pointer/KdeConfigFile.h"

#include "platform/file/AtomicFile.h"
#include "platform/file/FileSystem.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;

// Far larger than any real settings file.
constexpr std::uintmax_t kMaxBytes = 4u << 20;

// Strips spaces and tabs only and returns a view into the input, so the input must outlive the
// result. Blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "[A][B][$i]" -> the group "A][B", locked. Flags are the last bracket only.
struct Header {
    std::string group;
    bool flagsOnly = false;
    bool locked = false;
};

// Expects text that starts with '['. For "[A][B][$i]" the inside is "A][B][$i"; the last "][$" is
// at 4, so the group is the first four characters, "A][B", and the 'i' after it sets the lock.
// Without a closing bracket the inside is empty, and so is the group.
Header ParseHeader(std::string_view text) {
    Header header;
    const std::size_t close = text.rfind(']');
    std::string_view inside = text.substr(1, close == std::string_view::npos ? 0 : close - 1);
    const std::size_t flags = inside.rfind("][$");
    if (inside.starts_with('$')) {
        header.flagsOnly = true;
        header.locked = inside.find('i') != std::string_view::npos;
        return header;
    }
    if (flags != std::string_view::npos) {
        header.locked = inside.find('i', flags) != std::string_view::npos;
        inside = inside.substr(0, flags);
    }
    header.group = inside;
    return header;
}

// "Key[$i]" is the plain key, locked; "Key[de]" a localized one (no plain key).
struct Key {
    std::string plain;
    bool locked = false;
};

// Walks the brackets one after another, so several flags may follow a key. The first option
// without '$' gives an empty key, which keeps "Name[de]" from being found or edited as "Name". An
// unclosed bracket ends the walk with the flags seen so far.
Key ParseKey(std::string_view raw) {
    const std::size_t open = raw.find('[');
    if (open == std::string_view::npos) return {std::string(raw), false};
    Key key{std::string(raw.substr(0, open)), false};
    for (std::size_t at = open; at < raw.size() && raw[at] == '[';) {
        const std::size_t close = raw.find(']', at);
        if (close == std::string_view::npos) break;
        const std::string_view option = raw.substr(at + 1, close - at - 1);
        if (!option.starts_with('$')) return {};
        key.locked = key.locked || option.find('i') != std::string_view::npos;
        at = close + 1;
    }
    return key;
}

}  // namespace

KdeConfigFile KdeConfigFile::Parse(std::string_view text) {
    KdeConfigFile file;
    std::string group;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        Line line;
        line.text = text.substr(0, newline);
        // The terminator is kept apart from the text so that Text can give back an unedited file
        // byte for byte. For "a=1\r\n" the text is "a=1" and the end "\r\n".
        line.end = newline == std::string_view::npos ? "" : "\n";
        text = newline == std::string_view::npos ? "" : text.substr(newline + 1);
        if (line.text.ends_with('\r')) {
            line.text.pop_back();
            line.end = "\r" + line.end;
        }
        const std::string_view content = Trimmed(line.text);
        if (content.starts_with('[')) {
            const Header header = ParseHeader(content);
            if (header.flagsOnly) {
                // A header of flags alone locks the file only while no named group has begun. It
                // does not change the current group, and its line is kept as plain text.
                file.fileLocked_ = file.fileLocked_ || (group.empty() && header.locked);
            } else {
                group = header.group;
                line.header = true;
                line.locked = header.locked;
            }
        } else if (!content.empty() && !content.starts_with('#')) {
            const std::size_t equals = content.find('=');
            // A line without '=' gets no key but still stays in the list, so it is written back
            // unchanged.
            if (equals != std::string_view::npos) {
                const Key key = ParseKey(Trimmed(content.substr(0, equals)));
                line.key = key.plain;
                line.locked = key.locked;
                line.value = Trimmed(content.substr(equals + 1));
            }
        }
        line.group = group;
        file.lines_.push_back(std::move(line));
    }
    return file;
}

Result<KdeConfigFile> KdeConfigFile::Load(const fs::path& path) {
    // An absent file is no error, so the first SetValue and Write can create it.
    if (!Exists(path)) return KdeConfigFile{};
    const auto text = ReadWholeFile(path, kMaxBytes);
    if (!text) return Failure{"cannot read " + path.string() + ": " + text.Reason()};
    return Parse(text.Value());
}

// Runs to the end instead of stopping at the first match, because the last repeated entry counts.
// The pointer leads into lines_ and is invalid once a line is inserted.
const KdeConfigFile::Line* KdeConfigFile::FindEntry(std::string_view group,
                                                    std::string_view key) const {
    const Line* found = nullptr;
    for (const Line& line : lines_) {
        if (!line.header && line.group == group && line.key == key) found = &line;
    }
    return found;
}

std::optional<std::string> KdeConfigFile::Value(std::string_view group,
                                                std::string_view key) const {
    const Line* entry = FindEntry(group, key);
    if (!entry) return std::nullopt;
    return entry->value;
}

bool KdeConfigFile::Locked(std::string_view group, std::string_view key) const {
    if (fileLocked_) return true;
    for (const Line& line : lines_) {
        // A locked header covers each key of its group, a locked entry just its own key. One
        // locked line is enough, even when a later repeat of the key is not locked.
        if (line.locked && line.group == group && (line.header || line.key == key)) return true;
    }
    return false;
}

Status KdeConfigFile::SetValue(std::string_view group, std::string_view key,
                               std::string_view value) {
    if (Locked(group, key)) {
        return Failure{"the entry " + std::string(key) + " of [" + std::string(group) +
                       "] is locked by the administrator"};
    }
    const Line* found = FindEntry(group, key);
    if (!found) {
        Append(group, key, value);
        return {};
    }
    // The index turns the const pointer from the lookup into a line that can be changed.
    Line& entry = lines_[static_cast<std::size_t>(found - lines_.data())];
    const std::size_t equals = entry.text.find('=');
    // Keeps everything up to the old value, with flags and spacing: "Key = 5" set to 7 keeps "Key
    // = " and becomes "Key = 7". When there is no old value, the cut falls right after the '='.
    const std::size_t start = entry.text.find_first_not_of(" \t", equals + 1);
    entry.text = entry.text.substr(0, start == std::string::npos ? equals + 1 : start);
    entry.text += value;
    entry.value = value;
    return {};
}

// After the last entry of the group's last section (a comment there may
// belong to the next group), or in a new
// section at the end, set off by a blank line as KDE writes them.
void KdeConfigFile::Append(std::string_view group, std::string_view key, std::string_view value) {
    Line entry{std::string(key) + "=" + std::string(value),
               "\n",
               std::string(group),
               false,
               false,
               std::string(key),
               std::string(value)};
    std::size_t at = lines_.size();
    bool inGroup = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view content = Trimmed(lines_[i].text);
        // The header itself counts here, so a section without entries gets its first one directly
        // below the header. With "[A]", "x=1", a blank line and "[B]", a new key of A goes in at
        // index 2, ahead of the blank line.
        if (lines_[i].group == group && !content.empty() && !content.starts_with('#')) {
            at = i + 1;
            inGroup = true;
        }
    }
    // A last line without a terminator would run together with what follows: "x=1" and "y=2" would
    // become "x=1y=2".
    if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = "\n";
    if (!inGroup) {
        if (!lines_.empty() && !Trimmed(lines_.back().text).empty()) {
            lines_.push_back(Line{"", "\n", lines_.back().group, false, false, {}, {}});
        }
        lines_.push_back(
            Line{"[" + std::string(group) + "]", "\n", std::string(group), true, false, {}, {}});
        // Taken again because the header, and perhaps a blank line, were added since the first
        // value was set.
        at = lines_.size();
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
}

std::string KdeConfigFile::Text() const {
    std::string text;
    for (const Line& line : lines_)
        text += line.text + line.end;
    return text;
}

Status KdeConfigFile::Write(const fs::path& path) const {
    Status written = CreateFolders(path.parent_path());
    // Runs only once the folder exists; otherwise the failure from creating it is the one
    // reported.
    if (written) written = WriteFileAtomically(path, Text());
    if (!written) return Failure{"cannot write " + path.string() + ": " + written.Reason()};
    return {};
}

}  // namespace vornex
