/*
 * Turns a skin's definition file into picture names, colours and element rectangles.
 * LoadSkinDefinition checks the kind and size of the file before reading it and fails as a whole
 * if that goes wrong; once the text is being parsed, a bad entry merely lands in the skipped list
 * with its reason. Element numbers are scanned in 64 bits and range checked before they are
 * narrowed to int.
 */
#include "skin/SkinDefinition.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "platform/file/AtomicFile.h"
#include "platform/ini/IniFile.h"

namespace vornex {
namespace {

bool IsBlank(char c) {
    // isspace is undefined for negative values, which a plain char can hold for bytes above 127,
    // such as those of UTF-8 text.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// One "%d": leading blanks, optional sign, digits. Advances `text` past it.
std::optional<std::int64_t> ScanNumber(std::string_view& text) {
    // Works on a position and leaves `text` untouched when no digit is found. From " -12,5" it
    // returns -12 and leaves ",5".
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    const std::size_t digits = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
        ++pos;
    if (pos == digits) return std::nullopt;
    std::uint64_t magnitude = 0;
    // Long digit runs saturate instead of wrapping; the range check refuses them.
    for (std::size_t i = digits; i < pos && magnitude <= INT64_MAX / 10; ++i) {
        // The loop condition keeps this at or below 9223372036854775809, which is two past
        // INT64_MAX but fits the unsigned type.
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    // Drops the whole run of digits, including those the loop did not add up, so that parsing
    // resumes behind the number.
    text.remove_prefix(pos);
    const auto value = static_cast<std::int64_t>(magnitude > INT64_MAX ? INT64_MAX : magnitude);
    return negative ? -value : value;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

ElementParse ParseElementEntry(std::string_view value) {
    if (value.empty()) return {std::nullopt, "empty value"};
    const std::size_t comma = value.find(',');
    // Without a comma the whole value is the name; the numbers then all stay 0 and the entry is
    // refused for its width.
    const std::string_view name = value.substr(0, comma);
    if (name.empty()) return {std::nullopt, "empty name"};
    if (name.size() > kMaxElementNameLength)
        return {std::nullopt, "name longer than 259 characters"};

    std::int64_t numbers[6] = {};
    std::string_view rest =
        comma == std::string_view::npos ? std::string_view{} : value.substr(comma);
    std::size_t scannedCount = 0;
    for (std::int64_t& number : numbers) {
        // In "a,10,20,30x,40" the width reads as 30, but "x,40" does not begin with a comma, so
        // the height stays 0 and the entry is refused.
        if (rest.empty() || rest.front() != ',') break;
        rest.remove_prefix(1);
        const std::optional<std::int64_t> scanned = ScanNumber(rest);
        if (!scanned) break;
        number = *scanned;
        ++scannedCount;
    }
    for (std::int64_t number : numbers) {
        // Has to precede the casts to int below. With each number at most 1,000,000, a sum such as
        // x + w + dx stays within 3,000,000.
        if (number > kMaxElementCoordinate || number < -kMaxElementCoordinate) {
            return {std::nullopt, "number out of range"};
        }
    }
    ElementDefinition element{std::string(name),
                              static_cast<int>(numbers[0]),
                              static_cast<int>(numbers[1]),
                              static_cast<int>(numbers[2]),
                              static_cast<int>(numbers[3]),
                              static_cast<int>(numbers[4]),
                              static_cast<int>(numbers[5])};
    if (element.w <= 0 || element.h <= 0) return {std::nullopt, "width or height not positive"};
    // After all seven fields, the rest of the line is what a screen reader calls the element.
    if (scannedCount == std::size(numbers) && !rest.empty() && rest.front() == ',')
        element.spokenName = std::string(Trimmed(rest.substr(1)));
    return {std::move(element), {}};
}

std::optional<SkinColor> ParseSkinColor(std::string_view value) {
    constexpr std::size_t kDigits = 6;
    // The prefix is removed only from a value of exactly eight characters, so "0x12" fails the
    // length test that follows.
    if (value.size() == kDigits + 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
        value.remove_prefix(2);
    if (value.size() != kDigits) return std::nullopt;
    SkinColor color = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, color, 16);
    // from_chars reports success for "12G456" after reading just "12"; comparing the stop position
    // refuses such a value.
    if (error != std::errc() || stop != end) return std::nullopt;
    return color;
}

SkinDefinition ParseSkinDefinition(const IniFile& ini) {
    SkinDefinition definition;
    // A missing key becomes an empty string, so for these fields absent and empty mean the same.
    auto screen = [&ini](std::string_view key) {
        return ini.Value("SCREEN", key).value_or(std::string());
    };
    definition.mask = screen("Mask");
    definition.normal = screen("Normal");
    definition.over = screen("Over");
    definition.down = screen("Down");
    definition.disable = screen("Disable");
    definition.title = screen("Title");
    definition.description = screen("Description");
    // Asked for directly, not through `screen`, to tell a missing key, which is no problem, from a
    // value that is no colour.
    if (const std::optional<std::string> focus = ini.Value("SCREEN", kFocusColorKey)) {
        definition.focusColor = ParseSkinColor(*focus);
        if (!definition.focusColor) {
            definition.skipped.push_back({std::string(kFocusColorKey), *focus,
                                          "not a colour: six hexadecimal digits BBGGRR expected "
                                          "(0000FF is red); the focus ring contrasts instead"});
        }
    }
    for (IniEntry& entry : ini.Entries("BUTTONPOS")) {
        ElementParse parsed = ParseElementEntry(entry.value);
        if (parsed.element) {
            definition.elements.push_back(std::move(*parsed.element));
        } else {
            // The entry can be moved from here because the parse result holds its own strings and
            // no views into the value.
            definition.skipped.push_back(
                {std::move(entry.key), std::move(entry.value), std::move(parsed.reason)});
        }
    }
    return definition;
}

Result<SkinDefinition> LoadSkinDefinition(const std::filesystem::path& file) {
    const std::string name = "'" + file.string() + "'";
    std::error_code error;
    // The error_code overloads report trouble through `error` and do not throw.
    if (!std::filesystem::is_regular_file(file, error))
        return Failure{"the skin definition " + name + " does not exist or is not a file"};
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return Failure{"cannot read the skin definition " + name + ": " + error.message()};
    // Tested before reading, so an oversized file is not brought into memory. A file of exactly
    // 4,194,304 bytes still passes.
    if (size > kMaxDefinitionBytes) {
        return Failure{"the skin definition " + name + " is too large (" + std::to_string(size) +
                       " bytes, at most " + std::to_string(kMaxDefinitionBytes) + ")"};
    }
    const auto text = ReadWholeFile(file);
    if (!text) return Failure{"cannot read the skin definition " + name};
    return ParseSkinDefinition(IniFile::Parse(*text));
}

}  // namespace vornex
