/*
 * Keeps the palette in two parallel forms, numbers in slots_ and file text in lines_, and SetSlot
 * changes both together. Load splits the file into lines, parses the first sixteen and stores each
 * back through SetSlot, which rewrites it in standard form; Save joins the lines again.
 * fileNotRead_ carries a failed read from Load to the next Save.
 */
#include "profiles/CustomPalette.h"

#include <cctype>
#include <cstdio>

#include "platform/file/AtomicFile.h"
#include "platform/file/FileSystem.h"

namespace vornex {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kMaxHexDigits = 8;

char SlotLetter(int index) {
    return static_cast<char>('A' + index);
}

bool IsValidSlot(int index) {
    return index >= 0 && index < CustomPalette::kSlotCount;
}

// Lines end at CR LF, LF or CR alone, as the desktop's string lists split them:
// a file saved with CR endings must not read as one line and lose slots B..P.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        // The last line may lack a line end; an empty line between others is kept, because
        // position decides the slot.
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // CR LF counts as one end: in "a\r\nb" the CR is at 1, and start moves from 2 to 3.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
    }
    return lines;
}

// A hexadecimal number as a C "%X" conversion reads it: leading blanks, an
// optional sign and "0x", then digits; what follows is ignored. More than
// eight significant digits do not fit a colour and count as no number.
std::optional<std::int32_t> ParseHex(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    // The prefix is skipped only when a digit follows it; "0xG" is read as the single digit 0.
    if (text.size() - pos >= 3 && text[pos] == '0' &&
        (text[pos + 1] == 'x' || text[pos + 1] == 'X') &&
        std::isxdigit(static_cast<unsigned char>(text[pos + 2]))) {
        pos += 2;
    }
    std::uint64_t value = 0;
    std::size_t significant = 0;
    const std::size_t first = pos;
    for (; pos < text.size() && std::isxdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos])));
        value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10);
        // Leading zeros are not counted, so "0000000000FF" is 255. Stopping at the ninth
        // significant digit also keeps value far from overflowing.
        if (value != 0 && ++significant > kMaxHexDigits) return std::nullopt;
    }
    // No digits means no number, which keeps an empty value apart from a stored 0.
    if (pos == first) return std::nullopt;
    auto bits = static_cast<std::uint32_t>(value);
    // Unsigned negation wraps, so "-1" becomes 0xFFFFFFFF, which is kEmpty as a signed value.
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

}  // namespace

// lines_ starts empty, so the slots must be set in ascending order for each appended line to land
// at its own index.
CustomPalette::CustomPalette() {
    for (int i = 0; i < kSlotCount; ++i)
        SetSlot(i, kEmpty);
}

std::int32_t CustomPalette::ParseLine(const std::string& line, int index) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) return kEmpty;
    const std::string expected = std::string("Color") + SlotLetter(index);
    // The whole text before '=' must equal the expected name, case included. "ColorB=0000FF" gives
    // 255 for index 1 and kEmpty for index 0.
    if (line.compare(0, equals, expected) != 0) return kEmpty;
    return ParseHex(std::string_view(line).substr(equals + 1)).value_or(kEmpty);
}

// Six digits are a minimum: 255 becomes "ColorA=0000FF", while kEmpty is written as FFFFFFFF and
// parses back to -1.
std::string CustomPalette::FormatLine(int index, std::int32_t value) {
    char line[32];
    std::snprintf(line, sizeof line, "Color%c=%06X", SlotLetter(index),
                  static_cast<unsigned>(value));
    return line;
}

Status CustomPalette::Load(const fs::path& file) {
    lines_.clear();
    const auto text = ReadWholeFile(file, kMaxPaletteFileBytes);
    if (text) lines_ = SplitLines(*text);
    // A missing file is a normal first start, not a failure, so it leaves nothing to set aside.
    fileNotRead_ = !text && text.Error().kind != ReadError::Missing;
    for (int i = 0; i < kSlotCount; ++i) {
        const auto line = static_cast<std::size_t>(i);
        // Line i is parsed before SetSlot overwrites it. In a file of three lines, slots 3 to 15
        // are appended as empty.
        SetSlot(i, line < lines_.size() ? ParseLine(lines_[line], i) : kEmpty);
    }
    if (!fileNotRead_) return {};
    return Failure{file.string() + " cannot be read (" + text.Reason() +
                   "): the colour palette is empty, and the file is kept beside the new one "
                   "when a colour is stored"};
}

Status CustomPalette::Save(const fs::path& file) {
    (void)CreateFolders(file.parent_path());  // a folder that cannot be made fails the write
    if (fileNotRead_) {
        // The unread file must be moved before the write replaces it. The flag is cleared only on
        // success, so a later Save tries the move again.
        if (Status aside = SetAsideIfPresent(file, "unread"); !aside) return aside;
        fileNotRead_ = false;
    }
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += kLineEnd;
    }
    return WriteFileAtomically(file, text);
}

void CustomPalette::SetSlot(int index, std::int32_t value) {
    if (!IsValidSlot(index)) return;
    const auto line = static_cast<std::size_t>(index);
    std::string formatted = FormatLine(index, value);
    if (line < lines_.size()) {
        lines_[line] = std::move(formatted);
    } else {
        lines_.push_back(std::move(formatted));
    }
    slots_[line] = value;
}

std::int32_t CustomPalette::SlotValue(int index) const {
    return IsValidSlot(index) ? slots_[static_cast<std::size_t>(index)] : kEmpty;
}

// Gives 0 for black as well as for an empty slot; SlotValue tells them apart.
std::uint32_t CustomPalette::Color(int index) const {
    const std::int32_t value = SlotValue(index);
    return value == kEmpty ? 0 : static_cast<std::uint32_t>(value);
}

// Searches slots 0..8 only. Black (0) does not match an empty slot, which holds -1.
int CustomPalette::Find(std::uint32_t color) const {
    for (int i = 0; i < kShownSlots; ++i) {
        if (slots_[static_cast<std::size_t>(i)] == static_cast<std::int32_t>(color)) return i;
    }
    return -1;
}

// Returns -1 once A..I are taken, even if J..P are free.
int CustomPalette::FirstFreeSlot() const {
    for (int i = 0; i < kShownSlots; ++i) {
        if (slots_[static_cast<std::size_t>(i)] == kEmpty) return i;
    }
    return -1;
}

fs::path PaletteFileName(const fs::path& programFolder) {
    return programFolder / "config" / "customDefineColor.txt";
}

}  // namespace vornex
