/*
 * Moves text between the UTF-16 byte fields of a record, UTF-16 strings and UTF-8 strings. The
 * field functions copy units without checking them, except where a long text is cut, so an
 * unpaired surrogate passes through them and is replaced only on conversion to UTF-8. Both
 * conversions go one code point at a time, and bad input neither stops them nor reports an error.
 */
#include "profiles/Utf16Field.h"

#include <algorithm>

namespace vornex {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Expects a code point up to 0x10FFFF that is no surrogate; the callers see to that. U+20AC takes
// the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    auto put = [&out](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

// Above 0xFFFF the offset from 0x10000 is split into two ten-bit halves: U+1F600 leaves 0xF600,
// which gives D83D DE00.
void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// One code point from the front of `text`; U+FFFD for a malformed sequence,
// consuming one byte so that decoding always moves on.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    // On this and the later failures `pos` stays just past the lead byte, so the bytes after it
    // are decoded afresh: a text ending in E2 82 gives two U+FFFD.
    if (pos + static_cast<std::size_t>(extra) > text.size()) return kReplacement;
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Refuses overlong forms (C0 80 would decode to 0, below its minimum of 0x80), values past
    // Unicode's end and encoded surrogates such as ED A0 80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    pos += static_cast<std::size_t>(extra);
    return cp;
}

}  // namespace

std::u16string ReadUtf16Field(std::span<const std::uint8_t> field, std::size_t maxUnits) {
    std::u16string text;
    // An odd last byte is left out, so field[i + 1] stays in range.
    const std::size_t units = std::min(maxUnits, field.size() / 2);
    for (std::size_t i = 0; i < 2 * units; i += 2) {
        const auto unit = static_cast<char16_t>(field[i] | (field[i + 1] << 8));
        if (unit == 0) break;
        text.push_back(unit);
    }
    return text;
}

void WriteUtf16Field(std::span<std::uint8_t> field, std::u16string_view text,
                     std::size_t maxUnits) {
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    std::size_t units = std::min({text.size(), maxUnits, field.size() / 2});
    // A cut after a high surrogate would store half a pair, so a pair astride a limit of 10 units
    // leaves 9.
    if (units > 0 && units < text.size() && IsHighSurrogate(text[units - 1])) --units;
    for (std::size_t i = 0; i < units; ++i) {
        field[2 * i] = static_cast<std::uint8_t>(text[i] & 0xFF);
        field[2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
    }
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for the whole result: no sequence gives more units than it has bytes.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();)
        AppendUtf16(out, DecodeUtf8(text, pos));
    return out;
}

}  // namespace vornex
