#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "languages/AddedTexts.h"
#include "languages/StringTables.h"

namespace vornex {

// Windows language ids that pick a table other than English.
inline constexpr int kLanguageIdChineseTaiwan = 1028;
inline constexpr int kLanguageIdGermanGermany = 1031;
inline constexpr int kLanguageIdChinesePrc = 2052;
inline constexpr int kLanguageIdChineseHongKong = 3076;

// The table the system's default language alone would pick.
[[nodiscard]] Language LanguageOfSystemId(int windowsLanguageId);

// The `Language` setting of language.ini: 0 English, 1 Simplified Chinese, 2 Traditional
// Chinese, 3 German; nullopt for any other value (-1 when absent), which follows the system.
[[nodiscard]] std::optional<Language> LanguageOfSetting(int languageSetting);

struct LanguageChoice {
    Language system = Language::English;   // only the source of a fallback font
    Language current = Language::English;  // every text comes from here
};

[[nodiscard]] LanguageChoice ChooseTables(int languageSetting, int systemLanguageId);

// The interface texts of the chosen language. A default-constructed one has no current table
// yet and gives empty texts.
class InterfaceTexts {
  public:
    InterfaceTexts() = default;
    explicit InterfaceTexts(LanguageChoice choice) : choice_(choice) {}

    [[nodiscard]] bool HasTables() const { return choice_.has_value(); }
    [[nodiscard]] Language Current() const;
    [[nodiscard]] Language System() const;

    // Empty for an index outside the table or when there is no current table.
    [[nodiscard]] std::string_view TextOf(int index) const;
    // The font the current table asks for, and the one the system table would use instead.
    [[nodiscard]] std::string_view WantedFont() const { return TextOf(kFontNameIndex); }
    [[nodiscard]] std::string_view FallbackFont() const;
    // One of our texts beyond the tables (AddedTexts) in the current language;
    // English without tables.
    [[nodiscard]] std::string_view Added(std::string_view english) const;

  private:
    std::optional<LanguageChoice> choice_;
};

// The text index of a menu item's caption (tray menu and assignment menu), or -1 for an item
// whose caption is not set from the tables.
[[nodiscard]] int MenuCaptionIndex(std::string_view menuItem);

// The interface font among the installed families (names compared exactly): the fallback when
// only it is installed, otherwise the wanted one, installed or not (the platform substitutes).
[[nodiscard]] std::string_view ChooseInterfaceFont(std::string_view wanted,
                                                   std::string_view fallback,
                                                   std::span<const std::string> installed);

}  // namespace vornex
