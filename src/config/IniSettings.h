#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result/Result.h"

namespace vornex {

// Decimal (optional leading minus) or, with `hex`, plain hexadecimal digits.
// The text is converted as "0x" + text, so the failure names it with that
// prefix: "'<text>' is not a valid integer value".
Result<int> ParseIntSetting(std::string_view text, bool hex);
// A decimal integer in form (optional minus, digits), whatever its size: one
// too large for a number is a value out of range, not a word.
[[nodiscard]] bool IsDecimalInteger(std::string_view text);

// Every key of the program lives in one section and a missing key is written
// back with its default, so after one run each file lists the keys in use
// (the ReadIntSetting and ReadTextSetting of the settings' description).
// Fails on a value that does not convert or a default the system refused.
Result<int> ReadIntSettingOrWriteDefault(const std::filesystem::path& file,
                                         std::string_view section, std::string_view key,
                                         int defaultValue, bool hex);
// An empty default is not written back.
Result<std::string> ReadTextSettingOrWriteDefault(const std::filesystem::path& file,
                                                  std::string_view section, std::string_view key,
                                                  std::string_view defaultValue);
// Decimal digits, or with `hex` the form "%04X".
Status WriteIntSetting(const std::filesystem::path& file, std::string_view section,
                       std::string_view key, int value, bool hex);

}  // namespace vornex
