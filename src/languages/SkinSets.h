#pragma once

#include <filesystem>
#include <string_view>

#include "languages/StringTables.h"

namespace vornex {

// Our skins come in one set of pictures per interface language: the English
// set is the skins folder itself, every other one a folder in it named here
// ("de", "zh-Hans", "zh-Hant"); empty for English.
[[nodiscard]] std::string_view SkinSetName(Language language);

// The folder of `language`'s set in `skinsFolder` when it holds `mainSkinFile`,
// else `skinsFolder` itself: the English set, or a skins folder without sets
// (someone else's), shown as it is.
[[nodiscard]] std::filesystem::path SkinSetFolder(const std::filesystem::path& skinsFolder,
                                                  Language language, std::string_view mainSkinFile);

}  // namespace vornex
