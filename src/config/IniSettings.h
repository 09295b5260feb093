#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vornex {

// A numeric key whose text does not convert: "'<text>' is not a valid integer value".
class ConvertError : public std::runtime_error {
  public:
    explicit ConvertError(std::string_view text);
};

// Decimal (optional leading minus) or, with `hex`, plain hexadecimal digits.
// The text is converted as "0x" + text, so the error names it with that prefix.
int ParseIntSetting(std::string_view text, bool hex);

// Every key of the program lives in one section and a missing key is written
// back with its default, so after one run each file lists the keys in use
// (the ReadIntSetting and ReadTextSetting of the settings' description).
int ReadIntSettingOrWriteDefault(const std::filesystem::path& file, std::string_view section,
                                 std::string_view key, int defaultValue, bool hex);
// An empty default is not written back.
std::string ReadTextSettingOrWriteDefault(const std::filesystem::path& file,
                                          std::string_view section, std::string_view key,
                                          std::string_view defaultValue);
// Decimal digits, or with `hex` the form "%04X".
void WriteIntSetting(const std::filesystem::path& file, std::string_view section,
                     std::string_view key, int value, bool hex);

}  // namespace vornex
