/*
 * Maps an interface language to the skin folder to load from. SkinSetFolder asks SkinSetName for
 * the subfolder and falls back to the skins folder itself when the name is empty or the set lacks
 * its main file.
 */
#include "languages/SkinSets.h"

#include <system_error>

namespace vornex {

std::string_view SkinSetName(Language language) {
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a language is added.
    switch (language) {
        case Language::German:
            return "de";
        case Language::SimplifiedChinese:
            return "zh-Hans";
        case Language::TraditionalChinese:
            return "zh-Hant";
        case Language::English:
            break;
    }
    return {};
}

std::filesystem::path SkinSetFolder(const std::filesystem::path& skinsFolder, Language language,
                                    std::string_view mainSkinFile) {
    const std::string_view name = SkinSetName(language);
    if (name.empty()) return skinsFolder;
    const std::filesystem::path set = skinsFolder / name;
    std::error_code error;
    // The error_code overload reports a missing or unreadable path as false instead of throwing,
    // so such a set also ends in the fallback.
    return std::filesystem::is_regular_file(set / mainSkinFile, error) ? set : skinsFolder;
}

}  // namespace vornex
