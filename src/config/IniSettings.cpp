/*
 * Reads and writes integer and text settings in an INI file, storing the default when a key has no
 * value yet. Integers are parsed strictly, so malformed text comes back as a Failure instead of a
 * guessed number. The readers return either a value or the error from parsing or writing, and the
 * hex flag must be the same for reading and writing a key.
 */
#include "config/IniSettings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "platform/ini/IniFile.h"

namespace vornex {

namespace {

Failure NotAnInteger(std::string_view text) {
    return Failure{"'" + std::string(text) + "' is not a valid integer value"};
}

Result<int> ParseDecimal(std::string_view text) {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, 10);
    // The whole text must be used up, so "12a", " 12" and "+12" fail, as does an empty text.
    // Parsing into 64 bits lets 2147483648 be read and then refused by the range check.
    if (error != std::errc{} || end != last || value < INT32_MIN || value > INT32_MAX) {
        return NotAnInteger(text);
    }
    return static_cast<int>(value);
}

// Up to eight hex digits, taken as a 32-bit pattern as the platform's converter does.
Result<int> ParseHex(std::string_view digits, std::string_view original) {
    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, 16);
    if (digits.empty() || error != std::errc{} || end != last) return NotAnInteger(original);
    // FFFFFFFF becomes -1 here, which matches how WriteIntSetting stores a negative value in hex.
    return static_cast<int>(value);
}

}  // namespace

Result<int> ParseIntSetting(std::string_view text, bool hex) {
    if (!hex) return ParseDecimal(text);
    // The prefix is only for the error message; the digits are parsed without it, and a text that
    // already starts with "0x" is refused.
    const std::string prefixed = "0x" + std::string(text);
    return ParseHex(text, prefixed);
}

// Checks the form, not the range: 99999999999 passes here but fails in ParseIntSetting. A lone "-"
// is refused because nothing is left after the sign.
bool IsDecimalInteger(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Result<int> ReadIntSettingOrWriteDefault(const std::filesystem::path& file,
                                         std::string_view section, std::string_view key,
                                         int defaultValue, bool hex) {
    const std::string text = ReadIniString(file, section, key, "");
    // A missing key and an empty value look the same and both lead to the default. A value that is
    // present but malformed is returned as an error and stays in the file.
    if (!text.empty()) return ParseIntSetting(text, hex);
    if (Status written = WriteIntSetting(file, section, key, defaultValue, hex); !written) {
        return written.Error();
    }
    return defaultValue;
}

Result<std::string> ReadTextSettingOrWriteDefault(const std::filesystem::path& file,
                                                  std::string_view section, std::string_view key,
                                                  std::string_view defaultValue) {
    std::string text = ReadIniString(file, section, key, "");
    if (!text.empty()) return text;
    // An empty default is not written, since an empty value would read back as missing anyway.
    if (!defaultValue.empty()) {
        if (Status written = WriteIniString(file, section, key, defaultValue); !written) {
            return written.Error();
        }
    }
    return std::string(defaultValue);
}

Status WriteIntSetting(const std::filesystem::path& file, std::string_view section,
                       std::string_view key, int value, bool hex) {
    // Large enough for the longest decimal, -2147483648, with its terminator.
    char text[16];
    if (hex) {
        // Pads to at least four digits without cutting longer values: 26 is written as 001A and -1
        // as FFFFFFFF.
        std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(value));
    } else {
        std::snprintf(text, sizeof text, "%d", value);
    }
    return WriteIniString(file, section, key, text);
}

}  // namespace vornex
