/*
 * Looks up the skins' texts in one language and remembers those without a translation. That list
 * grows as texts are requested, so it is complete only once all descriptions and pictures of a set
 * have been made.
 */
#include "Words.h"

#include <algorithm>

#include "Theme.h"
#include "languages/AddedTexts.h"

namespace vornex::skingen {

QString Words::operator()(std::string_view english) const {
    const std::optional<std::string_view> text = FindAddedText(language_, english);
    if (!text) {
        // A missing text is noted once, however often it is requested, and the English one stands
        // in so that drawing can go on.
        if (std::find(untranslated_.begin(), untranslated_.end(), english) == untranslated_.end())
            untranslated_.emplace_back(english);
        return QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    }
    return QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
}

QStringList Words::Families() const {
    if (language_ != Language::SimplifiedChinese && language_ != Language::TraditionalChinese) {
        return {theme::kLatinFamily};
    }
    const std::string_view tableFont = StringTableOf(language_)[kFontNameIndex];
    return {QString::fromUtf8(tableFont.data(), static_cast<qsizetype>(tableFont.size())),
            theme::kCjkFamily};
}

}  // namespace vornex::skingen
