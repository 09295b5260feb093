/*
 * Chooses the interface language from a saved setting and the system's language id, and answers
 * text and font lookups from the chosen tables. ChooseTables keeps two languages: the current one
 * supplies the texts, the system one supplies only the fallback font name. Without a choice, the
 * language getters answer English and the lookups give empty views.
 */
#include "app/languages/InterfaceTexts.h"

namespace vornex {

Language LanguageOfSystemId(int windowsLanguageId) {
    switch (windowsLanguageId) {
        case kLanguageIdChineseTaiwan:
        case kLanguageIdChineseHongKong:
            return Language::TraditionalChinese;
        case kLanguageIdGermanGermany:
            return Language::German;
        case kLanguageIdChinesePrc:
            return Language::SimplifiedChinese;
        default:
            return Language::English;
    }
}

std::optional<Language> LanguageOfSetting(int languageSetting) {
    switch (languageSetting) {
        case 0:
            return Language::English;
        case 1:
            return Language::SimplifiedChinese;
        case 2:
            return Language::TraditionalChinese;
        case 3:
            return Language::German;
        default:
            return std::nullopt;
    }
}

LanguageChoice ChooseTables(int languageSetting, int systemLanguageId) {
    LanguageChoice choice;
    choice.system = LanguageOfSystemId(systemLanguageId);
    // Setting 3 gives German on any system; 7 matches no case, so the system's language is used.
    choice.current = LanguageOfSetting(languageSetting).value_or(choice.system);
    return choice;
}

Language InterfaceTexts::Current() const {
    return choice_ ? choice_->current : Language::English;
}

Language InterfaceTexts::System() const {
    return choice_ ? choice_->system : Language::English;
}

std::string_view InterfaceTexts::TextOf(int index) const {
    // The range is checked before the cast, which would turn -1 into a huge index.
    if (!choice_ || index < 0 || index >= kLanguageTextCount) return {};
    return StringTableOf(choice_->current)[static_cast<std::size_t>(index)];
}

std::string_view InterfaceTexts::FallbackFont() const {
    if (!choice_) return {};
    return StringTableOf(choice_->system)[kFontNameIndex];
}

std::string_view ChooseInterfaceFont(std::string_view wanted, std::string_view fallback,
                                     std::span<const std::string> installed) {
    bool wantedFound = false;
    bool fallbackFound = false;
    for (const std::string& family : installed) {
        wantedFound = wantedFound || family == wanted;
        fallbackFound = fallbackFound || family == fallback;
        if (wantedFound && fallbackFound) break;
    }
    // The wanted name is also returned when neither font is installed. The result views the
    // caller's text, not an entry of `installed`.
    return !wantedFound && fallbackFound ? fallback : wanted;
}

}  // namespace vornex
