#pragma once

#include <array>
#include <string_view>

namespace vornex {

// Every worded text of the interface, in one of four languages, by index.
inline constexpr int kLanguageTextCount = 78;
// The last entry of each table names the interface font of that language.
inline constexpr int kFontNameIndex = 77;

enum class Language { English, German, SimplifiedChinese, TraditionalChinese };

// UTF-8 strings, exactly as shown (leading spaces included).
using StringTable = std::array<std::string_view, kLanguageTextCount>;

[[nodiscard]] const StringTable& StringTableOf(Language language);

}  // namespace vornex
