#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vornex {

// A zero-terminated UTF-16LE text in a fixed byte field of a record.
// Reading stops at the first zero unit or after `maxUnits`, so a field whose
// terminator a hand-made file overwrote still reads as at most `maxUnits`.
[[nodiscard]] std::u16string ReadUtf16Field(std::span<const std::uint8_t> field,
                                            std::size_t maxUnits);

// Clears the field and stores at most `maxUnits` units of `text`, never
// splitting a surrogate pair; the units after the text stay zero.
void WriteUtf16Field(std::span<std::uint8_t> field, std::u16string_view text, std::size_t maxUnits);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string Utf16ToUtf8(std::u16string_view text);
// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
[[nodiscard]] std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace vornex
